// Times as the database holds them.
#pragma once

#include <cstdint>

#include "engine/core/WallClock.h"

namespace Server {

// Microseconds since 1970, `offset` from now.
inline int64_t Moment(std::chrono::microseconds offset = {}) {
    return (Engine::WallClock::Now() + offset).time_since_epoch().count();
}

}  // namespace Server

// Where a room server listens.
#pragma once

#include <cstdint>
#include <string>

namespace Services {

struct RoomServer {
    std::string host;
    uint16_t port = 0;
};

}  // namespace Services

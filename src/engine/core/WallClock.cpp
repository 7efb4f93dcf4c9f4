#include "engine/core/WallClock.h"

#include <atomic>

namespace Engine::WallClock {
namespace {

std::atomic<bool> isSet = false;
// Microseconds since the epoch once the clock is set, else since the system's present.
std::atomic<int64_t> offset = 0;

}  // namespace

TimePoint Now() {
    using namespace std::chrono;
    const TimePoint origin = isSet ? TimePoint{} : time_point_cast<microseconds>(system_clock::now());
    return origin + microseconds(offset);
}

void Set(TimePoint now) {
    offset = now.time_since_epoch().count();
    isSet = true;
}

void Advance(std::chrono::microseconds amount) {
    offset += amount.count();
}

void FollowSystem() {
    offset = 0;
    isSet = false;
}

bool IsSet() {
    return isSet;
}

}  // namespace Engine::WallClock

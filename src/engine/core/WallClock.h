// The one source of the date and the time of day, for the game and for the server that it starts. Thread-safe.
// It follows the system's clock until it is set; from then on it moves only when it is advanced.
#pragma once

#include <chrono>

namespace Engine::WallClock {

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

// UTC.
TimePoint Now();

void Set(TimePoint now);
void Advance(std::chrono::microseconds amount);
void FollowSystem();
bool IsSet();

}  // namespace Engine::WallClock

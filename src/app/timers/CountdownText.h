// The time that is left of a cool-down, as the menus show it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace ZurazUdez {

// "09:05:02". It stops at zero.
inline std::string CountdownText(std::chrono::seconds left) {
    const std::chrono::hh_mm_ss time(std::max(left, std::chrono::seconds::zero()));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace ZurazUdez

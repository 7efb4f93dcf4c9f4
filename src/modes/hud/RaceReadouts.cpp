/*
 * Turns places, times and pace into text and colours with functions that share no state.
 * RaceTimeText rounds and hands over to MillisecondsText, while ClockText does its own splitting;
 * a Pace from either pace function goes to ColorOf.
 */
#include "modes/hud/RaceReadouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ZurazUdez {
namespace {

constexpr float kComfortableSeconds = 30, kLowSeconds = 15;

constexpr long kMillisecondsPerSecond = 1000, kSecondsPerMinute = 60;

}  // namespace

Color ColorOfPlace(int place) {
    // Place 12 is clamped to 9 and reads index 8; a place of 0 or less takes the first colour.
    return rankColors[std::clamp<int>(place, 1, rankColors.size()) - 1];
}

std::string ClockText(float seconds) {
    float whole = 0;
    const float fraction = std::modf(std::max(seconds, 0.f), &whole);
    const auto wholeSeconds = static_cast<long>(whole);
    // Minutes do not roll over into hours: 3600 s gives "60:00:00".
    return fmt::format("{:02}:{:02}:{:02}", wholeSeconds / kSecondsPerMinute, wholeSeconds % kSecondsPerMinute,
                       static_cast<long>(fraction * 100));
}

std::string MillisecondsText(long milliseconds) {
    const long wholeSeconds = std::max(milliseconds, 0L) / kMillisecondsPerSecond;
    return fmt::format("{:02}:{:02}:{:03}", wholeSeconds / kSecondsPerMinute, wholeSeconds % kSecondsPerMinute,
                       std::max(milliseconds, 0L) % kMillisecondsPerSecond);
}

std::string RaceTimeText(float seconds) {
    // Rounding comes before the split, so that it carries: 59.9996 s becomes 60000 ms and
    // "01:00:000".
    return MillisecondsText(std::lround(std::max(seconds, 0.f) * static_cast<double>(kMillisecondsPerSecond)));
}

Pace TimeAttackPace(float secondsLeft) {
    // A limit belongs to the worse side: exactly 30 s is Tight, exactly 15 s is Bad.
    return secondsLeft > kComfortableSeconds ? Pace::Good : secondsLeft > kLowSeconds ? Pace::Tight : Pace::Bad;
}

Pace CoinHuntPace(float seconds, const std::array<float, 2>& parTimes) {
    // The par times have to ascend, or Tight can never come out.
    return seconds < parTimes[0] ? Pace::Good : seconds < parTimes[1] ? Pace::Tight : Pace::Bad;
}

Color ColorOf(Pace pace) {
    // In the order of the Pace enumerators, whose values are the indices.
    constexpr std::array kColors{Color::FromRgb(0x7CF03B), Color::FromRgb(0xFFE03C), Color::FromRgb(0xFF4A3E)};
    return kColors[static_cast<size_t>(pace)];
}

}  // namespace ZurazUdez

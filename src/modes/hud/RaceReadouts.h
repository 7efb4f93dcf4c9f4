// How places and times are written and coloured, on the HUD and on the results screen alike.
#pragma once

#include <array>
#include <string>

#include "engine/Vocabulary.h"
#include "engine/math/Color.h"

namespace ZurazUdez {

// For places 1 to 9.
inline constexpr std::array rankColors{
    Color::FromBytes(229, 170, 42),  Color::FromBytes(107, 178, 47),  Color::FromBytes(247, 124, 34),
    Color::FromBytes(53, 158, 216),  Color::FromBytes(162, 162, 167), Color::FromBytes(141, 96, 177),
    Color::FromBytes(201, 104, 156), Color::FromBytes(228, 88, 84),   Color::FromBytes(139, 98, 60),
};

// Those behind the ninth share its colour.
Color ColorOfPlace(int place);

// Minutes, seconds and hundredths, cut off: 75.456 is "01:15:45".
std::string ClockText(float seconds);
// Minutes, seconds and milliseconds, the last always of three digits: "01:15:456", "02:34:083". Every time that is
// shown to the millisecond goes through this one.
std::string MillisecondsText(long milliseconds);
// The same, of a time in seconds, rounded to the millisecond.
std::string RaceTimeText(float seconds);

enum class Pace { Good, Tight, Bad };

Pace TimeAttackPace(float secondsLeft);
Pace CoinHuntPace(float seconds, const std::array<float, 2>& parTimes);
// Green, yellow or red.
Color ColorOf(Pace pace);

}  // namespace ZurazUdez

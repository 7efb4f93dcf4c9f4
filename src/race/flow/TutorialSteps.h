// The values of the save's FTUE_Progress that a race sets.
#pragma once

namespace ZurazUdez {

inline constexpr int kTutorialRaceDone = 1;
// The first real race has been scored, with its one-off bonus.
inline constexpr int kFirstRaceDone = 2;

}  // namespace ZurazUdez

// The values of the save's FTUE_Progress that races set, and the last one.
#pragma once

namespace ZurazUdez {

inline constexpr int kTutorialRaceDone = 1;
// The first real race has been scored, with its one-off bonus.
inline constexpr int kFirstRaceDone = 2;
// The steps of the menu tutorial, each with its reward.
inline constexpr int kCardsExplained = 3;
inline constexpr int kFirstPackOpened = 4;
inline constexpr int kFirstUpgradeDone = 5;
inline constexpr int kGemsGiven = 6;
// The shop has been explained, and shows its themed packs.
inline constexpr int kShopExplained = 7;
// The menus have been explained too.
inline constexpr int kTutorialDone = 8;

}  // namespace ZurazUdez

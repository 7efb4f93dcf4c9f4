// Pays a finished race everything that it has earned, into the save and in one write, at the moment it is scored:
// coins, XP and the level with its reward, the lifetime statistics, the cup track's barrels and best score, the
// championship's weekday or weekend time and the arcade series' points, with the missions' counts that the race has
// added.
#pragma once

namespace ZurazUdez {

class RaceStats;
class TrackData;

// `paysCoins` is false where the track holds nothing that pays a race's coins. With no ticket, or a ticket with no
// route (the tutorial's practice race), only the coins are paid. It marks the race as settled, and then does nothing
// more for it.
void SettleFinishedRace(RaceStats& race, TrackData* ticket, bool paysCoins);

}  // namespace ZurazUdez

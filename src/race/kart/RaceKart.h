// The kart of a race, the player's or a rival's. The race spawns it on a start slot and sets it up at once; it stands
// until the start signal, keeps its lap times, and is put back when it leaves the road.
#pragma once

#include <numeric>

#include "race/kart/BaseKart.h"
#include "race/track/Waypoint.h"

namespace ZurazUdez {

class Track;

class RaceKart final : public BaseKart {
public:
    static void Describe(Schema<RaceKart>& schema);

    // With the team of the race ticket.
    void SetupAsPlayer(Track& track);
    // `index` counts the rivals from 0; `raceAILevel` is the difficulty, 0 to 1.
    void SetupAsNPC(int index, float raceAILevel, Track& track);

    void AddLapTime(float time) { lapTimes.push_back(time); }
    const std::vector<float>& GetLapTimes() const { return lapTimes; }
    float GetTotalRaceTime() const { return std::accumulate(lapTimes.begin(), lapTimes.end(), 0.f); }

    // At once, above the last gate that it passed, and spinning.
    void ResetToTrack();
    // After a moment, above that gate and facing the next.
    void ResetToTrack(Waypoint& resetPoint) override { StartRoutine(Respawn(&resetPoint)); }
    int RespawnCount() const { return respawnCount; }

private:
    using BaseKart::SetupAsPlayer;

    Routine Respawn(Ref<Waypoint> resetPoint);
    void DropAt(const Waypoint& gate);

    // What a rival drives; the player's come from the ticket.
    MiniKarts kartModel{};
    MiniTires wheels{};
    std::vector<float> lapTimes;
    int respawnCount = 0;
};

}  // namespace ZurazUdez

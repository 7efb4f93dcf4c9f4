// The arcade's weekly series, as the backend names it: a list of tracks that is raced in order, round and round.
// The menu makes it, and it lasts for the rest of the run.
#pragma once

#include "framework/patterns/MonoSingleton.h"
#include "modes/launch/ScheduledTrack.h"

namespace ZurazUdez {

using TracksPull = ScheduledTrack;

class ArcadeMode_Manager : public MonoSingleton<ArcadeMode_Manager> {
public:
    struct Race {
        // "Race 2 of 5".
        std::string Caption() const;

        int index = 0, count = 0;
        TracksPull track;
    };

    static void Describe(Schema<ArcadeMode_Manager>& schema);

    // Nothing until a track list has come.
    static std::optional<Race> NextRace();
    // Posts the points of a podium finish in the series' race `raced`, unless the series has already moved on from it,
    // and says whether it did; the series moves on to the race after it when they arrive.
    static bool Score(int points, int raced);

    // Asks for the series, unless that is under way. A new one starts over, and makes the last one's prize due.
    void GetArcadeID();
    // Await it for the answers.
    const RoutineHandle& Request() const { return request; }
    void GoToNextRaceFromGameplay();

    const std::vector<TracksPull>& GetTracksPulls() const { return tracksPull; }
    const std::string& GetArcadeId() const { return arcadeID; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine FetchSeries();
    Routine GoToRace();

    std::vector<TracksPull> tracksPull;
    std::string getIDurl = "current-arcade-id";
    std::string getTracks = "get-arcade/";
    std::string arcadeID = "00000";
    RoutineHandle request;
};

}  // namespace ZurazUdez

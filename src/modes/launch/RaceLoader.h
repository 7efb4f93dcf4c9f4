// The one way from a menu into a race: it writes the race ticket, with the player's equipped team and its upgrades,
// and hands over to the loading scene.
#pragma once

#include "collection/cards/Roster.h"
#include "framework/patterns/MonoSingleton.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {

// The route by which a race is entered.
enum class QuickMode { SingleRace, TimeTrial, Campaign, WSC, Arcade };

class RaceLoader : public MonoSingleton<RaceLoader> {
public:
    // What the routes pass that have no targets of their own.
    static constexpr float kDefaultLapTime = 60, kDefaultClockBonus = 20, kDefaultDifficulty = 0.5f;

    // Ends by starting the race, or by leaving that to the team offer.
    void SetupRace(QuickMode quickMode, ETracks track, ETrackVariation trackVariation, ERaceMode raceMode,
                   bool localGhost, float avgLap, float clockBonus, float aiDifficulty, std::string cupID,
                   int trackIndex);
    // With the ticket as it stands.
    void StartRace();
    // Lends a part for the race of the last ticket.
    void ChangeTeam(CardType type, std::shared_ptr<TeamComponentData> newTeamMember);

    Ref<TrackData> trackResults;

private:
    Routine GoToRace();

    RoutineHandle departure;
    std::shared_ptr<TeamComponentData> characterSelected, kartSelected, tiresSelected;
};

}  // namespace ZurazUdez

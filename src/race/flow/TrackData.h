// The race ticket: the one record that crosses the scene change between the menus and a track. The race launcher
// fills it, the track scene reads what to race from it, and the menus read the result from it on return.
#pragma once

#include "engine/scene/Component.h"
#include "race/flow/RaceMode.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

class RaceStats;
class TeamComponentData;

// The values of `cupID` that name no cup.
inline constexpr std::string_view kCustomRaceCupID = "CustomRace";
inline constexpr std::string_view kArcadeCupID = "Arcade";
inline constexpr std::string_view kWeekdayCupID = "WSC_Weekday";
inline constexpr std::string_view kWeekendCupID = "WSC_Weekend";

class TrackData : public Component {
public:
    // Shared entries of the roster: character, kart, tires.
    using Team = std::array<std::shared_ptr<TeamComponentData>, 3>;

    static constexpr std::string_view kObjectName = "TrackData";

    static void Describe(Schema<TrackData>& schema);

    // The one on the active object of that name; nothing when there is none.
    static TrackData* Find();
    // A blank ticket that outlasts scene loads, in place of the last one.
    static TrackData& Issue();

    void SetTeamSelection(std::shared_ptr<TeamComponentData> character, std::shared_ptr<TeamComponentData> kart,
                          std::shared_ptr<TeamComponentData> tires);
    Team GetTeamSelection() const { return {characterSelection, kartSelection, tiresSelection}; }
    void SetPlayerLevel(int level, int xp, int xpNext, int lastTier) {
        playerLevelInfo = {level, xp, xpNext, lastTier};
    }
    const std::array<int, 4>& GetPlayerLevel() const { return playerLevelInfo; }
    void SetRaceStats(std::shared_ptr<RaceStats> newStats) { raceStats = std::move(newStats); }
    const std::shared_ptr<RaceStats>& GetRaceStats() const { return raceStats; }
    void PrintTeamSelection() const;

    ETracks track = ETracks::Zivovivavev;
    ETrackVariation variation = ETrackVariation::Original;
    // The scene of that track and variation.
    std::string trackName;
    // The race's position in its cup, week or series.
    int trackIndex = 0;
    ERaceMode raceMode = ERaceMode::WinTheRace;
    // 0..1.
    float raceAILevel = 0;
    // A ticket without one starts no race by itself.
    std::string cupID;
    // Seconds: the reference for par times, and what one clock adds.
    float averageLapTime = 0, clockBonus = 0;
    // A time trial replays the player's own best run, or else the opponent's.
    bool localGhost = true;
    // What the loading scene loads next.
    std::string sceneToLoad;
    bool dontDestroyOnLoad = false;
    // Level, XP, XP needed for the next level, XP at the last level-up.
    std::array<int, 4> playerLevelInfo{};
    // Null until a race has been left or its results are shown.
    std::shared_ptr<RaceStats> raceStats;
    // Which parts of the team were lent for this one race.
    std::array<bool, 3> testedTeam{};
    std::shared_ptr<TeamComponentData> characterSelection, kartSelection, tiresSelection;
};

}  // namespace ZurazUdez

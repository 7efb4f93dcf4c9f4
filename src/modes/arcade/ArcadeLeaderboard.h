// The stop between two arcade races, in the loading scene: the player's points and the top ten. There is no hub here,
// so it grants the race's XP itself, and then writes the next race into the ticket.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/arcade/ArcadeMode_Manager.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class LoadingScene;
class WSC_TopRank;

class ArcadeLeaderboard : public Component {
public:
    static void Describe(Schema<ArcadeLeaderboard>& schema);

    void StartRace();
    void GoToMainMenu();
    // The level-up popup's button: pays the level's coins.
    void GetNextTier();

private:
    void OnStart() override;

    Routine Setup();
    Routine LoadArcadeLeaderboard();
    void RaceForXP(const RaceStats& race);
    void LevelUp();
    void PrepareRace(TrackData& ticket, const ArcadeMode_Manager::Race& next);

    Ref<LoadingScene> loadingScene;
    Ref<SceneObject> root, noEntries, leaderboardsLoading, levelUpPopup;
    Ref<Text> playerPoints, trackName, raceNumber, newLevelText;
    std::vector<Ref<WSC_TopRank>> top10Ranks;
    Ref<Image> trackIMG;
    std::shared_ptr<AudioClip> festejoClip;
    std::string getArcadeScoreURL = "api/get-arcade-score/";
    std::string getArcadeLeaderboardURL = "/api/get-arcade-leaderboard";
};

}  // namespace ZurazUdez

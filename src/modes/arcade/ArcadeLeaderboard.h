// The stop between two arcade races, in the loading scene: the player's points and the top ten. It shows the level that
// the race's finish reached, and then writes the next race into the ticket.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "race/flow/SettledRace.h"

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
    // The level-up popup's button. The race's finish has paid the level.
    void GetNextTier();

private:
    void OnStart() override;

    Routine Setup();
    Routine LoadArcadeLeaderboard();
    // The level that the race's finish reached, if any.
    void ShowLevelUp(const SettledRace& settled);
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

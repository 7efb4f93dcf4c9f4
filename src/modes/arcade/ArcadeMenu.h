// The arcade in the main menu: it tells how long the series still runs, pays the prize of a finished one, and starts
// the next race. Its object stays active, because the countdown and the prize do not wait for the screen to be opened.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class WSC_Prize;

class ArcadeMenu : public Component {
public:
    static void Describe(Schema<ArcadeMenu>& schema);

    void StartRace();
    void CollectReward();

private:
    void OnStart() override;

    Routine RetrieveDate();
    Routine AwaitSeries();
    Routine ShowReward();
    void ShowSeries();

    Ref<Text> homeTimeRemaining, timeRemaining, trackName, raceNumber;
    Ref<Image> trackIMG;
    // In front of the next race until the series has come.
    Ref<SceneObject> offlineNotice;
    Ref<WSC_Prize> prizeView;
    std::string getArcadeScoreURL = "api/get-arcade-score/all";
    std::string getServerDateURL = "api/cms/server-date";

    // The server's, when the menu started.
    std::optional<DateTime> currentDate;
    std::vector<Reward> rewards;
};

}  // namespace ZurazUdez

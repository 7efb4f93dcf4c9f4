// Ends a race that was run without a ticket, which has no results screen: it offers another go, or leaving the game.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class RaceModePanel;

class RaceOverPanel : public Component {
public:
    static void Describe(Schema<RaceOverPanel>& schema);

    void Restart();
    void Quit();

private:
    void OnCreate() override;
    void OnStart() override { Object().SetActive(false); }
    void OnDestroy() override;
    void OnRaceFinished();

    Ref<RaceModePanel> raceModePanel;
};

}  // namespace ZurazUdez

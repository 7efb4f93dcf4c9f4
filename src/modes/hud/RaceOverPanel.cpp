/*
 * Brings up the panel when a race finishes without a ticket. It listens from creation to
 * destruction rather than while enabled, because OnStart hides the object and the event still has
 * to reach it.
 */
#include "modes/hud/RaceOverPanel.h"

#include "app/SceneNames.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "modes/hud/RaceModePanel.h"
#include "race/flow/RaceManager.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {

const Registered<RaceOverPanel> registered;

void RaceOverPanel::Describe(Schema<RaceOverPanel>& schema) {
    schema.Field("raceModePanel", &RaceOverPanel::raceModePanel);
    schema.Method("Restart", &RaceOverPanel::Restart).Method("Quit", &RaceOverPanel::Quit);
}

void RaceOverPanel::OnCreate() {
    EventManager::StartListening(EZurazUdezEvent::GameFinished, this, &RaceOverPanel::OnRaceFinished);
}

void RaceOverPanel::OnDestroy() {
    EventManager::StopListening(EZurazUdezEvent::GameFinished, this, &RaceOverPanel::OnRaceFinished);
}

void RaceOverPanel::OnRaceFinished() {
    if (TrackData::Find()) return;
    // A scene that holds an object named "FTUE" goes back to the launcher and never shows this
    // panel.
    if (FindObject("FTUE")) {
        Scenes::Load(kLauncherScene);
    } else {
        Object().SetActive(true);
    }
}

void RaceOverPanel::Restart() {
    Object().SetActive(false);
    // The mode panel hid itself in StartRace, so it has to be switched on again.
    raceModePanel->Object().SetActive(true);
    RaceManager::Current()->Restart();
}

void RaceOverPanel::Quit() {
    Application::Quit();
}

}  // namespace ZurazUdez

/*
 * Raises the loading overlay as the scene is created, then starts the race once a mode is known:
 * in OnStart from a ticket that has a cup id, otherwise when StartRace is called from outside.
 * Both ways pass through StartRace, which stores the mode, and a delayed call by name, which reads
 * it back.
 */
#include "modes/hud/RaceModePanel.h"

#include "engine/ui/Canvas.h"
#include "framework/events/EventManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<RaceModePanel> registered;

// Above the loading overlay.
constexpr int kSortingOrder = 100;
constexpr float kStartDelay = 0.5f;

// A ticket that is placed in the scene gives way to the one that the launcher brought.
void SetPlacedTicketsAside() {
    const std::vector<TrackData*> tickets = FindComponents<TrackData>();
    // With a single ticket there is nothing to choose between, so even a placed one stays active.
    if (tickets.size() < 2) return;
    for (TrackData* ticket : tickets) {
        if (!ticket->dontDestroyOnLoad) ticket->Object().SetActive(false);
    }
}

}  // namespace

void RaceModePanel::Describe(Schema<RaceModePanel>& schema) {
    schema.Method("StartRace", &RaceModePanel::StartRace).Method("CallStartRace", &RaceModePanel::CallStartRace);
}

void RaceModePanel::OnCreate() {
    RequireComponent<Canvas>().SetSortingOrder(kSortingOrder);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    SetPlacedTicketsAside();
}

void RaceModePanel::OnStart() {
    if (const TrackData* trackData = TrackData::Find(); trackData && !trackData->cupID.empty()) {
        StartRace(trackData->raceMode);
    }
}

void RaceModePanel::StartRace(ERaceMode chosenMode) {
    mode = chosenMode;
    CallLater("CallStartRace", kStartDelay);
    Object().SetActive(false);
}

void RaceModePanel::CallStartRace() {
    RaceManager& race = *RaceManager::Current();
    // The routine belongs to the race manager, not to this panel, whose object StartRace has
    // switched off.
    race.StartRoutine(race.InitializeRace(mode));
}

}  // namespace ZurazUdez

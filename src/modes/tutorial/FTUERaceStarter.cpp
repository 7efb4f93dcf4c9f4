// Starts the tutorial's race as soon as its scene is there, with the scene's own ticket.
#include "framework/events/EventManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {

class FTUERaceStarter : public Component {
private:
    void OnCreate() override {
        EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
        for (TrackData* ticket : FindComponents<TrackData>()) {
            if (ticket->dontDestroyOnLoad) DestroyNow(&ticket->Object());
        }
    }

    void OnStart() override {
        RaceManager& race = *RaceManager::Current();
        race.StartRoutine(race.InitializeRace(ERaceMode::WinTheRace));
    }
};

const Registered<FTUERaceStarter> registered;

}  // namespace ZurazUdez

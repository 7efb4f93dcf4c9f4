// The race manager's exits: to the menu, to the next race, and back to the start of this one.
#include "app/SceneNames.h"
#include "app/ads/GameplayAdManager.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolManager.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "modes/ghost/GhostKart.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"
#include "race/items/PowerupBase.h"
#include "race/track/Track.h"

namespace ZurazUdez {

namespace {

constexpr float kExitDelay = 0.5f;
// Either outcome lets the exit go on; without the error event a failed advert would leave the
// player in the finished race.
constexpr std::array kAdvertOutcomes{EZurazUdezEvent::InterstitialAdFinish, EZurazUdezEvent::InterstitialAdError};

std::string SceneAfterRace(const TrackData& ticket) {
    // Only an arcade ticket asks for a next race. An arcade without one left, like any other cup,
    // leads to the main menu.
    const auto next = ticket.cupID == kArcadeCupID ? ArcadeMode_Manager::NextRace() : std::nullopt;
    return next ? next->track.Scene() : std::string(kMainMenuScene);
}

}  // namespace

void RaceManager::ReturnToMenu() {
    if (!BeginExit(kLoadingScene)) return;
    if (TrackData* ticket = TrackData::Find()) {
        // An empty set replaces the stats that ShowFinalStats may have put on the ticket.
        ticket->SetRaceStats(std::make_shared<ZurazUdez::RaceStats>());
        // There are two destinations: the manager's own sceneToLoad is the loading scene, and the
        // ticket's names the scene that is wanted after it.
        ticket->sceneToLoad = kMainMenuScene;
    }
    GameplayAdManager::Instance()->RequestGOInterstitial();
}

void RaceManager::ReturnToCup() {
    if (!_gameFinished) return;
    if (IsTutorial()) return ForceReturnToCup();
    if (!BeginExit(kLoadingScene)) return;
    Time::SetScale(1);
    CurrentTrackData()->sceneToLoad = SceneAfterRace(*CurrentTrackData());
    GameplayAdManager::Instance()->RequestGOInterstitial();
}

// Goes round BeginExit, so it neither requests an advert nor checks that the race is finished.
void RaceManager::ForceReturnToCup() {
    Time::SetScale(1);
    if (IsTutorial()) {
        Scenes::Load(kMainMenuScene);
        return;
    }
    CurrentTrackData()->sceneToLoad = kMainMenuScene;
    StartRoutine(LoadTrackAsync(std::string(kLoadingScene)));
}

void RaceManager::RestartRaceSystems() {
    TrackData* ticket = TrackData::Find();
    if (!BeginExit(ticket ? ticket->trackName : kLoadingScene)) return;
    // The finish has already added the first race's bonus to the save, so the tutorial step stays where it went.
    if (ticket) ticket->SetRaceStats(std::make_shared<ZurazUdez::RaceStats>());
    GameplayAdManager::Instance()->RequestPauseInterstitial();
}

bool RaceManager::BeginExit(std::string_view nextScene) {
    // A non-empty sceneToLoad marks an exit under way, so a second press of a button cannot change
    // the target or add the listeners twice.
    if (!sceneToLoad.empty()) return false;
    sceneToLoad = nextScene;
    // The listeners are in place before the caller requests the advert, so even an outcome
    // reported at once is heard.
    for (const auto event : kAdvertOutcomes) EventManager::StartListening(event, this, &RaceManager::ResumeLoadScene);
    return true;
}

void RaceManager::ResumeLoadScene() {
    GameplayAdManager::Instance()->DestroyBanner();
    // Both are dropped whichever came, so a later outcome cannot start a second load.
    for (const auto event : kAdvertOutcomes) EventManager::StopListening(event, this, &RaceManager::ResumeLoadScene);
    Time::SetScale(1);
    StartRoutine(LoadTrackAsync(sceneToLoad));
}

// The name is taken by value because the routine still needs it after the first wait, when a
// caller's temporary would be gone.
Routine RaceManager::LoadTrackAsync(std::string sceneName) {
    co_await Seconds(kExitDelay);
    co_await Scenes::LoadAsync(sceneName);
}

void RaceManager::Restart() {
    EventManager::TriggerEvent(EZurazUdezEvent::Restart);
    // The clock and ranking routines use the karts, so they have to stop before the karts are
    // destroyed.
    StopAllRoutines();
    CancelAllCalls();
    DestroyKarts();
    if (ghost) DestroyNow(&ghost->Object());
    for (PowerupBase* item : FindComponents<PowerupBase>()) Destroy(&item->Object());
    Track()->Reset();
    PoolManager::DespawnAll();

    _gameStarted = _gameFinished = false;
    // InitializeRace may have lowered both counts for its mode; the next mode has to start from
    // the scene's own values.
    racersCount = authoredRacersCount;
    raceLaps = authoredRaceLaps;
    spawnedCharacters.clear();
    results.clear();
    // The ticket may still share the old stats, so resetting the pointer need not destroy them.
    // They are unsubscribed first, or they would go on counting; the next call of RaceStats
    // creates the new set.
    RaceStats().UnSubscribeEventListeners();
    _raceStats.reset();
    RaceStats().SubscribeEventListeners();
}

}  // namespace ZurazUdez

/*
 * Ties the race to the life of its scene and gives the other race code its shared references. On
 * creation the manager makes itself the current one and notes the scene's racer and lap counts;
 * while enabled it listens for laps and collected clocks. The ticket, track, recorder and stats
 * are looked up or created on first use and then kept. The player's kart is simply the first in
 * the list, so whatever needs it has to wait until the racers are spawned.
 */
#include "race/flow/RaceManager.h"

#include "app/SceneNames.h"
#include "app/menu/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostRecorder.h"
#include "modes/hud/RaceHUDPanel.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"
#include "race/items/Powerups.h"
#include "race/kart/RaceKart.h"
#include "race/track/Track.h"

namespace ZurazUdez {

const Registered<RaceManager> registered;

namespace {

struct CurrentRace {
    Ref<RaceManager> _current;
};

}  // namespace

void RaceManager::Describe(Schema<RaceManager>& schema) {
    // Takes over what the base describes, so StartGame and the two flags need no entry here.
    schema.Inherit<GameManager>()
        .Field("playerKartPrefab", &RaceManager::playerKartPrefab)
        .Field("racersCount", &RaceManager::racersCount)
        .Field("raceLaps", &RaceManager::raceLaps)
        .Field("countdownSFX", &RaceManager::countdownSFX)
        .Field("lapFinishedSFX", &RaceManager::lapFinishedSFX)
        .Field("raceFinishedSFX", &RaceManager::raceFinishedSFX)
        .Field("finishedText", &RaceManager::finishedText)
        .Field("offWhenFinished", &RaceManager::offWhenFinished)
        .Field("FTUEContinueButton", &RaceManager::FTUEContinueButton)
        .Field("trackShowoff", &RaceManager::trackShowoff)
        .Field("raceResultsView", &RaceManager::raceResultsView)
        .Watch("raceTime", &RaceManager::raceTime)
        .Watch("failedRace", &RaceManager::failedRace);
    // ShowResultsView is listed because the finish calls it later by this name; renaming it here
    // alone would break that call.
    schema.Method("ShowResultsView", &RaceManager::ShowResultsView)
        .Method("ReturnToMenu", &RaceManager::ReturnToMenu)
        .Method("ReturnToCup", &RaceManager::ReturnToCup)
        .Method("ForceReturnToCup", &RaceManager::ForceReturnToCup)
        .Method("RestartRaceSystems", &RaceManager::RestartRaceSystems);
}

Ref<RaceManager> RaceManager::Current() {
    return Shared<CurrentRace>()._current;
}

void RaceManager::OnCreate() {
    Shared<CurrentRace>()._current = this;
    Application::SetTargetFrameRate(Time::kFramesPerSecond);
    // Noted before a mode can lower the counts, so that Restart can put them back.
    authoredRacersCount = racersCount;
    authoredRaceLaps = raceLaps;
}

void RaceManager::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::PlayerFinishedLap, this, &RaceManager::OnPlayerFinishedLap);
    EventManager::StartListening(EZurazUdezEvent::PlayerCollectedClock, this, &RaceManager::OnClockCollected);
    // Also creates the stats if there are none yet. Stats that are already finished are not
    // subscribed again, so enabling the manager after the finish does not change them.
    if (!RaceStats().finished) RaceStats().SubscribeEventListeners();
}

void RaceManager::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::PlayerFinishedLap, this, &RaceManager::OnPlayerFinishedLap);
    EventManager::StopListening(EZurazUdezEvent::PlayerCollectedClock, this, &RaceManager::OnClockCollected);
    RaceStats().UnSubscribeEventListeners();
}

void RaceManager::OnUpdate() {
    // A shortcut for developers: F ends the race, but only after the start signal.
    if (Application::IsDeveloperMode() && _gameStarted && Input().WasPressed(Key::F)) FinishRace();
}

void RaceManager::OnDestroy() {
    DestroyKarts();
    Powerups::Clear();
}

void RaceManager::DestroyKarts() {
    ranks.clear();
    // The list is emptied before the first kart goes, so code that runs during the destruction
    // finds no half-destroyed field in it.
    for (const Ref<BaseKart>& kart : std::exchange(_karts, {})) {
        // A reference may be empty by now, for instance when the scene has already removed the
        // kart.
        if (kart) DestroyNow(&kart->Object());
    }
}

Ref<TrackData> RaceManager::CurrentTrackData() {
    // Searches again when the kept ticket is gone or its object inactive, so a caller does not go
    // on with one that is out of use. The result is empty if no ticket is found.
    if (!_cachedTrackData || !_cachedTrackData->Object().IsActive()) _cachedTrackData = FindComponent<TrackData>();
    return _cachedTrackData;
}

Ref<Track> RaceManager::Track() {
    if (!_track) _track = FindComponent<ZurazUdez::Track>();
    return _track;
}

Ref<GhostRecorder> RaceManager::Recorder() {
    if (!recorder) recorder = PlayerKart().GetComponent<GhostRecorder>();
    return recorder;
}

RaceStats& RaceManager::RaceStats() {
    // Created on demand, so callers need no null check. Restart drops the object, so a reference
    // must not be kept across it.
    if (!_raceStats) _raceStats = std::make_shared<ZurazUdez::RaceStats>();
    return *_raceStats;
}

int RaceManager::GetFlagCount() {
    // Ten flags on a track of three laps count as 30. The lap count has to be settled before this
    // is asked.
    return Track()->GetFlagCount() * raceLaps;
}

int RaceManager::GetSpecialCoinCount() {
    return Track()->GetSpecialCoinCount();
}

bool RaceManager::IsTutorial() {
    return Scenes::ActiveName() == kTutorialScene;
}

RaceHUDPanel& RaceManager::Hud() {
    return *UIManager::Instance()->hudPanel;
}

RaceKart& RaceManager::PlayerKart() const {
    // SetupRacer adds the player first. Before that the list is empty and at throws.
    return _karts.at(0)->RequireComponent<RaceKart>();
}

}  // namespace ZurazUdez

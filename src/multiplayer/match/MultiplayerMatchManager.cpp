/*
 * Starts, times and ends a match on one client. Events from the karts fill _karts, and StartMatch
 * waits until there are as many as players in the room before it begins the countdown. The start
 * time goes into the room's properties, so that all clients can rank by the same moment. OnUpdate
 * derives the arena's radius from the remaining time, and Finish stops everything.
 */
#include "multiplayer/match/MultiplayerMatchManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "framework/events/EventManager.h"
#include "multiplayer/MultiplayerSettings.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/hud/MultiplayerHUDPanel.h"
#include "multiplayer/match/SphericalMask.h"
#include "race/flow/CountDown.h"
#include "race/flow/TrackData.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Rooms;

namespace {

const Registered<MultiplayerMatchManager> registered;

// In seconds. The delayed StartGame and the published start time both use it and must agree.
constexpr float kStartDelay = 4;

}  // namespace

void MultiplayerMatchManager::Describe(Schema<MultiplayerMatchManager>& schema) {
    using Self = MultiplayerMatchManager;
    schema.Inherit<GameManager>()
        .Field("maxArenaSize", &Self::maxArenaSize)
        .Field("minArenaSize", &Self::minArenaSize)
        .Field("music", &Self::music)
        .Field("countdownSFX", &Self::countdownSFX)
        .Field("finishSFX", &Self::finishSFX)
        .Watch("RemainingTIme", &Self::_remainingTime)
        .Watch("ArenaRadius", &Self::_arenaRadius);
}

void MultiplayerMatchManager::OnCreate() {
    Shared<Ref<MultiplayerMatchManager>>() = this;
    sphericalMask = &Camera::Main()->RequireComponent<SphericalMask>();
    stats.emplace();
    // The setting is in minutes: 3 becomes 180 seconds.
    _remainingTime = matchDuration = MultiplayerSettings::Instance().matchDuration * 60;
    sphericalMask->radius = _arenaRadius = maxArenaSize;
    // If the master leaves before sharing the time, the next one shares their own.
    Rooms().masterSwitched.Add(this, &MultiplayerMatchManager::ShareStartTime);
}

void MultiplayerMatchManager::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::PlayerAdded, this, &MultiplayerMatchManager::OnPlayerAdded);
    EventManager::StartListening(EZurazUdezEvent::PlayerRemoved, this, &MultiplayerMatchManager::OnPlayerRemoved);
}

void MultiplayerMatchManager::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::PlayerAdded, this, &MultiplayerMatchManager::OnPlayerAdded);
    EventManager::StopListening(EZurazUdezEvent::PlayerRemoved, this, &MultiplayerMatchManager::OnPlayerRemoved);
}

void MultiplayerMatchManager::OnDestroy() {
    // Finish sets the scale to 0, and it is not tied to this object: without this the next scene
    // would stand still.
    Time::SetScale(1);
    if (stats) stats->UnSubscribeEventListeners();
    if (TrackData* ticket = TrackData::Find()) Destroy(&ticket->Object());
}

// Checks once a frame. A player who leaves lowers both numbers once their kart is removed, so the
// wait can still end.
Routine MultiplayerMatchManager::StartMatch() {
    AudioManager::Instance()->PlayMusicTrack(music, true);
    while (!Rooms().InRoom() || _karts.size() != Rooms().Players().size()) co_await NextFrame();

    CallLater("StartGame", kStartDelay);
    Ref(FindComponent<MultiplayerHUDPanel>())->StartCountDown();
    AudioManager::Instance()->Play2DClip(countdownSFX);
    ownStartTime = Rooms().Time() + kStartDelay;
    ShareStartTime();
}

// Runs at the countdown and at each change of master. The first time written stays: a later master
// finds the key and writes nothing. A master whose countdown has not begun has no time to give
// yet.
void MultiplayerMatchManager::ShareStartTime() const {
    if (!Rooms().IsMasterClient() || ownStartTime == 0 || Rooms().RoomProperties().Find(kStartTimeKey)) return;
    Rooms().SetRoomProperties({{{kStartTimeKey, ownStartTime}}});
}

// Until the shared time arrives this client's own stands in, which is 0 before the countdown.
double MultiplayerMatchManager::StartTime() const {
    return Rooms().RoomProperties().Get<double>(kStartTimeKey).value_or(ownStartTime);
}

void MultiplayerMatchManager::OnUpdate() {
    _remainingTime = std::max(0.f, _remainingTime - Time::Delta());
    // With radii of 425 and 25, half the time left gives 225. The clock stops at 0, so the factor
    // never passes 1 and the radius does not fall below the minimum.
    sphericalMask->radius = _arenaRadius = Lerp(maxArenaSize, minArenaSize, 1 - _remainingTime / matchDuration);
}

void MultiplayerMatchManager::Finish() {
    // Set before the events go out, so that a listener who looks at it finds the match over.
    _gameFinished = true;
    Time::SetScale(0);
    EventManager::TriggerEvent(EZurazUdezEvent::GameFinished);
    EventManager::TriggerEvent(EZurazUdezEvent::GamePaused, true);
    AudioManager::Instance()->Play2DClip(finishSFX);
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::GameOver, true);
}

}  // namespace ZurazUdez::MultiPlayer

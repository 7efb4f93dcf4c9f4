/*
 * Runs the match's display from two sources. Each frame it reads the clock, the ring and the own
 * kart's state from the match, while events about players keep a list that pairs each kart with
 * its entry in the camera switcher. The survivor count and the entries that can be tapped are both
 * worked out from that list. The switcher stays hidden until the local kart dies, and then
 * replaces the driving controls.
 */
#include "multiplayer/hud/MultiplayerHUDPanel.h"

#include "engine/input/Input.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "framework/tweening/Tweens.h"
#include "modes/hud/MiniMap.h"
#include "multiplayer/hud/CameraToggle.h"
#include "multiplayer/kart/KartMultiplayer.h"
#include "multiplayer/match/MultiplayerMatchManager.h"
#include "race/camera/RaceCamera.h"
#include "race/flow/CountDown.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {
namespace {

const Registered<MultiplayerHUDPanel> registered;

constexpr float kSwitcherFadeSeconds = 1;

}  // namespace

void MultiplayerHUDPanel::Describe(Schema<MultiplayerHUDPanel>& schema) {
    using Self = MultiplayerHUDPanel;
    schema.Required("healthBarFillImage", &Self::healthBarFillImage)
        .Required("timeLabel", &Self::timeLabel)
        .Required("survivorsLabel", &Self::survivorsLabel)
        .Required("miniMap", &Self::miniMap)
        .Required("mapZone", &Self::mapZone)
        .Required("pausePanel", &Self::pausePanel)
        .Required("waitingNote", &Self::waitingNote)
        .Required("offArenaWarning", &Self::offArenaWarning)
        .Required("bombSign", &Self::bombSign)
        .Required("drivingControls", &Self::drivingControls)
        .Required("musicSlider", &Self::musicSlider)
        .Required("sfxSlider", &Self::sfxSlider)
        .Required("cameraTogglePrefab", &Self::cameraTogglePrefab)
        .Required("cameraSwitcherCanvasGroup", &Self::cameraSwitcherCanvasGroup)
        .Required("countDown", &Self::_countDown)
        .Required("uTurnButton", &Self::_uTurnButton);
    schema.Method("OnPauseButtonClicked", &Self::OnPauseButtonClicked)
        .Method("OnResumeButtonClicked", &Self::OnResumeButtonClicked)
        .Method("OnLeaveMatchButtonClicked", &Self::OnLeaveMatchButtonClicked)
        .Method("OnToggleSFXButtonClicked", &Self::OnToggleSFXButtonClicked)
        .Method("OnToggleMusicButtonClicked", &Self::OnToggleMusicButtonClicked);
}

// The one list of events and handlers, used both to start and to stop listening, so that the two
// cannot drift apart. A new event needs adding only here.
template <class Action>
void MultiplayerHUDPanel::ForEachListener(Action action) {
    using enum EZurazUdezEvent;
    action(PlayerAdded, &MultiplayerHUDPanel::OnPlayerAdded);
    action(PlayerRemoved, &MultiplayerHUDPanel::OnPlayerRemoved);
    action(PlayerHealthUpdate, &MultiplayerHUDPanel::OnPlayerHealthUpdate);
    action(PlayerDeath, &MultiplayerHUDPanel::OnPlayerDeath);
    action(GameFinished, &MultiplayerHUDPanel::OnGameFinished);
}

void MultiplayerHUDPanel::OnEnable() {
    ForEachListener([this](auto event, auto handler) { EventManager::StartListening(event, this, handler); });
}

void MultiplayerHUDPanel::OnDisable() {
    ForEachListener([this](auto event, auto handler) { EventManager::StopListening(event, this, handler); });
}

void MultiplayerHUDPanel::OnStart() {
    pausePanel->SetActive(false);
    cameraSwitcherCanvasGroup->alpha = 0;
    cameraSwitcherCanvasGroup->Object().SetActive(false);
    // Set without notifying, since this only shows the present volumes and must not run the
    // handlers for a change by the player.
    musicSlider->SetValueWithoutNotify(MusicVolume());
    sfxSlider->SetValueWithoutNotify(SfxVolume());
}

void MultiplayerHUDPanel::OnUpdate() {
    // There must be a current match whenever this panel is updated, as the pointer is used
    // unchecked. The own kart may still be missing, and then both warnings stay off.
    const MultiplayerMatchManager& match = *MultiplayerMatchManager::Current();
    UpdateMatchTime(match.RemainingTIme());
    ShowZoneOnMap(match.ArenaRadius());
    offArenaWarning->SetActive(ownKart && ownKart->IsOffArena());
    bombSign->SetActive(ownKart && ownKart->IsBomb());
    if (Input().WasPressed(Key::Escape)) SetPaused(!pausePanel->IsActiveSelf());
    // Goes through the button's own event, so the key does whatever a tap on the button does.
    if (Input().WasPressed(Key::Down)) _uTurnButton->onClick();
}

void MultiplayerHUDPanel::UpdateMatchTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    // The exchange stores the new second and compares it with the old one, so the text is rebuilt
    // only when it would differ. 125.9 seconds show as 02:05; from an hour on the minutes simply
    // run past 59.
    if (std::exchange(shownSeconds, whole) != whole)
        timeLabel->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void MultiplayerHUDPanel::StartCountDown() {
    waitingNote->SetActive(false);
    _countDown->StartCountDown();
}

void MultiplayerHUDPanel::OnPlayerAdded(KartMultiplayer* kart) {
    CameraToggle& entry = Instantiate(*cameraTogglePrefab, &cameraSwitcherCanvasGroup->Object());
    // Has to come before the next line, because SetKart is what fills in entry.toggle.
    entry.SetKart(*kart);
    entry.toggle->SetGroup(&cameraSwitcherCanvasGroup->RequireComponent<ToggleGroup>());
    cameraTogglesDict.push_back({kart, &entry});
    if (kart->IsLocal()) ownKart = kart;
    ShowSurvivors();
}

void MultiplayerHUDPanel::OnPlayerRemoved(KartMultiplayer* kart) {
    const auto found = std::ranges::find(cameraTogglesDict, kart, [](const auto& entry) { return entry.kart.Get(); });
    // A kart that was never added, or has already been removed, is ignored.
    if (found == cameraTogglesDict.end()) return;
    // A switched-on entry means that the camera was following the leaving kart, so it goes back to
    // the own one. This reads the entry and therefore comes before it is destroyed.
    if (found->toggle->toggle->IsOn() && ownKart) RaceCamera::Instance()->SetTarget(ownKart->Pose());
    Destroy(&found->toggle->Object());
    cameraTogglesDict.erase(found);
    ShowSurvivors();
}

// The count is taken from the karts' own HasExploded, so a kart must already report its explosion
// when this event is raised.
void MultiplayerHUDPanel::OnPlayerDeath(KartMultiplayer* kart) {
    if (kart->IsLocal()) ShowCameraSwitcher();
    ShowSurvivors();
}

// The ring is centred on the world's origin, whatever the floor's shape puts in the middle of the map.
void MultiplayerHUDPanel::ShowZoneOnMap(float radius) {
    // Until the map is framed the zone's mark keeps its last place and size.
    if (!miniMap->IsFramed()) return;
    const Vec3 centre = miniMap->GetMapPosition(Vec3(0));
    const float authoredDiameter = RectTransform::Of(mapZone->Object()).LocalRect().Size().x;
    mapZone->SetLocalPosition(centre);
    // The ring's edge is mapped like any other point, and its distance from the centre gives the
    // radius on the map. If that is 40 and the mark was drawn 100 wide, the scale is 80 / 100 =
    // 0.8.
    mapZone->SetLocalScale(2 * (miniMap->GetMapPosition(Vec3(radius, 0, 0)).x - centre.x) / authoredDiameter);
}

// Exploded karts stay in the list and count towards the total, but cannot be chosen for the
// camera: 3 explosions among 8 players show 5/8. A player who is removed lowers the total as well,
// so this must run after the list has changed.
void MultiplayerHUDPanel::ShowSurvivors() {
    int survivors = 0;
    for (const auto& [kart, entry] : cameraTogglesDict) {
        entry->toggle->SetInteractable(!kart->HasExploded());
        survivors += !kart->HasExploded();
    }
    survivorsLabel->SetText(fmt::format("{}/{}", survivors, cameraTogglesDict.size()));
}

void MultiplayerHUDPanel::ShowCameraSwitcher() {
    drivingControls->SetActive(false);
    // OnStart left the alpha at 0, so the switcher does not flash up at full strength when it is
    // activated. The tween belongs to this panel and brings the alpha to 1.
    cameraSwitcherCanvasGroup->Object().SetActive(true);
    Tweens::TweenFloat(*this, 0, 1, {kSwitcherFadeSeconds, EEaseType::Linear},
                       [this](float alpha) { cameraSwitcherCanvasGroup->alpha = alpha; });
}

// Unlike a race's, this pause stops nothing: the others go on playing, and so do the ring and the player's own kart.
void MultiplayerHUDPanel::SetPaused(bool isPaused) {
    pausePanel->SetActive(isPaused);
    EventManager::TriggerEvent(EZurazUdezEvent::GamePaused, isPaused);
}

void MultiplayerHUDPanel::OnLeaveMatchButtonClicked() {
    // The time scale is global and would outlast the match, so it is put back to normal before
    // leaving.
    Time::SetScale(1);
    Services::Rooms().LeaveRoom(true);
}

// Takes the new volume, not an on or off state, and hands it on under the key for sound effects;
// the music's handler does the same with its own key.
void MultiplayerHUDPanel::OnToggleSFXButtonClicked(float volume) {
    AudioManager::Instance()->StoreVolume(kSfxVolumeKey, volume);
}

void MultiplayerHUDPanel::OnToggleMusicButtonClicked(float volume) {
    AudioManager::Instance()->StoreVolume(kMusicVolumeKey, volume);
}

}  // namespace ZurazUdez::MultiPlayer

// The race HUD's pause menu.
#include "app/SceneNames.h"
#include "app/ads/GameplayAdManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "modes/hud/Objectives.h"
#include "modes/hud/RaceHUDPanel.h"
#include "modes/loading/LoadingManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"

namespace ZurazUdez {
namespace {

bool IsLoadingOverlayShown() {
    return std::ranges::any_of(FindComponents<LoadingManager>(), &LoadingManager::IsSectionShown);
}

}  // namespace

bool RaceHUDPanel::CanInterrupt() const {
    // Before the loading overlay has gone and after the finish isOnTrack is false, and the
    // tutorial scene is ruled out altogether.
    return isOnTrack && !isLeaving && Scenes::ActiveName() != kTutorialScene;
}

void RaceHUDPanel::OnFocus(bool hasFocus) {
    // With the menu already open nothing is done, so a second loss of focus does not announce the
    // pause again.
    if (!hasFocus && CanInterrupt() && !pauseView->IsActiveSelf()) TogglePause(true);
}

// The event goes out last, so its listeners find the view, the time scale and the warning sound
// already switched.
void RaceHUDPanel::TogglePause(bool isPaused) {
    pauseView->SetActive(isPaused);
    ShowObjective();
    Time::SetScale(isPaused ? 0 : 1);
    isPaused ? timeWarning->Pause() : timeWarning->UnPause();
    if (!isPaused) {
        GameplayAdManager::Instance()->DestroyBanner();
    } else if (!IsLoadingOverlayShown()) {
        GameplayAdManager::Instance()->LoadBanner();
    }
    EventManager::TriggerEvent(EZurazUdezEvent::GamePaused, isPaused);
}

void RaceHUDPanel::ShowObjective() {
    objectiveLabel->SetText(ObjectiveOf(RaceManager::Current()->RaceStats().raceMode));
}

void RaceHUDPanel::ToggleMusic(float newValue) {
    AudioManager::Instance()->StoreVolume(kMusicVolumeKey, newValue);
}

void RaceHUDPanel::ToggleSfx(float newValue) {
    AudioManager::Instance()->StoreVolume(kSfxVolumeKey, newValue);
    // The warning's source has a volume of its own, which is set here beside the stored one.
    timeWarning->volume = newValue;
}

void RaceHUDPanel::Restart() {
    Leave();
    RaceManager::Current()->RestartRaceSystems();
}

void RaceHUDPanel::Quit() {
    Leave();
    RaceManager::Current()->ReturnToMenu();
}

// Has to run before the race manager is called: from here on CanInterrupt refuses a new pause, and
// the menu's buttons no longer respond, so a second press cannot start another restart or quit.
void RaceHUDPanel::Leave() {
    isLeaving = true;
    pauseView->RequireComponent<CanvasGroup>().interactable = false;
    GameplayAdManager::Instance()->DestroyBanner();
}

}  // namespace ZurazUdez

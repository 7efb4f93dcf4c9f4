// The arena's HUD: the clock, the player's health, the pause menu, and, once their kart has exploded, a switcher by
// which they watch the others.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"

namespace ZurazUdez {
class CountDown;
class MiniMap;
}

namespace ZurazUdez::MultiPlayer {

class CameraToggle;
class KartMultiplayer;

class MultiplayerHUDPanel : public Component {
public:
    static void Describe(Schema<MultiplayerHUDPanel>& schema);

    Ref<Button> UTurnButton() const { return _uTurnButton; }
    // The pause menu is open. The match goes on behind it.
    bool IsPaused() const { return pausePanel->IsActiveSelf(); }
    void StartCountDown();
    void UpdateMatchTime(float seconds);
    void ShowCameraSwitcher();

private:
    struct SwitcherEntry {
        Ref<KartMultiplayer> kart;
        Ref<CameraToggle> toggle;
    };

    template <class Action>
    void ForEachListener(Action action);
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnPlayerAdded(KartMultiplayer* kart);
    void OnPlayerRemoved(KartMultiplayer* kart);
    void OnPlayerHealthUpdate(float health) { healthBarFillImage->SetFillAmount(health); }
    void OnPlayerDeath(KartMultiplayer* kart);
    void OnGameFinished() { Object().SetActive(false); }
    void ShowSurvivors();
    void ShowZoneOnMap(float radius);

    void OnPauseButtonClicked() { SetPaused(true); }
    void OnResumeButtonClicked() { SetPaused(false); }
    void SetPaused(bool isPaused);
    void OnLeaveMatchButtonClicked();
    void OnToggleSFXButtonClicked(float volume);
    void OnToggleMusicButtonClicked(float volume);

    Ref<Image> healthBarFillImage;
    Ref<Text> timeLabel, survivorsLabel;
    // The ring on the minimap. It is drawn to the map's own scale, which follows the size of the floor.
    Ref<MiniMap> miniMap;
    Ref<Transform> mapZone;
    Ref<SceneObject> pausePanel, waitingNote, offArenaWarning, bombSign;
    // What is of no use once the player's kart has exploded.
    Ref<SceneObject> drivingControls;
    Ref<Slider> musicSlider, sfxSlider;
    Ref<CameraToggle> cameraTogglePrefab;
    // It also carries the toggles' group.
    Ref<CanvasGroup> cameraSwitcherCanvasGroup;
    Ref<CountDown> _countDown;
    Ref<Button> _uTurnButton;

    std::vector<SwitcherEntry> cameraTogglesDict;
    Ref<KartMultiplayer> ownKart;
    int shownSeconds = -1;
};

}  // namespace ZurazUdez::MultiPlayer

// All that lies over a race: place, laps, clock, counters, signs and the drift bar (RaceHUDPanel.cpp), and the pause
// menu (RacePause.cpp). The race writes into it; it holds nothing of the race itself.
#pragma once

#include "engine/ui/Image.h"
#include "framework/general/SDInterpolator.h"
#include "modes/hud/HUDPanel.h"

namespace Engine {
class Animator;
class AudioSource;
class Slider;
}  // namespace Engine

namespace Framework::inline UI {
class UIAnimation;
}

namespace ZurazUdez {

class CountDown;
class Follower;
class PowerUpWarning;
class RaceCamera;

class RaceHUDPanel : public HUDPanel {
public:
    static void Describe(Schema<RaceHUDPanel>& schema);

    Ref<ZurazUdez::CountDown> CountDown() const { return _countDown; }
    // Picked-up clocks fly to it.
    Ref<Text> TimeLabel() const { return timeLabel; }

    // From 0.
    void SetRank(int rank);
    // With the laps that are finished.
    void SetLaps(int laps, int lapCount);
    void SetRaceTime(float time, bool highlight);
    void SetFlags(int flags, int flagCount) { ShowCount(*flagsLabel, flags, flagCount); }
    void SetFlagsEnabled(bool enabled) { GroupOf(*flagsIcon).SetActive(enabled); }
    void SetSpecialCoinsEnabled(bool enabled) { GroupOf(*specialCoinIcon).SetActive(enabled); }
    // Pops up the points of a trick or a hit.
    void RaceStatUp(Color textColor, std::string_view count);
    // 0..1.
    void SetDriftingBoostProgres(float value);
    void HideDriftingBoostProgressBar() { driftingBoostProgressBarSize.targetValue = 0; }
    void SetFPS(int fps);
    void SetFade(float fadeValue) { fade->SetColor(Color::Black().WithAlpha(fadeValue)); }
    // For the item to destroy when its chase is over.
    SceneObject& ShowWarning(std::shared_ptr<const Sprite> icon);

    void TogglePause(bool isPaused);
    void ToggleMusic(float newValue);
    void ToggleSfx(float newValue);
    void Restart();
    void Quit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

    template <class Action>
    void ForEachListener(Action action);
    void OnGameStarted();
    void OnGameFinished();
    void OnRestart();
    void OnWrongWay(bool isWrongWay) { uTurnSignImage->Object().SetActive(isWrongWay); }
    void OnFinishedLap(std::array<int, 2> laps) { SetLaps(laps[0], laps[1]); }
    void OnResetToTrack();
    void OnTargeted(Follower* item);
    void OnLoadingSection(bool isShown) { isOnTrack = !isShown; }

    Routine ShowLapBanner(int lap, int lapCount);
    Routine RemoveCounterAfterSeconds();
    void SoundTimeWarning(bool isLow);

    // Whether losing the focus, or the back key, may bring up the pause menu.
    bool CanInterrupt() const;
    void ShowObjective();
    void Leave();

    // All the counters, which come in with the start signal.
    Ref<UIAnimation> readouts;
    // It goes at the finish: leaving before the results would forfeit what the race has won.
    Ref<SceneObject> pauseButton;
    Ref<RectTransform> flagsIcon;
    Ref<ZurazUdez::CountDown> _countDown;
    Ref<Text> rankLabel, flagsLabel, timeLabel, fpsLabel, lapsLabel, lapBannerLabel;
    Ref<Animator> lapsAnimator;
    Ref<Image> uTurnSignImage;
    Ref<RectTransform> driftingBoostProgressBar;
    Ref<Image> driftingBoostProgressBarFill;
    Ref<Slider> musicSlider, sfxSlider;
    Ref<Image> fade;
    Ref<AudioSource> timeWarning;
    Ref<PowerUpWarning> warningPrefab;
    Ref<SceneObject> warningsParent;
    Ref<Text> counterText;
    Ref<UIAnimation> counterAnimation;

    bool lastLapTriggered = false;
    // From the end of the loading overlay to the finish.
    bool isOnTrack = false;
    // A restart or a quit is under way, which a new pause would carry into the next scene.
    bool isLeaving = false;
    Ref<RaceCamera> raceCamera;
    FloatSDInterpolator driftingBoostProgressBarSize{0.125f};
};

}  // namespace ZurazUdez

/*
 * Shows the state of a race: place, laps, time, drift boost, warnings and short popups. Some
 * changes arrive as events, subscribed while the panel is enabled, and others through setters that
 * the race code calls. OnUpdate handles what needs every frame: the frame rate, the easing boost
 * bar and the Escape key. lastLapTriggered carries over between calls of SetLaps and is cleared by
 * a restart.
 */
#include "modes/hud/RaceHUDPanel.h"

#include "app/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Slider.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "framework/tweening/Tweens.h"
#include "framework/ui/UIAnimation.h"
#include "modes/hud/PowerUpWarning.h"
#include "modes/hud/RaceReadouts.h"
#include "race/camera/RaceCamera.h"
#include "race/flow/CountDown.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/items/homing/Follower.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {
namespace {

const Registered<RaceHUDPanel, PowerUpWarning> registered;

constexpr float kLapBannerSeconds = 2.5f, kStatPopupSeconds = 1.5f;
// Names the routine, so that a new popup can stop the one that is still waiting.
constexpr std::string_view kHideStatPopup = "RemoveCounterAfterSeconds";
constexpr Color kEmptyBoostColor{0.99f, 0.1f, 0.08f}, kFullBoostColor{0.1694754f, 0.92f, 0.1069331f};
// The bar's size only nears 1.
constexpr float kBarSizeSlack = 0.01f;
constexpr float kFadeOutSeconds = 0.125f, kFadeInDelay = 0.5f, kFadeInSeconds = 1;

}  // namespace

void RaceHUDPanel::Describe(Schema<RaceHUDPanel>& schema) {
    schema.Inherit<HUDPanel>()
        .Required("readouts", &RaceHUDPanel::readouts)
        .Required("pauseButton", &RaceHUDPanel::pauseButton)
        .Required("flagsIcon", &RaceHUDPanel::flagsIcon)
        .Required("countDown", &RaceHUDPanel::_countDown)
        .Required("rankLabel", &RaceHUDPanel::rankLabel)
        .Required("flagsLabel", &RaceHUDPanel::flagsLabel)
        .Required("timeLabel", &RaceHUDPanel::timeLabel)
        .Required("fpsLabel", &RaceHUDPanel::fpsLabel)
        .Required("lapsLabel", &RaceHUDPanel::lapsLabel)
        .Required("lapBannerLabel", &RaceHUDPanel::lapBannerLabel)
        .Required("lapsAnimator", &RaceHUDPanel::lapsAnimator)
        .Required("uTurnSignImage", &RaceHUDPanel::uTurnSignImage)
        .Required("driftingBoostProgressBar", &RaceHUDPanel::driftingBoostProgressBar)
        .Required("driftingBoostProgressBarFill", &RaceHUDPanel::driftingBoostProgressBarFill)
        .Required("musicSlider", &RaceHUDPanel::musicSlider)
        .Required("sfxSlider", &RaceHUDPanel::sfxSlider)
        .Required("fade", &RaceHUDPanel::fade)
        .Required("timeWarning", &RaceHUDPanel::timeWarning)
        .Required("warningPrefab", &RaceHUDPanel::warningPrefab)
        .Required("warningsParent", &RaceHUDPanel::warningsParent)
        .Required("counterText", &RaceHUDPanel::counterText)
        .Required("counterAnimation", &RaceHUDPanel::counterAnimation);
    schema.Method("TogglePause", &RaceHUDPanel::TogglePause)
        .Method("ToggleMusic", &RaceHUDPanel::ToggleMusic)
        .Method("ToggleSfx", &RaceHUDPanel::ToggleSfx)
        .Method("Restart", &RaceHUDPanel::Restart)
        .Method("Quit", &RaceHUDPanel::Quit);
}

void RaceHUDPanel::OnCreate() {
    HUDPanel::OnCreate();
    raceCamera = FindComponent<RaceCamera>();
}

// The single list of events and handlers, used both to subscribe and to unsubscribe, so the two
// cannot drift apart. The handlers take different arguments, which is why the callers' lambdas
// accept them as auto.
template <class Action>
void RaceHUDPanel::ForEachListener(Action action) {
    using enum EZurazUdezEvent;
    action(PlayerRankChanged, &RaceHUDPanel::SetRank);
    action(PlayerDrivingWrongWay, &RaceHUDPanel::OnWrongWay);
    action(PlayerFinishedLap, &RaceHUDPanel::OnFinishedLap);
    action(PlayerResetToTrack, &RaceHUDPanel::OnResetToTrack);
    action(PlayerTargetedByPowerup, &RaceHUDPanel::OnTargeted);
    action(GameStarted, &RaceHUDPanel::OnGameStarted);
    action(GameFinished, &RaceHUDPanel::OnGameFinished);
    action(EZurazUdezEvent::Restart, &RaceHUDPanel::OnRestart);
    action(LoadingSection, &RaceHUDPanel::OnLoadingSection);
}

void RaceHUDPanel::OnEnable() {
    ForEachListener([this](EventId event, auto handler) { EventManager::StartListening(event, this, handler); });
}

void RaceHUDPanel::OnDisable() {
    ForEachListener([this](EventId event, auto handler) { EventManager::StopListening(event, this, handler); });
}

void RaceHUDPanel::OnStart() {
    HUDPanel::OnStart();
    OnWrongWay(false);
    driftingBoostProgressBarSize.InstantValue(0);
    // Set without notifying, so that showing the stored volume is not taken for a change made by
    // the player.
    musicSlider->SetValueWithoutNotify(MusicVolume());
    sfxSlider->SetValueWithoutNotify(SfxVolume());
    readouts->Initialize();
    counterAnimation->Initialize();
    timeWarning->volume = SfxVolume();
}

void RaceHUDPanel::OnUpdate() {
    // The label's text is left alone while it is hidden or when the scene has no race camera.
    if (raceCamera && fpsLabel->Object().IsActive()) SetFPS(RoundToInt(raceCamera->FramesPerSecond()));

    const float size = driftingBoostProgressBarSize.Value();
    // The slack lets the bar reach full size: 0.99 is already drawn as 1. A size of 0 stays 0.
    driftingBoostProgressBar->Pose().SetLocalScale(size > 0 ? Clamp01(size + kBarSizeSlack) : 0);
    // Nor does it ever reach 0, and a speck would stay in the middle of the road.
    driftingBoostProgressBar->Object().SetActive(size > kBarSizeSlack);

    // The argument is the opposite of the pause view's own state, so the same key opens and closes
    // it.
    if (Input().WasPressed(Key::Escape) && CanInterrupt()) TogglePause(!pauseView->IsActiveSelf());
}

void RaceHUDPanel::OnGameStarted() {
    // The place is shown only in modes with rivals.
    GroupOf(*rankLabel).SetActive(HasRivals(RaceManager::Current()->RaceStats().raceMode));
    // The ranking announces only changes, and the last place on the grid is none.
    SetRank(BaseKart::PlayerKart()->GetRank());
    readouts->Animate(false);
}

void RaceHUDPanel::OnGameFinished() {
    isOnTrack = false;
    pauseButton->SetActive(false);
    OnWrongWay(false);
    // SetRaceTime also looks at IsGameFinished, so a time that arrives after the finish does not
    // start the sound again.
    timeWarning->Stop();
}

void RaceHUDPanel::OnRestart() {
    lastLapTriggered = false;
    pauseButton->SetActive(true);
    OnWrongWay(false);
    // SetRaceTime may have left the colour of a pace on the clock.
    timeLabel->SetColor(Color::White());
    readouts->UpdateDelegate(0);
}

void RaceHUDPanel::SetRank(int rank) {
    Pulse(rankLabel->Object());
    // Ranks count from 0, so rank 0 is shown as 1.
    rankLabel->SetNumber(rank + 1);
    rankLabel->SetColor(ColorOfPlace(rank + 1));
}

// Takes the laps already finished and shows the one being driven. Of 3 laps, 0 finished gives 1/3
// and 2 give 3/3; at 3 the limit holds it at 3/3.
void RaceHUDPanel::SetLaps(int laps, int lapCount) {
    // With the flag set from the outset, the tutorial gets the counter but no banner.
    if (Scenes::ActiveName() == kTutorialScene) lastLapTriggered = true;
    const int lap = std::min(laps + 1, lapCount);
    ShowCount(*lapsLabel, lap, lapCount);
    lapsPauseLabel->SetText(lapsLabel->GetText());
    if (lastLapTriggered) return;
    StartRoutine(ShowLapBanner(lap, lapCount));
    // Set only after the banner has started, so the last lap still gets its own. Crossing the line
    // at the finish yields the same lap number and must not announce it again.
    lastLapTriggered = lap == lapCount;
}

Routine RaceHUDPanel::ShowLapBanner(int lap, int lapCount) {
    // In a race of one lap, the first lap is not announced as the final one.
    const bool isFinal = lap == lapCount && lapCount > 1;
    lapBannerLabel->SetText(Localization::Format(isFinal ? "HUD_FINAL_LAP" : "HUD_LAP", "HUD", lap, lapCount));
    lapsAnimator->SetBool("show", true);
    co_await Seconds(kLapBannerSeconds);
    lapsAnimator->SetBool("show", false);
}

// Writes the clock in every mode, but stores the time in the stats and colours it by pace only for
// the coin hunt and the time attack. It needs a current race even when only the text changes.
void RaceHUDPanel::SetRaceTime(float time, bool highlight) {
    timeLabel->SetText(ClockText(time));
    if (highlight) Pulse(timeLabel->Object());

    RaceManager& race = *RaceManager::Current();
    RaceStats& stats = race.RaceStats();
    if (stats.raceMode == ERaceMode::CollectCoins) {
        stats.timer = time;
        timeLabel->SetColor(ColorOf(CoinHuntPace(time, race.TrackParTimes())));
    } else if (stats.raceMode == ERaceMode::TimeAttack) {
        stats.timer = time;
        const Pace pace = TimeAttackPace(time);
        timeLabel->SetColor(ColorOf(pace));
        // Called on each update with the wanted state, so the sound also stops when the pace is no
        // longer bad.
        SoundTimeWarning(pace == Pace::Bad && !race.IsGameFinished());
    }
}

void RaceHUDPanel::SoundTimeWarning(bool isLow) {
    // Nothing to do when the sound is already as wanted. Without this check, each update at a bad
    // pace would call Play again.
    if (isLow == timeWarning->IsPlaying()) return;
    isLow ? timeWarning->Play() : timeWarning->Stop();
}

// Shows a short text and hides it after 1.5 seconds. A newer call takes the popup over and starts
// the wait afresh.
void RaceHUDPanel::RaceStatUp(Color textColor, std::string_view count) {
    if (!Object().IsActive()) return;
    // If a second popup came 1 second after the first, the old wait would hide it after only half
    // a second.
    StopRoutine(kHideStatPopup);
    // The last popup may be on its way out.
    counterAnimation->StopAllRoutines();
    // Back to the starting state before the entrance plays; Animate(true) is the way out, used
    // when the wait ends.
    counterAnimation->ForceReset(false);
    counterAnimation->Animate(false);
    counterText->SetText(count);
    counterText->SetColor(textColor);
    StartRoutine(RemoveCounterAfterSeconds(), kHideStatPopup);
}

Routine RaceHUDPanel::RemoveCounterAfterSeconds() {
    co_await Seconds(kStatPopupSeconds);
    counterAnimation->Animate(true);
}

// Asks the bar to grow to full size, which OnUpdate then draws as it eases, while the fill takes
// the value at once. The colour runs from red at 0 to green at 1; at 0.5 it is about (0.58, 0.51,
// 0.09).
void RaceHUDPanel::SetDriftingBoostProgres(float value) {
    driftingBoostProgressBarSize.targetValue = 1;
    driftingBoostProgressBarFill->SetFillAmount(value);
    driftingBoostProgressBarFill->SetColor(Lerp(kEmptyBoostColor, kFullBoostColor, value));
}

void RaceHUDPanel::SetFPS(int fps) {
    fpsLabel->SetText(fmt::format("{} fps", fps));
}

void RaceHUDPanel::OnTargeted(Follower* item) {
    // The item keeps hold of its own sign, so that it can remove that one when the chase ends,
    // even with several items on the way.
    item->UIWarning = &ShowWarning(item->icon);
}

SceneObject& RaceHUDPanel::ShowWarning(std::shared_ptr<const Sprite> icon) {
    PowerUpWarning& warning = Instantiate(*warningPrefab, warningsParent);
    warning.icon->SetSprite(std::move(icon));
    return warning.Object();
}

void RaceHUDPanel::OnResetToTrack() {
    const auto setFade = [this](float value) { SetFade(value); };
    Tweens::TweenFloat(*this, 0, 1, {.duration = kFadeOutSeconds}, setFade);
    Tweens::TweenFloat(*this, 1, 0, {.duration = kFadeInSeconds, .delay = kFadeInDelay}, setFade);
}

}  // namespace ZurazUdez

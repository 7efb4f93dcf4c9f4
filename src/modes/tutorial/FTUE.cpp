/*
 * Runs the tutorial as one routine that starts with the race and alternates stretches of driving
 * with hints that bring the time scale to 0. A plain hint waits for OnContinue, which the Return
 * key also calls, while a drift lesson waits for the kart itself to start and end a drift. All
 * waiting is done in real time, and the pause flag holds back both the intervals and the time
 * scale. Skipping stops the routine, records the progress and leaves the race.
 */
#include "modes/tutorial/FTUE.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "engine/input/Input.h"
#include "framework/events/EventManager.h"
#include "framework/tweening/Tweens.h"
#include "framework/ui/Panel.h"
#include "race/flow/RaceManager.h"
#include "race/flow/TutorialSteps.h"
#include "race/kart/RaceKart.h"
#include "race/kart/control/KartRaceUserController.h"

namespace ZurazUdez {
namespace {

const Registered<FTUE> registered;

// Unscaled, because the tween drives the time scale itself: on scaled time it could not climb back
// from 0.
constexpr TweenTiming kTimeEasing{.duration = 0.5f, .easeType = EEaseType::EaseInOutQuad, .unscaledTime = true};
constexpr float kFullSpeed = 1, kPracticeSpeed = 0.5f;
constexpr float kAdviceDelay = 0.25f;

void Report(const char* status) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::FTUE_GameplayTutorial,
                                                   {{"Status", status}});
}

}  // namespace

void FTUE::Describe(Schema<FTUE>& schema) {
    schema.Required("panels", &FTUE::panels)
        .Required("skipButton", &FTUE::skipButton)
        .Required("skipWarning", &FTUE::skipWarning)
        .Watch("isTutorialFinished", &FTUE::isTutorialFinished);
    schema.Method("OnContinue", &FTUE::OnContinue)
        .Method("SkipTutorial", &FTUE::SkipTutorial)
        .Method("PauseTutorial", &FTUE::PauseTutorial);
}

void FTUE::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::GameStarted, this, &FTUE::StartFTUE);
}

void FTUE::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::GameStarted, this, &FTUE::StartFTUE);
}

void FTUE::OnUpdate() {
    // A press between hints has no effect, since ReadHint raises the flag again before it waits.
    if (!isPaused && Input().WasPressed(Key::Return)) OnContinue();
}

void FTUE::StartFTUE() {
    kart = FindComponent<RaceKart>();
    StartRoutine(RunLessons());
}

// The track is laid out for these times: its first barrels and bends come up as they are explained.
Routine FTUE::RunLessons() {
    using enum EFTUEPanel;
    isTutorialFinished = false;
    co_await Interlude(2);
    co_await ReadHint(Drive);
    co_await Interlude(2);
    co_await ReadHint(SpeedingUp);
    co_await Interlude(2);
    co_await ReadHint(Barrels);
    co_await Interlude(3);
    co_await ReadHint(PowerupButton);
    co_await Interlude(7);
    co_await PractiseDrift(Drift, HoldDrift);
    co_await Interlude(1);
    co_await ReadHint(DriftCompleted);
    co_await Interlude(4);
    co_await PractiseDrift(DriftExtended, CounterDrift);
    co_await Interlude(2);
    co_await ReadHint(FinishLine);
    isTutorialFinished = true;
    skipButton->SetActive(false);
    Report("Finished");
}

Routine FTUE::Interlude(float seconds) {
    // Adds up real time by hand, so that a pause adds nothing and the practice's half speed does
    // not stretch the wait.
    for (float passed = 0; passed < seconds; passed += isPaused ? 0 : Time::RealDelta()) co_await NextFrame();
}

Routine FTUE::ReadHint(EFTUEPanel hint) {
    PanelOf(hint).Show();
    FreezeTime(true, kFullSpeed);
    waitingToContinue = true;
    co_await Until([this] { return !waitingToContinue; });
    FreezeTime(false, kFullSpeed);
    PanelOf(hint).Hide();
}

Routine FTUE::PractiseDrift(EFTUEPanel invitation, EFTUEPanel advice) {
    PanelOf(invitation).Show();
    FreezeTime(true, kFullSpeed);
    // A drift already under way is dropped, so that the player has to begin one for the lesson.
    kart->CancelDrift();
    kart->RequireComponent<KartRaceUserController>().lockControls = false;
    while (!kart->IsDrifting()) {
        // A drift needs the ground, to which a kart that is frozen in the air would never come back.
        kart->SetGrounded(true);
        co_await NextFrame();
    }
    PanelOf(invitation).Hide();
    FreezeTime(false, kPracticeSpeed);
    co_await Interlude(kAdviceDelay);

    PanelOf(advice).Show();
    co_await Until([this] { return !kart->IsDrifting(); });
    FreezeTime(false, kFullSpeed);
    PanelOf(advice).Hide();
}

void FTUE::FreezeTime(bool state, float fullSpeed) {
    // The earlier easing is stopped first, or two tweens would write the scale in turn. This call
    // does not wait: the new one runs on beside the caller for half a second.
    timeTween.Stop();
    timeTween =
        Tweens::TweenFloat(*this, state ? fullSpeed : 0, state ? 0 : fullSpeed, kTimeEasing, [this](float scale) {
            // Kept up to date during a pause too, without being applied, so that the end of the
            // pause takes up the easing where it has got to.
            currentTimeScale = scale;
            if (!isPaused) Time::SetScale(scale);
        });
}

void FTUE::PauseTutorial(bool state) {
    // A repeated call changes nothing. Without this check a second pause would store the scale 0,
    // and the game would stay frozen after it.
    if (std::exchange(isPaused, state) == state) return;
    if (state) currentTimeScale = Time::Scale();
    Time::SetScale(state ? 0 : currentTimeScale);
}

void FTUE::SkipTutorial() {
    skipButton->SetActive(false);
    skipWarning->SetActive(false);
    // No tween eases the time back: the scene would go before it ends. The way out sets the scale to 1.
    StopAllRoutines();
    // The stopped routine can no longer hide the panel that it had open.
    for (Panel* panel : panels) panel->Hide();
    // Progress is only raised: a player who is already further on keeps it, and nothing is saved.
    if (int& step = DataManager::LocalData().FTUE_Progress; step < kTutorialRaceDone) {
        step = kTutorialRaceDone;
        ServerManager::SaveGame();
    }
    RaceManager::Current()->ForceReturnToCup();
    Report("Skipped");
}

}  // namespace ZurazUdez

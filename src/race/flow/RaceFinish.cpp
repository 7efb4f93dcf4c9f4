// The race manager's finish: what ends a race, the scoring, and the way to the results screen.
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "engine/animation/Animator.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostKart.h"
#include "modes/ghost/GhostRecorder.h"
#include "modes/ghost/GhostReplay.h"
#include "modes/hud/RaceHUDPanel.h"
#include "modes/results/RaceResultsView.h"
#include "modes/tutorial/FTUE.h"
#include "progression/missions/MissionManager.h"
#include "race/flow/CameraShots.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/Scoring.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/KartAudio.h"
#include "race/kart/RaceKart.h"

namespace ZurazUdez {

namespace {

// Seconds from the finish to the banner, and from the banner to the results.
constexpr float kLapOfHonour = 5, kBannerSeconds = 1.5f;

}  // namespace

// Lap 2 of 3 resets the lap's coin mission and plays the lap sound; lap 3 of 3 finishes the race.
// While a tutorial is present and unfinished, the last lap does neither.
void RaceManager::OnPlayerFinishedLap(std::array<int, 2> laps) {
    const auto [completed, total] = laps;
    // Lap times are frozen at the finish, so laps driven after it do not alter the stats.
    if (!_gameFinished) RaceStats().timePerLap = PlayerKart().GetLapTimes();
    if (completed < total || _gameFinished) {
        MissionManager::ResetMission(MissionType::Coins_Lap);
        AudioManager::Instance()->Play2DClip(lapFinishedSFX);
    } else if (const FTUE* tutorial = FindComponent<FTUE>(); !tutorial || tutorial->isTutorialFinished) {
        FinishRace();
        AudioManager::Instance()->Play2DClip(raceFinishedSFX);
    }
}

void RaceManager::AddFinishedKart(RaceKart* kart) {
    // A kart is listed once, at its first arrival, because its position in this list becomes its
    // place.
    if (std::ranges::count(racersFinished, kart, &Ref<RaceKart>::Get) == 0) racersFinished.push_back(kart);
    // One kart still out is enough to settle the last place: with six racers the fifth arrival
    // ends the race.
    if (std::ssize(racersFinished) >= racersCount - 1) FinishRace();
}

void RaceManager::FinishRace() {
    // The flag goes up before the routine starts, and exchange returns its old value, so a later
    // call finds true and starts nothing.
    if (!std::exchange(_gameFinished, true)) StartRoutine(FinishRaceCoroutine());
}

Routine RaceManager::FinishRaceCoroutine() {
    // The order matters: UpdateRanks fixes the places, TakeResults writes one entry for each rank,
    // and the player's entry is then copied into the stats before GameFinished is sent.
    UpdateRanks();
    TakeResults();
    ZurazUdez::RaceStats& stats = RaceStats();
    // Ranks count from 0 and results are filled in rank order, so the rank is also the index: the
    // leader has rank 0, index 0 and place 1. This holds only if results was empty before
    // TakeResults.
    const RankResults& own = results.at(PlayerKart().GetRank());
    stats.place = own.place;
    stats.time = own.time;
    stats.totalMeters = static_cast<int>(GetPlayerTravelledDistance());
    EventManager::TriggerEvent(EZurazUdezEvent::GameFinished);

    for (const Ref<BaseKart>& kart : ranks) {
        // Ranks start at 0, so with a podium of three the ranks 0, 1 and 2 would cheer.
        kart->characterAnimator->Play(kart->GetRank() < kPodiumPlaces ? "Win" : "Defeat");
        kart->PowerupUsage()->HidePowerupImage();
    }
    // Started without waiting for it, so the shots run while the scoring below is done.
    StartRoutine(ShowFinish());

    stats.SetMetersDriven();
    // ShowFinalStats picks the driver's shout by goldBarrels, so the barrels are counted before it
    // is called.
    stats.CalculateGoldBarrels();
    co_await Seconds(kLapOfHonour);
    ShowFinalStats();
}

void RaceManager::TakeResults() {
    // Measured from the start signal and not taken from raceTime, which runs backwards in a time
    // attack and grows with collected clocks.
    const float elapsed = Time::Now() - startTime;
    for (const Ref<BaseKart>& kart : ranks) {
        // A racer who is alone can end the race short of the line, and has then driven all that there was to drive.
        const float progress = racersCount > 1 ? kart->RaceProgress() : raceLaps;
        const float time = RaceTimeOf(kart->RequireComponent<RaceKart>().GetLapTimes(), raceLaps, elapsed, progress);
        results.push_back({kart->GetRank() + 1, kart->indicatorIcon, kart->miniName, time});
    }
}

void RaceManager::ShowFinalStats() {
    const ZurazUdez::RaceStats& stats = RaceStats();
    PlayerKart().Audio()->PlayVoice(stats.goldBarrels == kMaxGoldBarrels ? CharacterShouts::OnWinRace
                                                                         : CharacterShouts::OnLoseRace);
    TrackData* ticket = TrackData::Find();
    // Without a ticket the sequence ends here, after the shout: no banner and no results screen
    // follow.
    if (!ticket) return;
    // Has to come before SetPlayerStats, since it may set timeRecord in the stats that the view is
    // given.
    if (stats.raceMode == ERaceMode::TimeTrial) KeepTimeTrialRecord();

    auto& view = raceResultsView->RequireComponent<RaceResultsView>();
    view.SetGlobalResults(results);
    // The ticket gets a share in the same object, not a copy, so the stats can outlive this
    // manager.
    ticket->SetRaceStats(_raceStats);
    view.SetPlayerStats(stats);

    for (const Ref<SceneObject>& object : offWhenFinished) object->SetActive(false);
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::GameOver, true);
    finishedText->SetActive(true);
    // The name has to match the one that Describe registers for the method.
    CallLater("ShowResultsView", kBannerSeconds);
}

void RaceManager::KeepTimeTrialRecord() {
    // Rounded to the nearest millisecond: 61.2346 seconds become 61235, where a plain cast would
    // give 61234.
    const int milliseconds = static_cast<int>(std::lrint(RaceStats().time * 1000.0));
    // An equal time is no record, and the stored ghost stays.
    if (milliseconds >= ghost->Replay()->personalBest) return;
    RaceStats().timeRecord = true;
    Recorder()->SaveRecording(milliseconds);
}

void RaceManager::ShowResultsView() {
    // The banner and the HUD make way for the results, or in the tutorial for the cheering driver and the way on.
    finishedText->SetActive(false);
    Hud().Hide();
    if (!IsTutorial()) {
        raceResultsView->RequireComponent<RaceResultsView>().Show();
        return;
    }
    // The step only moves forward, and the save is written only when it has changed, so repeating
    // the tutorial neither sets the player back nor saves again.
    if (int& step = DataManager::LocalData().FTUE_Progress; step < kTutorialRaceDone) {
        step = kTutorialRaceDone;
        ServerManager::SaveGame();
    }
    FTUEContinueButton->SetActive(true);
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_Levels_GoldBarrels,
                                                   {{"Level", "TUTORIAL"}});
}

}  // namespace ZurazUdez

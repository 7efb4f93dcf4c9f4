// What the race manager keeps up while the race runs: the mode's clock, and the ranking.
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostKart.h"
#include "modes/ghost/GhostRecorder.h"
#include "modes/ghost/GhostReplay.h"
#include "modes/hud/RaceHUDPanel.h"
#include "race/flow/RaceManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/RaceKart.h"
#include "race/track/Track.h"

namespace ZurazUdez {

namespace {

constexpr float kTimeAttackSeconds = 30;
// The countdown ends at or below this remainder, so a sliver of time left over does not buy
// another frame.
constexpr float kTimeIsUp = 0.01f;
constexpr float kRankingInterval = 0.125f;

// A racer who is alone meets no item boxes, and so starts with one boost in hand.
void GiveStartingItem(BaseKart& kart) {
    kart.PowerupUsage()->AssignSpecificItem(EPowerUps::Torta);
}

}  // namespace

Routine RaceManager::RaceClock(ERaceMode mode) {
    // The two special clocks are picked by mode; the other four modes share the one that counts up
    // from zero.
    if (mode == ERaceMode::TimeAttack) return TimeAttackClock();
    if (mode == ERaceMode::TimeTrial) return TimeTrialClock();
    return RegularClock();
}

void RaceManager::ResetClock(float seconds) {
    raceTime = seconds;
    Hud().SetCoins(0);
    Hud().SetRaceTime(raceTime, false);
    Hud().SetLaps(0, raceLaps);
}

Routine RaceManager::RegularClock() {
    ResetClock(0);
    while (!_gameFinished) {
        raceTime += Time::Delta();
        Hud().SetRaceTime(raceTime, false);
        co_await NextFrame();
    }
}

Routine RaceManager::TimeAttackClock() {
    ResetClock(kTimeAttackSeconds);
    GiveStartingItem(PlayerKart());
    while (!_gameFinished && raceTime > kTimeIsUp) {
        // Held at zero, so the HUD never gets a negative time: with 0.02 left and a frame of 0.03
        // the result is 0, and the loop ends.
        raceTime = std::max(0.f, raceTime - Time::Delta());
        Hud().SetRaceTime(raceTime, false);
        co_await NextFrame();
    }
    // The loop also ends when the player crosses the line in time, and that must not count as a
    // failure.
    if (_gameFinished) co_return;
    // Set before FinishRace, so that whatever the finish sets off can already read it.
    failedRace = true;
    FinishRace();
}

Routine RaceManager::TimeTrialClock() {
    Recorder()->StartRecording();
    ghost->Replay()->StartReplay();
    GiveStartingItem(PlayerKart());
    // Returns once the race is finished, so the recording spans the same stretch as the clock.
    co_await RegularClock();
    Recorder()->StopRecording();
}

void RaceManager::OnClockCollected(float seconds) {
    if (_gameFinished) return;
    raceTime += seconds;
    Hud().SetRaceTime(raceTime, true);
}

Routine RaceManager::UpdateRanksCoroutine() {
    while (!_gameFinished) {
        UpdateRanks();
        co_await Seconds(kRankingInterval);
    }
}

void RaceManager::UpdateRanks() {
    ranks = GetRanks();
    if (_gameFinished) {
        // Rivals drive on beyond the line, where overtaking no longer counts.
        std::ranges::stable_sort(ranks, {}, [this](const BaseKart* kart) {
            // A kart that is not in racersFinished gets the size of that list as its key. With two
            // finishers the keys are 0 and 1 for them and 2 for the others, who therefore follow
            // in their order by progress, because the sort is stable.
            return std::ranges::find(racersFinished, kart, &Ref<RaceKart>::Get) - racersFinished.begin();
        });
    }
    for (const Ref<BaseKart>& kart : _karts) {
        const int rank = GetKartRank(kart);
        // Compared before SetRank overwrites the old rank, while the event goes out after it, so
        // listeners find the new rank on the kart.
        const bool hasChanged = rank != kart->GetRank();
        kart->SetRank(rank);
        if (hasChanged && kart->IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerRankChanged, rank);
    }
}

GameManager::KartList RaceManager::GetRanks() const {
    KartList ordered = _karts;
    std::ranges::stable_sort(ordered, std::greater(), [](BaseKart* kart) {
        const float progress = kart->RaceProgress();
        // NaN compares false with everything and would break the ordering that the sort relies on,
        // so such a kart counts as last. Karts with equal progress keep their order in _karts.
        return std::isnan(progress) ? -kInfinity : progress;
    });
    return ordered;
}

int RaceManager::GetKartRank(const BaseKart* kart) const {
    const auto found = std::ranges::find(ranks, kart, &Ref<BaseKart>::Get);
    return found == ranks.end() ? -1 : static_cast<int>(found - ranks.begin());
}

float RaceManager::GetPlayerTravelledDistance() const {
    // Progress is counted in laps, so 2.5 on a track 400 long gives 1000.
    return PlayerKart().RaceProgress() * Track::GetLength();
}

}  // namespace ZurazUdez

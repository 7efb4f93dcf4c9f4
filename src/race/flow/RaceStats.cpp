/*
 * Tallies one race from the player's events and, at the finish, scores, settles and logs it. While
 * subscribed, the handlers raise the counters of this race and the matching slots of
 * globalStatistics, and some also refresh the HUD when there is one. CalculateGoldBarrels closes
 * the record: it unsubscribes, works out the bonus score, then the barrels that depend on it,
 * steps the missions and hands the record to SettleFinishedRace.
 */
#include "race/flow/RaceStats.h"

#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"
#include "modes/hud/RaceHUDPanel.h"
#include "modes/results/RaceSettlement.h"
#include "progression/missions/MissionManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/Scoring.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {

namespace {

constexpr int kMaxCoins = 999;
constexpr int kFirstRaceBonus = 100;
// The scene object without which no coins are paid.
constexpr std::string_view kPayingObject = "GameSparks";

constexpr Color kDriftColor{1, 0.9216f, 0.0157f}, kEnemyHitColor{0, 1, 1}, kShortJumpColor{0, 1, 0};

}  // namespace

// The one table of events and handlers. Subscribing and unsubscribing both walk it, so a handler
// added here is also removed at the finish; one registered elsewhere would go on counting after
// the race is scored.
template <class Action>
void RaceStats::ForEachListener(Action action) {
    using enum EZurazUdezEvent;
    action(PlayerCollectedCoin, &RaceStats::OnCoin);
    action(PlayerCollectedSpecialCoin, &RaceStats::OnSpecialCoin);
    action(PlayerPassedThroughFlag, &RaceStats::OnFlag);
    action(PlayerDrift, &RaceStats::OnDrift);
    action(PlayerHit, &RaceStats::OnHit);
    action(EnemyHit, &RaceStats::OnEnemyHit);
    action(PlayerShortJump, &RaceStats::OnShortJump);
    action(PlayerLongJump, &RaceStats::OnLongJump);
    action(PlayerHitBarrel, &RaceStats::OnBarrel);
    action(PlayerActivateSpeedStrip, &RaceStats::OnSpeedStrip);
}

void RaceStats::SubscribeEventListeners() {
    ForEachListener([this](auto event, auto handler) { EventManager::StartListening(event, this, handler); });
}

void RaceStats::UnSubscribeEventListeners() {
    ForEachListener([this](auto event, auto handler) { EventManager::StopListening(event, this, handler); });
}

// The method bears the name of the class, so inside RaceStats the type has to be written with its
// namespace. The panel is looked up again only while the stored reference is empty.
RaceHUDPanel* RaceStats::RaceHUDPanel() {
    if (!_RaceHUDPanel) _RaceHUDPanel = FindComponent<ZurazUdez::RaceHUDPanel>();
    return _RaceHUDPanel;
}

// Raises the race counter and the lifetime slot by the same amount, so that the two stay in step.
void RaceStats::Count(int& counter, StatisticSlot slot, int amount) {
    counter += amount;
    Statistic(slot) += amount;
}

void RaceStats::OnCoin(int value) {
    // At the cap a coin changes neither the counts nor the missions, though the HUD is still
    // refreshed.
    if (coins < kMaxCoins) {
        Count(coins, StatisticSlot::TotalCoins, value);
        MissionManager::IncrementMission(MissionType::Coins);
        MissionManager::IncrementMission(MissionType::Coins_Lap);
    }
    if (auto* hud = RaceHUDPanel()) hud->SetCoins(coins);
}

void RaceStats::OnSpecialCoin(int count) {
    Count(specialCoins, StatisticSlot::SpecialCoins, count);
    if (auto* hud = RaceHUDPanel()) hud->SetSpecialCoins(specialCoins, maxSpecialCoins);
    if (specialCoins >= maxSpecialCoins) RaceManager::Current()->FinishRace();
}

void RaceStats::OnFlag(int count) {
    // Once the maximum is reached, further flags are left out of the race count and the lifetime
    // count alike.
    if (flagsCount >= maxFlags) return;
    Count(flagsCount, StatisticSlot::PassedFlags, count);
    if (auto* hud = RaceHUDPanel()) hud->SetFlags(flagsCount, maxFlags);
}

void RaceStats::OnDrift() {
    Count(drifts, StatisticSlot::TotalDrifts);
    // The popups show the points that BonusScoreOf gives: one for a drift, three for an enemy hit
    // or a short jump.
    if (auto* hud = RaceHUDPanel()) hud->RaceStatUp(kDriftColor, "+1");
}

void RaceStats::OnHit() {
    Count(hits, StatisticSlot::HitsByNPC);
}

void RaceStats::OnEnemyHit() {
    Count(enemyHits, StatisticSlot::HitsByPowerups);
    if (auto* hud = RaceHUDPanel()) hud->RaceStatUp(kEnemyHitColor, "+3");
}

void RaceStats::OnShortJump() {
    Count(shortJumps, StatisticSlot::MiniJumps);
    if (auto* hud = RaceHUDPanel()) hud->RaceStatUp(kShortJumpColor, "+3");
}

void RaceStats::OnLongJump() {
    Count(longJumps, StatisticSlot::LongJumps);
}

void RaceStats::CalculateGoldBarrels() {
    Log::Debug("Calculating Gold Barrels");
    finished = true;
    // The kart drives on, but what it meets from here would be shown and never paid.
    UnSubscribeEventListeners();
    // Assigned rather than added, because the record covers a single race.
    Statistic(StatisticSlot::FinishedRaces) = 1;

    // Must come before GoldBarrelsOf, which reads bonusScore from this record.
    bonusScore = BonusScoreOf(*this);
    // The step is written with the rest of the race, below.
    if (int& step = DataManager::LocalData().FTUE_Progress; step == kTutorialRaceDone) {
        // Replaces the computed score. As 100 is above the 5 points that PlaceBarrels asks of a
        // winner, a first place here earns all three barrels in a mode judged by place alone.
        bonusScore = kFirstRaceBonus;
        step = kFirstRaceDone;
    }

    const RaceManager& race = *RaceManager::Current();
    if (raceMode == ERaceMode::TimeAttack) Log::Debug("failed race {}", race.failedRace);
    goldBarrels = GoldBarrelsOf(*this, race.failedRace, race.TrackParTimes());
    if (HasRivals(raceMode) && Won()) {
        Statistic(StatisticSlot::WonRaces) = 1;
        MissionManager::IncrementMission(MissionType::Races_Won);
    }
    MissionManager::IncrementMission(MissionType::Races_Played);

    // Settling comes after the score, the barrels and the win, since it is given the record as it
    // stands.
    SettleFinishedRace(*this, TrackData::Find(), FindObject(kPayingObject) != nullptr);
    PrintStats();
}

void RaceStats::PrintStats() const {
    Log::Debug(
        "Player rank: {}\nRace time: {}\nGold Barrels: {}\ntrackName: {}\nraceMode: {}\ncoins: {}\nenemiesHit: {}\n"
        "metersDriven: {}\nwon: {}\nfinished: {}\n",
        place, time, goldBarrels, trackName, EnumName(raceMode), coins, enemyHits, totalMeters, Won(), finished);
}

}  // namespace ZurazUdez

/*
 * Plays whole races in the real scene and checks their course: the setup of each mode, the intro,
 * the ranking, the finish with its pay and missions, and the ways out. StartRace brings a race to
 * its start, Park holds a kart still, and Carry moves one to a distance given in laps, so 3 is the
 * finish of a normal race. Finishing fills the stats, which reach TrackData only a little later,
 * so tests that leave or restart wait for them first. Leaving and restarting then also wait for an
 * interstitial ad to end or fail.
 */
#include "app/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "progression/hub/Levels.h"
#include "race/flow/Scoring.h"
#include "race/flow/TutorialSteps.h"
#include "race/items/boxes/Barrel.h"
#include "race/pickups/Clock.h"
#include "race/pickups/Coin.h"
#include "race/pickups/Flags.h"
#include "race/track/Track.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

using enum EZurazUdezEvent;
using RaceFlowTest = RaceTest;

int SpecialCoinsOnTheRoad() {
    // Counts the special coins that are in the scene now, so collected ones drop out once they are
    // gone.
    return std::ranges::count_if(FindComponents<Coin>(), &Coin::specialCoin);
}

std::vector<float> TimesOf(const std::vector<RankResults>& results) {
    std::vector<float> times;
    for (const RankResults& row : results) times.push_back(row.time);
    return times;
}

TEST_F(RaceFlowTest, EachModeGetsItsOwnFieldAndPickupsAlsoAfterARestartInPlace) {
    struct Case {
        ERaceMode mode;
        size_t karts;
        int laps;
    };
    using enum ERaceMode;
    // The first race is in a mode that the list below does not contain, and it gives the direction
    // that a mirrored race must oppose.
    StartRace(TimeTrial);
    const Vec3 forwards = Player().Pose().Forward();
    // The modes follow one another in the same scene, so each must clear away what the last one
    // left. CollectCoins comes a second time after Mirror, and WinTheRace after CollectCoins, to
    // show leftover karts, laps or coins.
    for (const auto [mode, karts, laps] : {Case{CollectCoins, 1, 1},
                                           {PassTheFlags, 6, 3},
                                           {TimeAttack, 1, 3},
                                           {Mirror, 6, 3},
                                           {CollectCoins, 1, 1},
                                           {WinTheRace, 6, 3}}) {
        SCOPED_TRACE(EnumName(mode));
        Race().FinishRace();
        Race().Restart();
        Race().StartRoutine(Race().InitializeRace(mode));
        Await([] { return Race().HasGameStarted(); });

        EXPECT_EQ(Race().Karts().size(), karts);
        EXPECT_EQ(FindComponents<RaceKart>().size(), karts);
        EXPECT_EQ(Race().GetRaceLaps(), laps);
        // A mirrored race is driven the other way round, so the player faces against the first
        // race's direction, and the dot product is negative.
        EXPECT_EQ(Dot(Player().Pose().Forward(), forwards) < 0, mode == Mirror);
        EXPECT_EQ(FindComponent<Clock>() != nullptr, mode == TimeAttack);
        EXPECT_EQ(FindComponent<Flags>() != nullptr, mode == PassTheFlags);
        // Flags can be passed again in each lap, so the most that can be reached is their number
        // times the laps. Without flags both sides are 0.
        EXPECT_EQ(Stats().maxFlags, std::ssize(FindComponents<Flags>()) * laps);
        EXPECT_EQ(SpecialCoinsOnTheRoad() > 0, mode == CollectCoins);
        EXPECT_EQ(Stats().maxSpecialCoins, SpecialCoinsOnTheRoad());
        EXPECT_FALSE(Stats().finished);
        EXPECT_TRUE(Race().results.empty());
    }
}

TEST_F(RaceFlowTest, TheIntroLastsTwentyTwoSecondsAndATapCutsOneFlyByShort) {
    StartRace();
    const auto timeIntro = [&](int taps) {
        Race().Restart();
        Race().trackShowoff = true;
        Race().StartRoutine(Race().InitializeRace(ERaceMode::WinTheRace));
        // The time is taken from the first fly-by on, not from the call that sets up the race.
        Await([] { return FindObject("Showoff Target"); });
        const float began = Time::Now();
        for (int i = 0; i < taps; ++i) {
            Input().PostTap({640, 400});
            // A few frames between taps make sure that each is handled by itself.
            RunFrames(4);
        }
        Await([] { return Race().HasGameStarted(); });
        return Time::Now() - began;
    };
    EXPECT_NEAR(timeIntro(0), 22, 0.15);
    // One tap saves 5 of the 22 seconds. Four save 14.8 and not 20, so they can't cut the intro
    // without limit, and some 7 seconds always remain here.
    EXPECT_NEAR(timeIntro(1), 17, 0.15);
    EXPECT_NEAR(timeIntro(4), 7.2, 0.15);
}

TEST_F(RaceFlowTest, TheHudShowsThePlaceFromTheGridOn) {
    StartRace();
    const Text& place = FindObject("Rank")->FindChild("Value")->RequireComponent<Text>();
    EXPECT_EQ(place.GetText(), "6");
    Carry(Player(), 0.2f);
    // The display follows the change of place with a short delay.
    RunSeconds(0.15f);
    EXPECT_EQ(place.GetText(), "1");
}

TEST_F(RaceFlowTest, AWinIsRankedOnTheLineAndPaidOnce) {
    SceneObject::Create("GameSparks").KeepAcrossScenes();
    StartRace();
    const int wallet = DataManager::LocalData().coins;
    EventManager::TriggerEvent(PlayerCollectedCoin, 7);
    EventManager::TriggerEvent(EnemyHit);
    EventManager::TriggerEvent(PlayerShortJump);
    // Eleven separate events of one strip each, to see that they are added up.
    for (int i = 0; i < 11; ++i) EventManager::TriggerEvent(PlayerActivateSpeedStrip, 1);
    Park(Kart(1));
    // The rival stops just short of the line at 2.97 laps, so the player wins narrowly and the
    // order has to be settled on the line itself.
    Carry(Kart(1), 2.97f);
    Carry(Player(), 3);

    ASSERT_TRUE(Race().IsGameFinished());
    EXPECT_EQ(Stats().place, 1);
    EXPECT_EQ(Stats().goldBarrels, 3);
    EXPECT_FLOAT_EQ(Stats().time, Player().GetTotalRaceTime());
    EXPECT_NEAR(Stats().totalMeters / Track::GetLength(), 3, 0.05);

    // A coin collected after the finish and a second call to finish must both change nothing: the
    // wallet below grows by 7, not by 8 or 14.
    EventManager::TriggerEvent(PlayerCollectedCoin, 1);
    Race().FinishRace();
    Await([] { return TrackData::Find()->raceStats != nullptr; });
    // The very same object is handed over, not a copy, so the menu sees what the race recorded.
    EXPECT_EQ(TrackData::Find()->raceStats.get(), &Stats());
    EXPECT_EQ(DataManager::LocalData().coins, wallet + 7);
    EXPECT_EQ(Race().results.size(), 6u);
    // The 7 is the coins and the 11 the speed strips. The order matters, since the numbers carry
    // no names.
    EXPECT_THAT(Stats().globalStatistics,
                testing::ElementsAre(1, 1, 0, Stats().totalMeters, 0, 7, 0, 0, 1, 1, 0, 0, 0, 11, 0));
}

TEST_F(RaceFlowTest, WhatThePlayerDoesAfterTheFinishCountsForNoMission) {
    StartRace();
    Park(Kart(1));
    // 2.5 laps is in the middle of the last lap, so the coin that follows belongs to the lap in
    // which the race ends.
    Carry(Player(), 2.5f);
    EventManager::TriggerEvent(PlayerCollectedCoin, 1);
    Carry(Player(), 3);
    ASSERT_TRUE(Race().IsGameFinished());
    // The whole progress is kept as text, so that a change to any mission shows up, not just to
    // the two checked next.
    const std::string counted = DataManager::LocalData().missionProgress.ToJson();
    EXPECT_EQ(DataManager::LocalData().missionProgress.GetOr("Races_Played"), 1);
    EXPECT_EQ(DataManager::LocalData().missionProgress.GetOr("Coins_Lap"), 1);

    // The lap of honour. A lap that ends would begin the next lap's coins afresh.
    const std::pair<std::string_view, std::function<void()>> afterTheFinish[] = {
        {"a barrel broken", [] { FindComponents<Barrel>().at(0)->GetBrokenBy(Player()); }},
        {"a charged drift let go",
         [this] {
             // On the road, where a drift holds.
             RunSeconds(2);
             Player().StartDrifting(1);
             RunSeconds(1.1f);
             Player().StopDrifing();
         }},
        {"a lap ended", [this] { Carry(Player(), 4); }},
    };
    for (const auto& [name, action] : afterTheFinish) {
        SCOPED_TRACE(name);
        action();
        EXPECT_EQ(DataManager::LocalData().missionProgress.ToJson(), counted);
    }
    // Read back from the disk, since the copy in memory says nothing about whether it was saved.
    EXPECT_EQ(DataManager::LoadData().missionProgress.ToJson(), counted) << "the finish writes what was counted";
}

TEST_F(RaceFlowTest, ALappedOutPlayerComesLastWithTheSlowestTime) {
    StartRace();
    for (BaseKart* kart : Race().Karts()) Park(*kart);
    Carry(Player(), 1.5f);
    // The first four rivals end at 3.1 to 3.4 laps, so each later one overtakes those before it
    // beyond the line. The race goes on while a rival and the player are still on their way.
    for (size_t rival = 1; rival <= 4; ++rival) Carry(Kart(rival), 3 + 0.1f * rival);
    EXPECT_FALSE(Race().IsGameFinished());
    // With the fifth rival home, only the player is left, and the last place is certain.
    Carry(Kart(5), 3);

    ASSERT_TRUE(Race().IsGameFinished());
    EXPECT_EQ(Stats().place, 6);
    EXPECT_EQ(Stats().goldBarrels, 0);
    EXPECT_EQ(Race().Ranks().front(), &Kart(1)) << "being overtaken beyond the line costs no place";
    EXPECT_TRUE(std::ranges::is_sorted(TimesOf(Race().results)));
    // The player has driven 1.5 of 3 laps, so the time is projected to twice the time raced.
    EXPECT_NEAR(Stats().time, 2 * Race().raceTime, 1.5);
}

TEST_F(RaceFlowTest, ATimeAttackFailsWhenItsClockRunsOut) {
    StartRace(ERaceMode::TimeAttack);
    Park(Player());
    Clock& clock = *FindComponent<Clock>();
    clock.GetPickedUp();
    RunFrames(2);
    // The clock is picked up again two frames later, when it is already taken. Only one bonus may
    // count, so the time runs out at 30 + kClockBonus.
    clock.GetPickedUp();

    RunSeconds(30 + kClockBonus - 0.2f);
    EXPECT_FALSE(Race().IsGameFinished());
    // The clock that was picked up has come back by now.
    EXPECT_TRUE(clock.Object().IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(Race().failedRace);
    EXPECT_TRUE(Stats().finished);
    EXPECT_EQ(Stats().goldBarrels, 0);
    EXPECT_NEAR(Stats().time, 30 + kClockBonus, 0.1);
}

TEST_F(RaceFlowTest, TheLastSpecialCoinEndsACoinHunt) {
    StartRace(ERaceMode::CollectCoins);
    Park(Player());
    for (Coin* coin : FindComponents<Coin>()) {
        if (coin->specialCoin) coin->GetPickedUpBy(Player());
    }
    // The hunt ends about a second after the last special coin, and that second is part of the
    // time.
    RunSeconds(1.1f);
    EXPECT_TRUE(Race().IsGameFinished());
    EXPECT_EQ(Stats().goldBarrels, 3);
    EXPECT_NEAR(Stats().time, 1, 0.1);
    // Ordinary pickups may return, but a special coin that came back after the finish would be
    // counted here.
    RunSeconds(8);
    EXPECT_EQ(SpecialCoinsOnTheRoad(), 0);
}

TEST_F(RaceFlowTest, CoinsOfTheLastRaceDoNotCountTowardsALapOfThisOne) {
    Launch();
    Await([] { return bool(RaceManager::Current()); });
    Race().trackShowoff = false;
    // Set before the race begins, as if left over from an earlier one. The start must clear the
    // count of the lap and keep the total.
    DataManager::LocalData().missionProgress = {{"Coins_Lap", 1}, {"Coins", 1}};
    Await([] { return Race().HasGameStarted(); });
    auto& progress = DataManager::LocalData().missionProgress;
    EXPECT_EQ(progress["Coins_Lap"], 0);
    EXPECT_EQ(progress["Coins"], 1);
}

TEST_F(RaceFlowTest, TheFinishKeyIsForDevelopersOnly) {
    StartRace();
    for (const bool isDeveloper : {false, true}) {
        // The same race is used for both, so the key must first do nothing and then, with
        // developer mode on, end it.
        Application::SetDeveloperMode(isDeveloper);
        Input().PostKeyPress(Key::F);
        RunFrames(3);
        EXPECT_EQ(Race().IsGameFinished(), isDeveloper);
    }
}

TEST_F(RaceFlowTest, TheFinishSavesTheXPAndARestartFromTheResultsDoesNotEarnTheFirstRaceBonusAgain) {
    const struct {
        std::string_view route;
        int firstXP;
    } routes[] = {{"CupA", 100}, {kCustomRaceCupID, 0}};
    for (const auto& [route, firstXP] : routes) {
        SCOPED_TRACE(route);
        DataManager::LocalData().FTUE_Progress = kTutorialRaceDone;
        DataManager::LocalData().levelData->playerXP = 0;
        // Saved now, because the XP is read back from the disk after the finish and must start
        // from 0 there.
        DataManager::SaveLocal();
        StartRace(ERaceMode::Mirror, route);
        Race().FinishRace();
        // The first race is worth 100 in the stats on both routes, but a custom race turns none of
        // it into XP.
        EXPECT_EQ(Stats().bonusScore, 100);
        EXPECT_EQ(DataManager::LocalData().FTUE_Progress, kFirstRaceDone);
        EXPECT_EQ(DataManager::LoadData().levelData->playerXP, firstXP);
        // The restart hands its plan over through TrackData, so it has to wait until the finished
        // result has arrived there.
        Await([] { return TrackData::Find()->raceStats != nullptr; });

        Race().RestartRaceSystems();
        // An ad that fails must let the race restart just like one that was watched.
        EventManager::TriggerEvent(InterstitialAdError);
        AwaitNextRace();
        EXPECT_FALSE(TrackData::Find()->raceStats->finished);
        EXPECT_EQ(Stats().raceMode, ERaceMode::Mirror);
        Race().FinishRace();
        EXPECT_EQ(Stats().bonusScore, BonusScoreOf(Stats()));
        // The XP on disk is the sum of both races: the first one's 100 and the plain score of the
        // second.
        EXPECT_EQ(DataManager::LoadData().levelData->playerXP, RaceXP(route, 100 + Stats().bonusScore));
        EXPECT_EQ(DataManager::LocalData().FTUE_Progress, kFirstRaceDone);
    }
}

TEST_F(RaceFlowTest, OnlyTheFirstExitFromAFinishedRaceCounts) {
    StartRace();
    // Before the finish this request has to be ignored, and two seconds are given for a wrong exit
    // to happen.
    Race().ReturnToCup();
    RunSeconds(2);
    ASSERT_TRUE(RaceManager::Current()) << "it left before the finish";

    Race().FinishRace();
    Await([] { return TrackData::Find()->raceStats != nullptr; });
    Race().ReturnToCup();
    // The exit to the cup came first, so this restart is ignored. It would otherwise replace the
    // finished result with an unfinished one.
    Race().RestartRaceSystems();
    EventManager::TriggerEvent(InterstitialAdFinish);
    Await([] { return Scenes::ActiveName() == kLoadingScene; });
    EXPECT_EQ(TrackData::Find()->sceneToLoad, kMainMenuScene);
    EXPECT_TRUE(TrackData::Find()->raceStats->finished);
}

TEST_F(RaceFlowTest, QuittingAPausedRaceCarriesNoResult) {
    StartRace();
    Time::SetScale(0);
    // Time stands still in a pause, so leaving must not depend on it and has to set the scale back
    // to 1, or the next scene would stand still too.
    Race().ReturnToMenu();
    EventManager::TriggerEvent(InterstitialAdFinish);
    Await([] { return Scenes::ActiveName() == kLoadingScene; });
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TrackData::Find()->sceneToLoad, kMainMenuScene);
    // The race was never completed, so the menu must not find a result to settle.
    EXPECT_FALSE(TrackData::Find()->raceStats->finished);
}

}  // namespace
}  // namespace ZurazUdez

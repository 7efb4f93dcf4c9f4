/*
 * Plays whole races from a fixed seed and date, and judges them by the JSON that RunRace answers
 * with: place, barrels, goals, errors and stalls. The test of turning round instead launches its
 * races through LaunchRace and watches the kart and the sign while they run.
 */
#include "drive/Race.h"

#include "race/flow/RaceManager.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez::Drive {
namespace {

Json RaceWithSeed(uint64_t seed, const RaceOptions& race) {
    Driver driver({.seed = seed, .date = "2027-01-06T10:00:00Z"});
    return RunRace(driver, race);
}

class RaceInEachMode : public testing::TestWithParam<ERaceMode> {};

TEST_P(RaceInEachMode, IsDrivenCleanlyToItsGoal) {
    // The answer's error count is compared with the total from before the race, so errors logged
    // by earlier tests in the same process do not count against this one.
    const int errorsBefore = Log::ErrorCount();
    const Json answer = RaceWithSeed(1, {.mode = GetParam()});
    SCOPED_TRACE(answer.dump());
    EXPECT_EQ(answer["finished"], true);
    EXPECT_EQ(answer["errors"], errorsBefore);
    EXPECT_EQ(answer["respawns"], 0);
    EXPECT_LE(answer["longest_stall_seconds"], 5);
    EXPECT_GT(answer["coins"], 0);
    for (const char* goal : {"flags", "special_coins"}) {
        // Doubling the count asks for at least half without rounding: 4 of 7 passes as 8 >= 7, 3
        // of 7 fails as 6 < 7, and a mode without this goal passes with 0 of 0.
        EXPECT_GE(answer[goal][0].get<int>() * 2, answer[goal][1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, RaceInEachMode, testing::ValuesIn(EnumValues<ERaceMode>()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST(RaceJourney, TheSameSeedGivesTheSameRace) {
    const auto resultOf = [](uint64_t seed) {
        Json answer = RaceWithSeed(seed, {});
        // These two are times measured on the machine, which differ from run to run even for one
        // seed.
        for (const char* measured : {"wall_seconds", "load_seconds"}) answer.erase(measured);
        return answer;
    };
    const Json first = resultOf(7);
    EXPECT_EQ(resultOf(7), first);
    // Another seed has to change the answer, or the equality above would prove nothing.
    EXPECT_NE(resultOf(8), first);
}

TEST(RaceJourney, APlayerWhoNeverSteersComesLast) {
    EXPECT_EQ(RaceWithSeed(1, {.autopilot = false})["place"], 6);
}

TEST(RaceJourney, TheSoloModesRewardABeginnerAtFirstAndTestAGoodPlayerAtLast) {
    for (const ERaceMode mode : {ERaceMode::TimeAttack, ERaceMode::CollectCoins}) {
        SCOPED_TRACE(EnumName(mode));
        EXPECT_GE(RaceWithSeed(1, {.mode = mode, .difficulty = 0, .skill = Skill::Beginner})["gold_barrels"], 2);
        const Json hardest = RaceWithSeed(1, {.variation = ETrackVariation::Variation4, .mode = mode, .difficulty = 1});
        EXPECT_GE(hardest["gold_barrels"], 1);
        EXPECT_LE(hardest["gold_barrels"], 2);
    }
}

TEST(RaceJourney, TurningRoundRaisesTheSignAndThenTheUTurn) {
    for (const ERaceMode mode : {ERaceMode::TimeTrial, ERaceMode::Mirror}) {
        SCOPED_TRACE(EnumName(mode));
        Driver driver({});
        LaunchRace(driver, {.mode = mode});
        driver.Until([] { return RaceManager::Current()->HasGameStarted(); }, "the start");
        BaseKart& kart = *BaseKart::PlayerKart();
        const Vec3 rightWay = kart.Forward();
        const SceneObject& sign = Driver::FindByPath("Wrong Way");
        // The direction was copied before this turn, so it still tells the right way at the end.
        kart.SetDirection(-rightWay);

        driver.Until([&] { return sign.IsActive(); }, "the sign", 3);
        driver.Until([&] { return !sign.IsActive(); }, "the U-turn", 3);
        driver.Wait(1.5f);
        // Between unit vectors, more than 0.5 means less than 60 degrees off the old direction.
        EXPECT_GT(Dot(kart.Forward(), rightWay), 0.5f);
    }
}

}  // namespace
}  // namespace ZurazUdez::Drive

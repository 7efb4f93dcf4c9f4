/*
 * Lets self-refilling gauges run and counts the events they raise on becoming full or empty.
 * Changes made by a direct call show at once, while automatic recovery needs frames.
 */
#include "framework/gameplay/Energy.h"
#include "framework/gameplay/Stat.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using Gauges = EngineTest;

TEST_F(Gauges, EnergyTellsOnceOfEachFillingAndRefusesAnOverdraft) {
    auto& energy = Build("Energy: {maxEnergy: 10, recoveringTime: 5, autoRecover: true}").RequireComponent<Energy>();
    int filled = 0, depleted = 0;
    energy.OnEnergyFilled.Add(&energy, [&] { ++filled; });
    energy.OnEnergyDepleted.Add(&energy, [&] { ++depleted; });
    RunSeconds(1);
    // 10 units in 5 s is 2 per second, so 3 cannot be paid after one second, and the refusal takes
    // nothing.
    EXPECT_FALSE(energy.Consume(3));
    EXPECT_NEAR(energy.Value(), 2, 1e-3f);
    RunSeconds(5);
    // Full after 5 s but run for 6: staying full must not raise the event again.
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(energy.Consume(10));
    EXPECT_EQ(depleted, 1);
    // Clamped to the maximum of 10, and being full again after a depletion counts as a second
    // filling.
    energy.Recover(99);
    EXPECT_EQ(energy.NormalizedValue(), 1);
    EXPECT_EQ(filled, 2);
}

TEST_F(Gauges, AStatWithNoRecoveringTimeFillsEvenWhileTimeStandsStill) {
    auto& stat = Build("Stat: {_maxValue: 4, autoRecover: true}").RequireComponent<Stat>();
    int reached = 0;
    stat.OnMaxValueReached.Add(&stat, [&] { ++reached; });
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(stat.Value(), 4);
    EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace Framework

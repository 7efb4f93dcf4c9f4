/*
 * Checks that a stopwatch meets its threshold in the exact frame expected, although the time is a
 * sum of many rounded frame steps.
 */
#include "engine/scene/Stopwatch.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using StopwatchTest = EngineTest;

TEST_F(StopwatchTest, MeetsAThresholdInTheFrameThatBringsItThereAtAnyTimeScale) {
    struct Case {
        float scale, threshold;
        int reachedIn, passedIn;
    };
    // Half a second at scale 0.3 takes 0.5 / (0.3 / 60) = 100 frames. Passing means going beyond
    // the threshold, so it comes one frame after reaching it.
    for (const auto& [scale, threshold, reachedIn, passedIn] :
         {Case{1, 1, 60, 61}, Case{1, 3, 180, 181}, Case{1, 0.1f, 6, 7}, Case{1, 0.5f, 30, 31}, Case{0.5f, 1, 120, 121},
          Case{0.3f, 0.5f, 100, 101}}) {
        SCOPED_TRACE(fmt::format("{} s at {}", threshold, scale));
        Time::SetScale(scale);
        RunFrames(1);
        Stopwatch watch;
        int reached = 0, passed = 0;
        for (int frame = 1; frame <= passedIn && !passed; ++frame) {
            RunFrames(1);
            watch.Tick();
            if (!reached && watch.HasReached(threshold)) reached = frame;
            if (watch.HasPassed(threshold)) passed = frame;
            // Exactly 1, with no tolerance, in the frame that reaches it.
            if (frame == reachedIn) EXPECT_EQ(watch.FractionOf(threshold), 1);
        }
        EXPECT_EQ(reached, reachedIn);
        EXPECT_EQ(passed, passedIn);
    }
}

}  // namespace
}  // namespace Engine

/*
 * Checks how the race camera answers to a boost, and how the frame rate probe decides that a
 * device is too slow. The camera test sets speedBoost directly, lets frames pass, and reads the
 * view, the wind particles and the blur. The probe runs without an engine, because the test counts
 * its frames and moves its time by hand.
 */
#include "race/camera/RaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "race/camera/RadialBlur.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using RaceCameraTest = EngineTest;

TEST_F(RaceCameraTest, ABoostWidensTheViewBringsWindAndBlursItBeyondATenth) {
    // View and wind grow evenly with the boost: at 0.5 the view is 60 + 0.5 × 30 = 75 degrees and
    // the wind 0.5 × 500 = 250 particles a second. The blur has a threshold instead, and at
    // exactly 0.1 it is still off.
    struct Case {
        float boost;
        bool blurs;
        float fieldOfView, windPerSecond;
    };
    Instantiate(Resources::Template("Race Camera"));
    RaceCamera& camera = *RaceCamera::Instance();
    const ParticleSystem& wind = camera.Object().FindChild("Wind")->RequireComponent<ParticleSystem>();
    // A drift's boost moves the camera half as far as a full one.
    for (const auto [boost, blurs, fieldOfView, windPerSecond] :
         {Case{0, false, 60, 0}, {0.1f, false, 63, 50}, {0.5f, true, 75, 250}, {1, true, 90, 500}}) {
        SCOPED_TRACE(boost);
        camera.speedBoost = boost;
        RunFrames(2);
        EXPECT_EQ(camera.RequireComponent<RadialBlur>().IsEnabled(), blurs);
        EXPECT_NEAR(Camera::Main()->fieldOfView, fieldOfView, 0.01f);
        EXPECT_EQ(wind.rate, windPerSecond);
    }
}

TEST(FrameRateProbe, GivesUpForGoodAfterTwentyOneLowReadingsInARow) {
    FrameRateProbe probe;
    probe.Advance(1e-3f);
    const auto read = [&](int framesPerSecond, int readings) {
        for (int reading = 0; reading < readings; ++reading) {
            // A reading covers four seconds, so 29 frames a second means 116 frames. They have to
            // be counted before the time moves on, because the advance closes the reading.
            for (int frame = 0; frame < framesPerSecond * 4; ++frame) probe.CountFrame();
            probe.Advance(4);
        }
        return probe.IsTooSlow();
    };
    EXPECT_FALSE(read(29, 20));
    // A single reading of 30 is not low and starts the count afresh. The next 20 low ones are
    // therefore not enough, and only the 21st in a row is.
    EXPECT_FALSE(read(30, 1));
    EXPECT_FALSE(read(29, 20));
    EXPECT_TRUE(read(29, 1));
    // Good readings afterwards do not take the verdict back, although the measured rate goes on
    // being updated.
    EXPECT_TRUE(read(60, 5));
    EXPECT_NEAR(probe.FramesPerSecond(), 60, 0.1f);
}

}  // namespace
}  // namespace ZurazUdez

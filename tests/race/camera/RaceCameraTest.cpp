#include "race/camera/RaceCamera.h"

#include "engine/render/Camera.h"
#include "race/camera/RadialBlur.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using RaceCameraTest = EngineTest;

TEST_F(RaceCameraTest, ABoostWidensTheViewAndBlursItBeyondATenth) {
    Instantiate(Resources::Template("Race Camera"));
    RaceCamera& camera = *RaceCamera::Instance();
    float lastFieldOfView = 0;
    for (const auto& [boost, blurs] : {std::pair(0.f, false), {0.1f, false}, {1.f, true}}) {
        camera.speedBoost = boost;
        RunFrames(2);
        EXPECT_EQ(camera.RequireComponent<RadialBlur>().IsEnabled(), blurs);
        EXPECT_GT(Camera::Main()->fieldOfView, lastFieldOfView);
        lastFieldOfView = Camera::Main()->fieldOfView;
    }
}

TEST(FrameRateProbe, GivesUpForGoodAfterTwentyOneLowReadingsInARow) {
    FrameRateProbe probe;
    probe.Advance(1e-3f);
    const auto read = [&](int framesPerSecond, int readings) {
        for (int reading = 0; reading < readings; ++reading) {
            for (int frame = 0; frame < framesPerSecond * 4; ++frame) probe.CountFrame();
            probe.Advance(4);
        }
        return probe.IsTooSlow();
    };
    EXPECT_FALSE(read(29, 20));
    EXPECT_FALSE(read(30, 1));
    EXPECT_FALSE(read(29, 20));
    EXPECT_TRUE(read(29, 1));
    EXPECT_TRUE(read(60, 5));
    EXPECT_NEAR(probe.FramesPerSecond(), 60, 0.1f);
}

}  // namespace
}  // namespace ZurazUdez

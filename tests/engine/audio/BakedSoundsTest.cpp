/*
 * Loads each baked sound and checks its raw samples for loudness, for headroom and for a smooth
 * join from its last sample back to its first, as a loop would play it.
 */
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using BakedSoundsTest = EngineTest;

// How sharply the wave bends at that sample. A click is a bend far sharper than those around it.
int BendAt(const std::vector<int16_t>& samples, int channels, int index) {
    // Steps by whole frames to stay in one channel, and wraps, so index 0 is compared with the end
    // of the clip.
    const auto at = [&](int offset) { return samples[Wrap(index + offset * channels, samples.size())]; };
    return std::abs(at(-1) - 2 * at(0) + at(1));
}

TEST_F(BakedSoundsTest, EverySoundIsAudibleUnclippedAndJoinsItsOwnStartWithoutAClick) {
    int count = 0;
    for (const std::string& path : Resources::AllFiles()) {
        if (!path.ends_with(AudioClip::kExtension)) continue;
        SCOPED_TRACE(path);
        ++count;
        const auto clip = Resources::Load<AudioClip>(path.substr(0, path.size() - AudioClip::kExtension.size()));
        const std::vector<int16_t> samples = ReadWaveSamples(clip->file);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max(-lowest, +highest);
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(2000), testing::Lt(30000)));

        const int channels = clip->info.format.channels;
        int around = 0;
        // Starts two frames from the join, which keeps the bend under test out of its own
        // yardstick.
        for (int i = 2; i < 500; ++i) {
            around =
                std::max({around, BendAt(samples, channels, i * channels), BendAt(samples, channels, -i * channels)});
        }
        EXPECT_LT(BendAt(samples, channels, 0), around * 1.5 + 20);
    }
    // Without this the test would pass if no sound were found.
    EXPECT_GT(count, 200);
}

}  // namespace
}  // namespace Engine

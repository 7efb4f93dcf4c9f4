/*
 * Plays sounds in a running test scene and judges them by the frames that pass before a source
 * falls silent, or by the power left in a recording of the mix. Listen gives the shared mixer a
 * recording device for one second, takes it away and measures the wave file. Powers are compared
 * as ratios, and power goes with the square of amplitude: twice the amplitude gives 4, half gives
 * 0.25.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    struct Levels {
        float left = 0, right = 0, peak = 0;
    };

    AudioSource& SourceOfOneSecond() {
        auto& source = Add<AudioSource>();
        source.clip = Resources::Load<AudioClip>("Items/TrompoLoop");
        return source;
    }

    int FramesUntilSilent(const AudioSource& source) {
        const int64_t start = Time::Frame();
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        return static_cast<int>(Time::Frame() - start);
    }

    // The power in each speaker over the next second.
    Levels Listen() {
        const auto file = dataFolder.Path() / "mix.wav";
        Shared<AudioMixer>().SetDevice(AudioDevice::OpenRecording(file));
        RunSeconds(1);
        Shared<AudioMixer>().SetDevice(nullptr);
        const std::vector<int16_t> samples = ReadWaveSamples(file);
        EXPECT_FALSE(samples.empty());
        Levels levels;
        // Samples alternate left and right, so each speaker owns half of them and the factor 2 /
        // size turns its sum of squares into a mean. A steady 16384 is 0.5 of full scale and gives
        // a power of 0.25.
        for (size_t i = 0; i < samples.size(); ++i) {
            const float sample = samples[i] / 32768.f;
            (i % 2 == 0 ? levels.left : levels.right) += sample * sample * 2 / samples.size();
            levels.peak = std::max(levels.peak, std::abs(sample));
        }
        return levels;
    }
};

TEST_F(AudioSourceTest, PlaybackFollowsRealFramesWithoutADevice) {
    auto& source = SourceOfOneSecond();
    Time::SetScale(0);
    // Frames come at 60 a second. Pitch 2 halves the clip to 30 frames but not the delay, so half
    // a second of waiting brings it back to 60; starting at 0.75 leaves 15.
    const struct {
        float pitch, delay, start;
        int frames;
    } cases[] = {{1, 0, 0, 60}, {2, 0, 0, 30}, {2, 0.5f, 0, 60}, {1, 0, 0.75f, 15}};
    for (const auto& [pitch, delay, start, frames] : cases) {
        source.pitch = pitch;
        source.SetTime(start);
        source.PlayDelayed(delay);
        EXPECT_NEAR(FramesUntilSilent(source), frames, 1);
    }
}

TEST_F(AudioSourceTest, ALoopRunsUntilPausedSwitchedOffOrRobbedOfItsClip) {
    auto& source = SourceOfOneSecond();
    source.loop = true;
    source.Play();
    // Two and a quarter turns of a one-second clip end at 0.25. The half second spent paused must
    // not move that position.
    RunSeconds(2.25f);
    source.Pause();
    RunSeconds(0.5f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 0.001f);

    // A Play on an inactive object is dropped, and activating the object later does not make up
    // for it.
    source.Object().SetActive(false);
    source.Play();
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.clip = nullptr;
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirSource) {
    auto& source = SourceOfOneSecond();
    source.PlayOneShot(source.clip);
    const float one = Listen().left;
    source.PlayOneShot(source.clip);
    source.PlayOneShot(source.clip);
    // Two equal shots in step double the amplitude, hence four times the power.
    EXPECT_NEAR(Listen().left / one, 4, 0.2);

    source.PlayOneShot(source.clip);
    DestroyNow(&source.Object());
    EXPECT_LT(Listen().left, one / 1000);
}

TEST_F(AudioSourceTest, APositionalSoundIsPannedAndFadesWithDistance) {
    // Turned by 90 degrees the listener faces +x, so x is distance ahead and -z lies to its right.
    Add<AudioListener>().Pose().SetEulerAngles({0, 90, 0});
    auto& source = SourceOfOneSecond();
    source.loop = true;
    source.spatialBlend = 1;
    source.Play();
    const auto from = [&](Vec3 position) {
        source.Pose().SetPosition(position);
        return Listen();
    };
    const Levels close = from({10, 0, 0});
    EXPECT_NEAR(close.left / close.right, 1, 0.05);
    EXPECT_NEAR(from({30, 0, 0}).left / close.left, 0.25, 0.02);
    const Levels toTheRight = from({0, 0, -20});
    EXPECT_GT(toTheRight.right, 4 * toTheRight.left);
    EXPECT_LT(from({200, 0, 0}).left, close.left / 1000);

    source.group = std::make_shared<AudioGroup>(AudioGroup{0.5f});
    EXPECT_NEAR(from({10, 0, 0}).left / close.left, 0.25, 0.02);
}

TEST_F(AudioSourceTest, APileOfSoundsIsLimitedAndDoesNotCrowdOutTheImportantOne) {
    auto& pile = Add<AudioSource>();
    for (int i = 0; i < 100; ++i) pile.PlayOneShot(Resources::Load<AudioClip>("Arena/Explosion"));
    Listen();
    std::vector<int16_t> mix = ReadWaveSamples(dataFolder.Path() / "mix.wav");
    EXPECT_LT(std::ranges::count(mix, INT16_MAX), 50);

    pile.Stop();
    for (int i = 0; i < 100; ++i) pile.PlayOneShot(Resources::Load<AudioClip>("Kart/Engine"), 0.002f);
    auto& important = SourceOfOneSecond();
    important.priority = 0;
    important.Play();
    // The first recording spans the whole of the important clip; the second starts after it has
    // ended and hears the pile alone.
    const float withImportant = Listen().left;
    EXPECT_GT(withImportant, 10 * Listen().left);
}

}  // namespace
}  // namespace Engine

/*
 * Shapes sound held as plain vectors of floats, where 1 is full scale. Effects that ring on
 * lengthen the signal, and WrapAround folds such a tail back into a loop. The last steps have an
 * order: Level measures each channel through Loudness, applies one gain to all of them and bends
 * down the peaks, and only then do the samples fit the 16 bits of Interleave. Filter alone carries
 * state from one sample to the next, so each channel needs its own.
 */
#include "synth/Signal.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/math/Scalar.h"

namespace Synth {
namespace {

// 15040 Hz, just short of half the sample rate, where the tangent in Tune would run off to
// infinity.
constexpr float kHighestFilterHertz = kSampleRate * 0.47f;
// Keeps what dies away in silence above the tiny numbers that processors are slow with.
constexpr float kFloor = 1e-15f;

constexpr float kCombSeconds[] = {0.0253f, 0.0290f, 0.0322f, 0.0353f, 0.0397f, 0.0431f};
constexpr float kDiffuserSeconds[] = {0.0126f, 0.0077f, 0.0051f};
constexpr float kCombFeedback = 0.78f;
constexpr float kCombBrightness = 0.6f;
constexpr float kDiffuserFeedback = 0.5f;
constexpr float kReverberationSeconds = 1;

constexpr float kLoudnessWindowSeconds = 0.15f;
constexpr float kLoudnessBassHertz = 130;
constexpr float kPauseShareOfPower = 0.1f;

constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.8f;

// Leaves samples up to 0.5 alone and bends the rest towards 0.8 without a kink: 1.0 is 0.5 over
// the knee and comes out at about 0.78.
float RoundOffPeak(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    constexpr float room = kCeiling - kKnee;
    return std::copysign(kKnee + room * std::tanh(excess / room), sample);
}

}  // namespace

void Filter::Tune(float hertz, float q) {
    tangent = std::tan(Engine::kPi * std::min(hertz, kHighestFilterHertz) / kSampleRate);
    damping = 1 / q;
    scale = 1 / (1 + tangent * (tangent + damping));
}

// Tune may be called between steps, since it leaves the two states alone. Low, band and high
// always add up to the input, give or take rounding.
Filter::Output Filter::Step(float input) {
    const float band = scale * (bandState + tangent * (input + kFloor - lowState));
    const float low = lowState + tangent * band;
    bandState = 2 * band - bandState + kFloor;
    lowState = 2 * low - lowState;
    return {low, band * damping, input - damping * band - low};
}

void Mix(Signal& target, const Signal& source, float gain, size_t start) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void CutBass(Signal& signal, float hertz) {
    signal.resize(signal.size() + SampleCount(2 / hertz));
    Filter filter;
    filter.Tune(hertz, 0.7f);
    for (float& sample : signal) sample = filter.Step(sample).high;
}

void WrapAround(Signal& signal, size_t length) {
    // With a length of 100, samples 100 to 199 and then 200 to 299 land on 0 to 99. The length
    // must be above zero; a shorter signal is filled up with silence.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

Signal Reverberation(const Signal& dry, float size) {
    Signal wet(dry.size() + SampleCount(kReverberationSeconds));
    Signal echoes(wet.size());
    for (const float seconds : kCombSeconds) {
        const size_t delay = SampleCount(seconds * size);
        // Starts one past the delay because the dulling also reads the echo before.
        for (size_t i = delay + 1; i < wet.size(); ++i) {
            // Each echo is a little duller than the one before.
            const float dulled = Engine::LerpUnclamped(echoes[i - delay - 1], echoes[i - delay], kCombBrightness);
            echoes[i] = (i - delay < dry.size() ? dry[i - delay] : 0) + dulled * kCombFeedback + kFloor;
        }
        Mix(wet, echoes, 1.f / std::size(kCombSeconds));
        std::ranges::fill(echoes, 0);
    }
    for (const float seconds : kDiffuserSeconds) {
        const size_t delay = SampleCount(seconds * size);
        for (size_t i = 0; i < wet.size(); ++i) {
            // Needs no clearing between diffusers: whatever is read here was written earlier in
            // the same pass.
            const float delayed = i < delay ? 0 : echoes[i - delay];
            echoes[i] = wet[i] + delayed * kDiffuserFeedback;
            wet[i] = delayed - echoes[i] * kDiffuserFeedback;
        }
    }
    return wet;
}

float Loudness(const Signal& signal) {
    const size_t window = SampleCount(kLoudnessWindowSeconds);
    std::vector<float> powers(signal.size() / window + 1);
    const double follow = 2 * Engine::kPi * kLoudnessBassHertz / kSampleRate;
    double bass = 0;
    for (size_t index = 0; index < powers.size(); ++index) {
        double energy = 0;
        for (size_t i = index * window; i < std::min((index + 1) * window, signal.size()); ++i) {
            const double treble = signal[i] - bass;
            bass = bass * (1 - follow) + (signal[i] + kFloor) * follow;
            energy += treble * treble;
        }
        powers[index] = static_cast<float>(energy / window);
    }
    // Windows more than 10 dB below the loudest count as pauses. The loudest itself stays, so the
    // mean never divides by zero.
    const float pause = std::ranges::max(powers) * kPauseShareOfPower;
    std::erase_if(powers, [pause](float power) { return power < pause; });
    const float mean = std::accumulate(powers.begin(), powers.end(), 0.f) / powers.size();
    return 10 * std::log10(std::max(mean, std::numeric_limits<float>::min()));
}

// One gain for all channels keeps their balance: at -20 and -24 dB the mean is -22, so a target of
// -16 doubles both. Rounding off comes after measuring and can leave loud sound slightly under the
// target.
void Level(Channels& channels, float loudness) {
    float now = 0;
    for (const Signal& channel : channels) now += Loudness(channel) / channels.size();
    const float gain = GainOf(loudness - now);
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = RoundOffPeak(sample * gain);
    }
}

// Needs at least one channel, and none shorter than the first.
std::vector<int16_t> Interleave(const Channels& channels) {
    std::vector<int16_t> samples;
    samples.reserve(channels.size() * channels.front().size());
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) samples.push_back(static_cast<int16_t>(channel[i] * INT16_MAX));
    }
    return samples;
}

}  // namespace Synth

/*
 * Turns one layer into samples. Render makes a Note for each start, scatters its time and pitch,
 * and mixes the results into one signal. A Note goes through its samples in order: every few
 * samples Retune sets the frequency and the filters, then Oscillate makes the raw wave, Shape
 * distorts and filters it, and an envelope fades it. These steps share the note's clock, phase and
 * filter states, so a Note renders once and its samples cannot be computed out of order.
 */
#include "synth/Layer.h"

#include <algorithm>
#include <span>

#include "engine/math/Scalar.h"
#include "synth/Notation.h"

namespace Synth {
namespace {

using Engine::RandomGenerator;

constexpr float kDroneOverlapSeconds = 0.1f;
// Sweeps and wobbles are worked out once in so many samples.
constexpr size_t kControlInterval = 8;

// An overtone of a struck body: its frequency over the fundamental's, its strength, and how fast it dies.
struct Mode {
    float ratio, gain, decay;
};
// The decay counts over the whole note, however long it lasts. A decay of 9 leaves exp(-4.5),
// about 0.011, at the halfway point, and 0 leaves the fading to the envelope.
constexpr Mode kWoodenBar[] = {{1, 1, 0}, {3.98f, 0.45f, 9}, {9.9f, 0.18f, 22}};
constexpr Mode kChime[] = {{1, 1, 0}, {2.005f, 0.35f, 2}, {3.01f, 0.2f, 4}, {5.43f, 0.15f, 8}};
constexpr Mode kPlate[] = {{1, 0.7f, 0},     {1.47f, 0.6f, 1}, {2.09f, 0.6f, 1.5f},
                           {2.56f, 0.5f, 2}, {3.71f, 0.4f, 3}, {5.27f, 0.3f, 5}};

// The whole cycles are dropped while the number is still a double; as a float, the phase would
// grow coarse in a long sound.
float Sine(double cycles) {
    return std::sin(2 * Engine::kPi * static_cast<float>(cycles - std::floor(cycles)));
}

// The jump is rounded over a sample on each side, which keeps high notes from aliasing.
float Saw(double cycles, float cyclesPerSample) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float after = std::max(0.f, 1 - phase / cyclesPerSample);
    const float before = std::max(0.f, 1 - (1 - phase) / cyclesPerSample);
    // Both corrections bring the wave to 0 at the jump: at phase 0 it is -1 + 1, and just before
    // phase 1 it is 1 - 1. More than a sample away from the jump both are 0 and the plain ramp
    // remains.
    return 2 * phase - 1 + after * after - before * before;
}

// One sounding of a layer, from its attack to silence.
class Note {
public:
    Note(const Layer& layer, float pitchFactor, RandomGenerator& random)
        : layer(layer), pitchFactor(pitchFactor), random(random) {}

    Signal Render(float seconds) {
        Signal signal(SampleCount(seconds));
        for (size_t i = 0; i < signal.size(); ++i) {
            time = static_cast<float>(i) / kSampleRate;
            progress = time / seconds;
            // This is also true of the first sample, so the frequency and the filters are set
            // before they are first used.
            if (i % kControlInterval == 0) Retune();
            signal[i] = Shape(Oscillate()) * (layer.length > 0 ? Envelope() : DroneEnvelope(seconds));
            // The phase is summed up sample by sample instead of being worked out from the time,
            // so a change of frequency bends the wave without a jump.
            cycles += cyclesPerSample;
        }
        return signal;
    }

private:
    void Retune() {
        // The depth is in semitones: a depth of 1 swings the frequency between 0.944 and 1.059
        // times its value.
        const float bend = std::exp2(layer.vibrato.depth * Sine(layer.vibrato.hertz * time) / kOctave);
        const float hertz = layer.pitch.At(progress) * pitchFactor * bend;
        cyclesPerSample = hertz / kSampleRate;
        if (layer.low) low.Tune(layer.low.At(progress), layer.q);
        if (layer.band) band.Tune(layer.band.At(progress), layer.q);
        if (layer.high) high.Tune(layer.high.At(progress), layer.q);
        // The brass brightens with its loudness: the cutoff moves between 2 and 7 times the note's
        // frequency, and takes at least 0.04 seconds to open at the start.
        if (layer.wave == Wave::Brass) body.Tune(hertz * (2 + 5 * Envelope() * Engine::Clamp01(time * 25)), 1.2f);
        if (layer.wave == Wave::Voice) {
            // As a singer does, the voice opens up on notes above the vowel's resonance.
            body.Tune(std::max(layer.firstFormant.At(progress), hertz), 4);
            mouth.Tune(layer.secondFormant.At(progress), 7);
        }
    }

    float Oscillate() {
        // The modulation shifts the phase by up to `fmDepth` cycles and fades out over the note: a
        // depth of 0.5 is down to 0.25 halfway. The struck and plucked waves, the noise and the
        // crackle do not use this phase, so it leaves them unchanged.
        const double phase = cycles + layer.fmDepth * (1 - progress) * Sine(cycles * layer.fmRatio);
        switch (layer.wave) {
            case Wave::Sine: return Sine(phase);
            case Wave::Triangle: return std::asin(Sine(phase)) * 2 / Engine::kPi;
            case Wave::Saw: return Saw(phase, cyclesPerSample);
            // Two saws half a cycle apart leave a square between -0.5 and 0.5. Both of its edges
            // are rounded, as they come from the saws' jumps.
            case Wave::Square: return (Saw(phase, cyclesPerSample) - Saw(phase + 0.5, cyclesPerSample)) / 2;
            case Wave::Noise: return random.Float(-2, 2);
            case Wave::Crackle: return Crackle();
            case Wave::Pluck: return Pluck();
            case Wave::Mallet: return Ring(kWoodenBar);
            case Wave::Bell: return Ring(kChime);
            case Wave::Metal: return Ring(kPlate);
            case Wave::Brass:
                // The second saw is 0.4 percent sharp and beats slowly against the first: at 250
                // Hz they drift apart by one cycle a second.
                return body.Step(Saw(phase, cyclesPerSample) + Saw(phase * 1.004, cyclesPerSample) / 2).low;
            case Wave::Voice: return Voice(phase);
        }
        return 0;
    }

    // Tiny bursts of noise at random, as many a second as the pitch says.
    float Crackle() {
        constexpr float kBurstDecay = 0.985f;
        // The loudness of a burst halves in about 46 samples. A new burst replaces the old one and
        // is not added to it.
        burst = random.Chance(cyclesPerSample) ? random.Float(1, 4) : burst * kBurstDecay;
        return burst * random.Float(-1, 1);
    }

    float Pluck() const {
        constexpr int kHarmonics = 10;
        float sum = 0;
        // Higher harmonics start weaker and die sooner: the second has a gain of 0.35 and a decay
        // of 1.6, the tenth 0.07 and 14.4.
        for (int n = 1; n <= kHarmonics; ++n) sum += Partial({1.f * n, 0.7f / n, 1.6f * (n - 1)});
        return sum;
    }

    float Ring(std::span<const Mode> modes) const {
        float sum = 0;
        for (const Mode& mode : modes) sum += Partial(mode);
        return sum;
    }

    float Partial(const Mode& mode) const {
        // An overtone at or above half the sample rate would fold back as a false lower tone, so
        // it is left out.
        if (mode.ratio * cyclesPerSample >= 0.5f) return 0;
        return Sine(cycles * mode.ratio) * mode.gain * std::exp(-mode.decay * progress);
    }

    // One buzzing source with some breath in it feeds both resonances, which together make the
    // vowel. The sine adds back some of the fundamental.
    float Voice(double phase) {
        constexpr float kBreath = 0.12f;
        const float cords = Saw(phase, cyclesPerSample) + random.Float(-kBreath, kBreath);
        return 2 * body.Step(cords).band + 3 * mouth.Step(cords).band + 0.2f * Sine(phase);
    }

    // The distortion comes before the filters, so they also tame the overtones that it adds. An
    // unset filter is skipped and never tuned.
    float Shape(float sample) {
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (layer.low) sample = low.Step(sample).low;
        if (layer.band) sample = band.Step(sample).band * std::sqrt(layer.q);
        if (layer.high) sample = high.Step(sample).high;
        // The tremolo only lowers the level: a depth of 0.4 moves the gain between 1 and 0.6.
        return sample * (1 - layer.tremolo.depth * (1 - Sine(layer.tremolo.hertz * time)) / 2);
    }

    // Rises in a straight line and falls along a cube, reaching zero at the layer's length.
    // Halfway through the decay the gain is 0.125. With no attack the first branch is never taken,
    // so there is no division by zero.
    float Envelope() const {
        if (time < layer.attack) return time / layer.attack;
        const float left = 1 - Engine::InverseLerp(layer.attack + layer.hold, layer.length, time);
        return left * left * left;
    }

    // Fades in and out so that the end, laid over the beginning, adds up to an even level.
    float DroneEnvelope(float seconds) const {
        const float share = Engine::Clamp01(std::min(time, seconds - time) / kDroneOverlapSeconds);
        // Two stretches of the same tone add up by amplitude, so shares of 0.5 and 0.5 make 1.
        // Stretches of noise are unrelated and add up by power, so there each share is its square
        // root, 0.707 in the middle.
        return layer.wave == Wave::Noise || layer.wave == Wave::Crackle ? std::sqrt(share) : share;
    }

    const Layer& layer;
    const float pitchFactor;
    RandomGenerator& random;
    float time = 0, progress = 0, cyclesPerSample = 0, burst = 0;
    double cycles = 0;
    Filter low, band, high, body, mouth;
};

}  // namespace

// Moves between neighbours by equal ratios, as the ear hears pitch: from 100 to 400 Hz the middle
// is 200, not 250. The sweep must not be empty, and its frequencies must be above zero. A single
// frequency holds throughout.
float Sweep::At(float progress) const {
    const float place = progress * (hertz.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= hertz.size()) return hertz.back();
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - index);
}

Signal Render(const Layer& layer, float loopSeconds, RandomGenerator& random) {
    // A drone runs past the loop by the overlap, and that end is later laid over the beginning.
    const float seconds = layer.length > 0 ? layer.length : loopSeconds + kDroneOverlapSeconds;
    Signal signal;
    for (const Layer::Start& start : layer.starts) {
        const float detune = std::exp2(random.Float(-1, 1) * layer.scatterSemitones / kOctave);
        // Scatter only ever delays a start, so the position cannot fall before the layer's own.
        // The detuning goes both ways.
        const size_t at = SampleCount(start.seconds + random.Float(0, layer.scatterSeconds));
        Mix(signal, Note(layer, start.pitchFactor * detune, random).Render(seconds), layer.gain * start.gain, at);
    }
    return signal;
}

}  // namespace Synth

// One channel of sound being made, and what both effects and music do to it: filter, mix, measure and level.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 32000;
// Below this a sound only uses up headroom.
inline constexpr float kRumbleHertz = 30;

using Signal = std::vector<float>;
using Channels = std::vector<Signal>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// A resonant two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float q);
    Output Step(float input);

private:
    float damping = 1, tangent = 0, scale = 1;
    float bandState = 0, lowState = 0;
};

// Adds `source` from sample `start` on; `target` grows to hold it.
void Mix(Signal& target, const Signal& source, float gain = 1, size_t start = 0);
// The sound grows by the time that the filter takes to settle.
void CutBass(Signal& signal, float hertz);
// Makes a seamless loop of that length: whatever rings on past the end is heard over the beginning.
void WrapAround(Signal& signal, size_t length);
// The reverberation alone. Rooms of a slightly different `size` (about 1) make a wide left and right.
Signal Reverberation(const Signal& dry, float size);

// In decibels below full scale, roughly as the ear has it: without the deep bass, and without the pauses.
float Loudness(const Signal& signal);
// Brings the sound to that loudness, rounding off any peaks that would clip.
void Level(Channels& channels, float loudness);
std::vector<int16_t> Interleave(const Channels& channels);

}  // namespace Synth

// One strand of a sound effect: a wave with its pitch, envelope and filters, sounded once or in a sequence.
// docs/audio.md describes the fields.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Random.h"
#include "synth/Signal.h"

namespace Synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle, Pluck, Mallet, Bell, Metal, Brass, Voice };

// Frequencies that are passed through, at even intervals, in the course of a note.
struct Sweep {
    std::vector<float> hertz;

    explicit operator bool() const { return !hertz.empty(); }
    float At(float progress) const;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

struct Layer {
    static Layer Read(const Engine::Node& node);

    Wave wave = Wave::Sine;
    float gain = 1;

    // A layer sounds once at each start; a chord is several starts at the same time.
    struct Start {
        float seconds;
        float pitchFactor;
        float gain;
    };
    std::vector<Start> starts;
    // Each start is moved by up to this many seconds and semitones.
    float scatterSeconds = 0;
    float scatterSemitones = 0;

    // In seconds. A layer of no length drones through the whole of a loop.
    float length = 0;
    float attack = 0;
    float hold = 0;

    Sweep pitch, low, band, high;
    float q = 0;
    Wobble vibrato, tremolo;
    float fmRatio = 0;
    float fmDepth = 0;
    float drive = 0;
    Sweep firstFormant, secondFormant;
};

// `loopSeconds` is 0 for a sound that plays once.
Signal Render(const Layer& layer, float loopSeconds, Engine::RandomGenerator& random);

}  // namespace Synth

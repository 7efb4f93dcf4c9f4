// Notes, chords and keys as they are written in recipes and scores. Pitches are MIDI numbers: c4 is 60.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"

namespace Synth {

inline constexpr int kOctave = 12;

std::vector<std::string_view> Words(std::string_view text);

// "c4", "f#5", "bb2".
std::optional<int> ParsePitch(std::string_view word);
float HertzOf(int pitch);

// A chord or a scale: pitch classes as semitones above a root.
struct PitchSet {
    int root = 0;
    std::vector<int> steps;

    bool Has(int pitch) const;
};

// "C", "F#m", "Bb7", "Dm7", "Gmaj7", "A6", "Bdim", "Esus".
std::optional<PitchSet> ParseChord(std::string_view word);
// "C", "F#m".
std::optional<PitchSet> ParseKey(std::string_view word);

// The second voice under a melody's note: a third below where the harmony allows it.
int SecondVoice(int pitch, const PitchSet& chord, const PitchSet& key);

inline float NumberOr(const Engine::Node& node, float fallback) {
    return node ? node.Float() : fallback;
}

template <class E>
E ReadEnum(const Engine::Node& node) {
    const auto value = Engine::ParseEnum<E>(node.Text());
    if (!value) node.Fail("unknown name '" + node.Text() + "'");
    return *value;
}

}  // namespace Synth

/*
 * Translates written notes, chords and keys into semitone numbers, and finds a harmony below a
 * melody. Notes, chords and keys share one parser for the letter and its accidental; what is left
 * of the word is then an octave or the name of a kind. Notes are written in lower case, chords and
 * keys in upper case, so one is never taken for the other. Words that do not parse give an empty
 * optional, and the caller reports the error.
 */
#include "synth/Notation.h"

#include <algorithm>
#include <map>

#include "engine/core/Strings.h"
#include "engine/math/Scalar.h"

namespace Synth {
namespace {

using Kinds = std::map<std::string_view, std::vector<int>>;

// Takes a letter and its sharp or flat off the front of the word. `letters` spells the octave, a character a semitone.
std::optional<int> TakePitchClass(std::string_view& word, std::string_view letters) {
    const size_t letter = word.empty() ? letters.npos : letters.find(word.front());
    if (letter == letters.npos) return std::nullopt;
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

std::optional<PitchSet> ParsePitchSet(std::string_view word, const Kinds& kinds) {
    // This shortens the word, so it must come before the kind is looked up: "Bb7" gives the root
    // 10 and leaves "7".
    const auto root = TakePitchClass(word, "C D EF G A B");
    const auto kind = kinds.find(word);
    if (!root || kind == kinds.end()) return std::nullopt;
    return PitchSet{*root, kind->second};
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    auto words = Engine::Split(Engine::Trim(text), ' ');
    std::erase(words, "");
    return words;
}

std::optional<int> ParsePitch(std::string_view word) {
    const auto pitchClass = TakePitchClass(word, "c d ef g a b");
    const auto octave = Engine::ParseNumber<uint8_t>(word);
    // The octave is exactly one digit. For "bb2" the result is (2 + 1) * 12 + 10 = 46.
    if (!pitchClass || !octave || word.size() != 1) return std::nullopt;
    return (*octave + 1) * kOctave + *pitchClass;
}

// Twelve steps double the frequency: 69 is 440 Hz, 57 is 220 and 60 about 261.6.
float HertzOf(int pitch) {
    constexpr int kConcertPitch = 69;
    constexpr float kConcertHertz = 440;
    return kConcertHertz * std::exp2(static_cast<float>(pitch - kConcertPitch) / kOctave);
}

bool PitchSet::Has(int pitch) const {
    // Wrapping makes the octave irrelevant: 62 over a root of 7 is 55 semitones up, which wraps to
    // 7, the fifth.
    return std::ranges::count(steps, Engine::Wrap(pitch - root, kOctave)) > 0;
}

std::optional<PitchSet> ParseChord(std::string_view word) {
    static const Kinds kinds{{"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
                             {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}},   {"sus", {0, 5, 7}}};
    return ParsePitchSet(word, kinds);
}

std::optional<PitchSet> ParseKey(std::string_view word) {
    static const Kinds kinds{{"", {0, 2, 4, 5, 7, 9, 11}}, {"m", {0, 2, 3, 5, 7, 8, 10}}};
    return ParsePitchSet(word, kinds);
}

// A third is taken if its lower note belongs to the chord; a wider interval needs both notes in
// it. Under c4 in a C chord neither third fits, so the sixth gives 52, an e. A passing d4 finds
// nothing in that chord and falls back on a third from the key, 59 in C major.
int SecondVoice(int pitch, const PitchSet& chord, const PitchSet& key) {
    constexpr int kMinorThird = 3, kMajorThird = 4;
    // The thirds first, then the sixths, then the fourth.
    for (const int below : {kMinorThird, kMajorThird, 8, 9, 5}) {
        if (chord.Has(pitch - below) && (below <= kMajorThird || chord.Has(pitch))) return pitch - below;
    }
    return pitch - (key.Has(pitch - kMinorThird) ? kMinorThird : kMajorThird);
}

}  // namespace Synth

/*
 * Turns a written score into timed notes for each player. Lines of text are split into steps
 * measured in bars, and the Arranger goes through the form section by section, turning each step
 * into pitches, seconds and velocities. The chord line comes first in each section, because it
 * sets the section's length and the other lines take their harmony from it. The score's running
 * length doubles as the start of the current section, so it moves on only after all players have
 * been written out. Errors are reported at the node they come from.
 */
#include "synth/Score.h"

#include <algorithm>
#include <span>

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "synth/Instruments.h"
#include "synth/Notation.h"

namespace Synth {
namespace {

using Engine::Node;
using Bar = std::vector<std::string_view>;

constexpr int kAccent = 116, kPlain = 92, kSoft = 66;
constexpr int kDownbeatLift = 8;
constexpr int kVelocityScatter = 5;
constexpr float kUsualGate = 0.9f;
constexpr int kMiddleC = 60;

// A slice of time, in bars from the start of its section, and what is written there.
struct Step {
    double start, length;
    std::string_view word;
};

std::vector<Bar> ReadBars(const Node& line) {
    std::vector<Bar> bars;
    for (const auto text : Engine::Split(line.Text(), '|')) {
        Bar bar = Words(text);
        if (bar.empty()) line.Fail("an empty bar");
        // "%" stands for the bar before it, and several in a row repeat the same bar. In the first
        // bar it has nothing to repeat and stays an ordinary word.
        bars.push_back(bar == Bar{"%"} && !bars.empty() ? bars.back() : bar);
    }
    return bars;
}

// Repeats the line to fill `barCount` bars. Held notes come out as one step.
std::vector<Step> ReadSteps(const Node& line, size_t barCount) {
    const std::vector<Bar> bars = ReadBars(line);
    // A line may be shorter than its section, but must fit a whole number of times: two bars fill
    // eight, three do not.
    if (barCount % bars.size() != 0) line.Fail(fmt::format("{} bars do not fit into {}", bars.size(), barCount));
    std::vector<Step> steps;
    for (size_t index = 0; index < barCount; ++index) {
        const Bar& bar = bars[index % bars.size()];
        for (size_t slot = 0; slot < bar.size(); ++slot) {
            const auto words = Engine::Split(bar[slot], ',');
            // Slots share the bar evenly, and words joined by commas share their slot. In "c4
            // d4,e4 - g4" a slot is 0.25 bars, so d4 starts at 0.25 and e4 at 0.375, each 0.125
            // long. The hold then stretches e4 to 0.375.
            const double length = 1.0 / (bar.size() * words.size());
            for (size_t i = 0; i < words.size(); ++i) {
                // A hold also reaches across bar lines and repeats of the line, as it lengthens
                // whatever step came last.
                if (words[i] == "-" && !steps.empty()) {
                    steps.back().length += length;
                } else {
                    steps.push_back({index + (slot * words.size() + i) * length, length, words[i]});
                }
            }
        }
    }
    // Rests go only now, so that a hold after a rest lengthens the rest and not the note before
    // it.
    std::erase_if(steps, [](const Step& step) { return step.word == "."; });
    return steps;
}

// The first pitch of that class from `lowest` up.
int PlaceAbove(int pitchClass, int lowest) {
    // The result is within the octave that starts at `lowest`: class 7 from 60 gives 67, and class
    // 0 gives 60 itself.
    return lowest + Engine::Wrap(pitchClass - lowest, kOctave);
}

// Nothing when the word is no note.
std::vector<int> PitchesOf(std::string_view word, const PitchSet& chord, int lowest) {
    if (const auto pitch = ParsePitch(word)) return {*pitch};
    std::vector<int> pitches;
    if (word == "x" || word == "X" || word == "o") {
        // Each note of the chord is placed by itself, so the chord stays within one octave: G from
        // 60 is 62, 67, 71. Sorting makes a strum run from low to high.
        for (const int step : chord.steps) pitches.push_back(PlaceAbove(chord.root + step, lowest));
        std::ranges::sort(pitches);
        return pitches;
    }
    // Relies on every chord having at least three steps. The degrees follow the chord, so "3" is 4
    // semitones in a major chord and 3 in a minor one. "-5" may go below `lowest`.
    const int root = PlaceAbove(chord.root, lowest), third = chord.steps[1], fifth = chord.steps[2];
    const std::pair<std::string_view, int> degrees[] = {
        {"-5", fifth - kOctave}, {"1", 0}, {"3", third}, {"5", fifth}, {"8", kOctave}, {"10", third + kOctave}};
    for (const auto& [name, step] : degrees) {
        if (word == name) pitches.push_back(root + step);
    }
    return pitches;
}

bool Names(const Node& list, std::string_view name) {
    return list && std::ranges::count(Words(list.Text()), name) > 0;
}

// Writes out the players' notes, one entry of the form after another.
class Arranger {
public:
    explicit Arranger(const Node& file)
        : file(file),
          beats(NumberOr(file["beats"], 4)),
          barSeconds(beats * 60.0 / file.Required("tempo").Float()),
          swing(NumberOr(file["swing"], 0.5f)) {
        const auto parsed = ParseKey(file.Required("key").Text());
        if (!parsed) file["key"].Fail("no such key");
        key = *parsed;
        score.loops = !file["loops"] || file["loops"].Bool();
        for (const auto& [name, node] : file.Required("players").Members()) AddPlayer(name, node);
    }

    // Moves the score out, so an Arranger can be used only once.
    Score Arrange() && {
        for (const Node& entry : file.Required("form").Items()) Play(entry);
        for (const Player& player : score.players) {
            if (player.notes.empty()) file["players"][player.name].Fail(player.name + " never plays");
        }
        return std::move(score);
    }

private:
    void AddPlayer(const std::string& name, const Node& node) {
        node.AllowOnly({"instrument", "drum", "level", "pan", "plays", "from", "octave", "gate", "strum", "roll"});
        const bool isDrum = node.Has("drum");
        score.players.push_back(
            {.name = name,
             .isDrum = isDrum,
             .program = isDrum ? 0 : static_cast<int>(ReadEnum<Instrument>(node.Required("instrument"))),
             .level = NumberOr(node["level"], 0),
             .pan = NumberOr(node["pan"], 0)});
    }

    void Play(const Node& entry) {
        entry.AllowOnly({"section", "lead", "second", "without"});
        const Node& section = file.Required("sections").Required(entry.Required("section").Text());
        CheckNames(entry, section);
        barCount = ReadBars(section.Required("chords")).size();
        // The chord steps hold views into this node's text, so it is kept as a member for as long
        // as they are.
        chordLine = section["chords"];
        chords = ReadSteps(chordLine, barCount);

        for (Player& player : score.players) {
            const Node& own = section.Has(player.name) ? section[player.name] : file["players"][player.name]["plays"];
            const bool isSecond = Names(entry["second"], player.name);
            // The melody takes the place of the player's own line, and that line comes from the
            // section before the player's usual one. Being listed under `without` overrides all of
            // these, and a player with no line is silent for the section.
            const Node& line = isSecond || Names(entry["lead"], player.name) ? section.Required("melody") : own;
            if (!line || Names(entry["without"], player.name)) continue;
            for (const Step& step : ReadSteps(line, barCount)) Sound(player, step, line, isSecond);
        }
        score.seconds += barCount * barSeconds;
    }

    // Without this check a misspelt player would be silent instead of causing an error.
    void CheckNames(const Node& entry, const Node& section) const {
        for (const auto& [role, names] : entry.Members()) {
            if (role == "section") continue;
            for (const auto name : Words(names.Text())) {
                if (!file["players"].Has(name)) names.Fail(fmt::format("no player '{}'", name));
            }
        }
        for (const auto& [name, line] : section.Members()) {
            if (name != "chords" && name != "melody" && !file["players"].Has(name))
                line.Fail("no player '" + name + "'");
        }
    }

    PitchSet ChordAt(double bars) const {
        constexpr double kRounding = 1e-6;
        // Finds the last chord that starts at or before this point; the search relies on the steps
        // being in order of time. The small margin is for starts that are sums of fractions and
        // may fall just short of the chord's. A rest in the chord line leaves the chord before it
        // in force.
        const auto next = std::ranges::upper_bound(chords, bars + kRounding, {}, &Step::start);
        const auto chord = next == chords.begin() ? std::nullopt : ParseChord(std::prev(next)->word);
        if (!chord) chordLine.Fail(fmt::format("no known chord in bar {}", static_cast<int>(bars) + 1));
        return *chord;
    }

    // Swing gives the first half of each beat that share of its time.
    double SecondsAt(double bars) const {
        const double beat = std::floor(bars * beats), rest = bars * beats - beat;
        const double swung = rest < 0.5 ? rest * 2 * swing : 1 - (1 - rest) * 2 * (1 - swing);
        return score.seconds + (beat + swung) / beats * barSeconds;
    }

    void Sound(Player& player, const Step& step, const Node& line, bool isSecond) {
        const Node& style = file["players"][player.name];
        const PitchSet chord = ChordAt(step.start);
        const auto lowest = style["from"] ? ParsePitch(style["from"].Text()) : kMiddleC;
        if (!lowest) style["from"].Fail("no such note");
        std::vector<int> pitches = PitchesOf(step.word, chord, *lowest);
        if (pitches.empty()) line.Fail(fmt::format("'{}' is no note", step.word));
        // For a drum the word only says when and how hard to strike, but it must still be a valid
        // note. A chord becomes a single stroke.
        if (player.isDrum) pitches = {static_cast<int>(ReadEnum<Drum>(style["drum"]))};

        int velocity = step.word == "X" ? kAccent : step.word == "o" ? kSoft : kPlain;
        // The comparison can be exact because the first step of a bar starts at its index plus
        // zero.
        if (step.start == std::floor(step.start)) velocity += kDownbeatLift;
        // An accent on a downbeat is already at 124, so the scatter could take it past 127, the
        // highest velocity in MIDI.
        velocity = std::min(velocity + random.Int(-kVelocityScatter, kVelocityScatter + 1), INT8_MAX);

        double start = SecondsAt(step.start);
        // Both ends go through the swing, so a note lasts exactly until the next step begins.
        const double length = SecondsAt(step.start + step.length) - start;
        const int shift = style["octave"] ? style["octave"].Int() * kOctave : 0;
        for (const int pitch : pitches) {
            // The octave shift comes after the second voice has been found. Without a strum the
            // notes of a chord start together; with one, each begins a little later than the one
            // below.
            const ScoreNote note{start, length, (isSecond ? SecondVoice(pitch, chord, key) : pitch) + shift, velocity};
            Strike(player, note, style);
            start += NumberOr(style["strum"], 0);
        }
    }

    // A player who rolls keeps a long note alive with soft, quick strokes.
    void Strike(Player& player, ScoreNote note, const Node& style) const {
        const double stroke = barSeconds / beats / 4;
        const bool rolls = style["roll"] && style["roll"].Bool() && note.length > 5 * stroke;
        const int strokes = rolls ? static_cast<int>(std::lround(note.length / stroke)) - 1 : 1;
        note.length = (rolls ? stroke : note.length) * NumberOr(style["gate"], kUsualGate);
        for (int i = 0; i < strokes; ++i) {
            player.notes.push_back(note);
            note.start += stroke;
            note.velocity = kSoft;
        }
    }

    const Node& file;
    // Members are initialized in the order they are declared, and `barSeconds` is worked out from
    // `beats`, so `beats` must stay in front.
    const double beats, barSeconds, swing;
    PitchSet key;
    Score score;
    Engine::RandomGenerator random;

    // Of the section being played.
    size_t barCount = 0;
    Node chordLine;
    std::vector<Step> chords;
};

}  // namespace

Score Score::Read(const Node& file) {
    file.AllowOnly({"key", "tempo", "beats", "swing", "loops", "players", "sections", "form"});
    return Arranger(file).Arrange();
}

}  // namespace Synth

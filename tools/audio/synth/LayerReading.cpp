/*
 * Reads a layer from its node and rejects what the renderer could not work with. Small readers
 * handle the frequencies, sweeps, pairs, starts and vowels, and Layer::Read puts their results
 * together and then checks the whole. Frequencies may be written as notes or numbers wherever they
 * appear. Absent fields get defaults that leave their effect neutral or unset.
 */
#include <map>

#include "engine/core/Strings.h"
#include "synth/Layer.h"
#include "synth/Notation.h"

namespace Synth {
namespace {

using Engine::Node;

// A start at full strength would be heard as a click, so even a layer without an attack rises over
// 3 milliseconds.
constexpr float kClicklessAttack = 0.003f;
constexpr float kPlainQ = 0.8f;

// A note is tried first, so "a4" and "440" mean the same. Zero and negative numbers are refused
// because a sweep divides one frequency by another.
float ReadHertz(std::string_view word, const Node& node) {
    if (const auto pitch = ParsePitch(word)) return HertzOf(*pitch);
    const auto hertz = Engine::ParseNumber<float>(word);
    if (!hertz || *hertz <= 0) node.Fail(fmt::format("'{}' is neither a note nor a frequency", word));
    return *hertz;
}

// An absent node gives an empty sweep, which tests false and means that the filter or pitch is not
// set.
Sweep ReadSweep(const Node& node) {
    Sweep sweep;
    if (!node) return sweep;
    for (const auto word : Words(node.Text())) sweep.hertz.push_back(ReadHertz(word, node));
    return sweep;
}

// Without the node both values keep the defaults they already have.
void ReadPair(const Node& node, float& first, float& second) {
    if (!node) return;
    if (node.Items().size() != 2) node.Fail("two numbers are needed");
    first = node.Items()[0].Float();
    second = node.Items()[1].Float();
}

std::vector<Layer::Start> ReadStarts(const Node& node) {
    const float step = NumberOr(node["step"], 0);
    const float falloff = NumberOr(node["falloff"], 1);
    // The words may be notes or plain factors, and they multiply the layer's pitch: a pitch of 200
    // with notes "1 1.5" sounds at 200 and 300 Hz. The default of "1" sounds the pitch as it is.
    const auto notes = node["notes"] ? Words(node["notes"].Text()) : std::vector<std::string_view>{"1"};
    const size_t count = notes.size() * (node["repeat"] ? node["repeat"].Int() : 1);

    std::vector<Layer::Start> starts;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view chord = notes[i % notes.size()];
        // A rest still uses up its step. With a step of 0.1 and a falloff of 0.5, the notes "c4 .
        // e4+g4" put c4 at 0 with full gain, and e4 and g4 both at 0.2 seconds with a gain of
        // 0.25.
        if (chord == ".") continue;
        for (const auto note : Engine::Split(chord, '+')) {
            starts.push_back({NumberOr(node["at"], 0) + step * i, ReadHertz(note, node), std::pow(falloff, 1.f * i)});
        }
    }
    return starts;
}

// Each letter adds a point to both formant sweeps, so "ai" glides from one vowel to the other
// during the note. The throat scales the resonances but not the pitch: at 1.2, the first one of
// "a" moves from 850 to 1020 Hz.
void ReadVowels(const Node& node, float throat, Layer& layer) {
    static const std::map<char, std::pair<float, float>> formants{
        {'a', {850, 1350}}, {'e', {520, 2100}}, {'i', {330, 2600}}, {'o', {520, 920}}, {'u', {350, 760}}};
    for (const char vowel : node.Text()) {
        if (!formants.contains(vowel)) node.Fail("the vowels are a, e, i, o and u");
        layer.firstFormant.hertz.push_back(formants.at(vowel).first * throat);
        layer.secondFormant.hertz.push_back(formants.at(vowel).second * throat);
    }
}

}  // namespace

Layer Layer::Read(const Node& node) {
    // A misspelt field is an error here; otherwise its default would quietly take its place.
    node.AllowOnly({"wave",    "gain",    "at",   "notes", "step",   "repeat", "falloff", "scatter",
                    "length",  "attack",  "hold", "pitch", "low",    "band",   "high",    "q",
                    "vibrato", "tremolo", "fm",   "drive", "vowels", "throat"});
    Layer layer{.wave = ReadEnum<Wave>(node.Required("wave")),
                .gain = NumberOr(node["gain"], 1),
                .starts = ReadStarts(node),
                .length = NumberOr(node["length"], 0),
                .attack = NumberOr(node["attack"], kClicklessAttack),
                .hold = NumberOr(node["hold"], 0),
                .pitch = ReadSweep(node["pitch"]),
                .low = ReadSweep(node["low"]),
                .band = ReadSweep(node["band"]),
                .high = ReadSweep(node["high"]),
                .q = NumberOr(node["q"], kPlainQ),
                .drive = NumberOr(node["drive"], 0)};
    ReadPair(node["scatter"], layer.scatterSeconds, layer.scatterSemitones);
    ReadPair(node["vibrato"], layer.vibrato.hertz, layer.vibrato.depth);
    ReadPair(node["tremolo"], layer.tremolo.hertz, layer.tremolo.depth);
    ReadPair(node["fm"], layer.fmRatio, layer.fmDepth);
    if (layer.wave == Wave::Voice) ReadVowels(node.Required("vowels"), NumberOr(node["throat"], 1), layer);

    // Noise is let through because its wave does not depend on a frequency.
    if (!layer.pitch && !node["notes"] && layer.wave != Wave::Noise) node.Fail("the layer needs a pitch or notes");
    // With a pitch of 1, the factors of the starts are themselves the frequencies in hertz. This
    // must follow the check above, which needs to see whether a pitch was written.
    if (!layer.pitch) layer.pitch.hertz = {1};
    // The envelope needs some time between the end of the hold and the end of the note. Drones
    // have no length and use another envelope, so they are exempt.
    if (layer.length > 0 && layer.attack + layer.hold >= layer.length) node.Fail("no time is left for the decay");
    return layer;
}

}  // namespace Synth

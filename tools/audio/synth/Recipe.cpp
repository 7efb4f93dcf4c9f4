/*
 * Renders each recipe to a mono effect, once for each speaker if the file has any. A speaker first
 * changes the layers' fields, then the layers are rendered and mixed, and echo, room and levelling
 * are applied to the sum. The order matters: the tails must exist before a loop is wrapped, and
 * the level must be set before silence is measured. A loop is never trimmed, since that would
 * change its length.
 */
#include "synth/Recipe.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "synth/Layer.h"
#include "synth/Notation.h"

namespace Synth {
namespace {

using Engine::Node;

constexpr float kEffectLoudness = -16;
// Ends the series of echoes and also marks where the silent tail of an effect begins.
constexpr float kInaudible = 0.002f;
constexpr float kClosingFadeSeconds = 0.01f;

// The speaker's `timbre` replaces the layer's own fields; its `pitch` and `pace` scale them.
Layer ReadLayer(const Node& node, const Node& speaker) {
    // The two sets of fields are merged before reading, so a timbre passes through the same checks
    // and defaults as a recipe's own fields.
    const Node& timbre = speaker["timbre"];
    std::vector<Node::Member> fields(timbre.Members().begin(), timbre.Members().end());
    for (const Node::Member& field : node.Members()) {
        if (!timbre.Has(field.key)) fields.push_back(field);
    }
    Layer layer = Layer::Read(Node::Map(std::move(fields), node));

    const float pace = NumberOr(speaker["pace"], 1);
    // A pace of 2 halves the length, attack and hold alike, so the rule that some time is left for
    // the decay still holds. Scatter and echo times are not scaled.
    for (float* seconds : {&layer.length, &layer.attack, &layer.hold}) *seconds /= pace;
    for (Layer::Start& start : layer.starts) {
        start.seconds /= pace;
        // In semitones: 12 doubles the frequency. Filters and formants stay where they are.
        start.pitchFactor *= std::exp2(NumberOr(speaker["pitch"], 0) / kOctave);
    }
    return layer;
}

void AddEcho(Signal& signal, const Node& echo) {
    echo.AllowOnly({"after", "gain"});
    const float feedback = echo.Required("gain").Float();
    // With a gain of 1 or more the loop below would never reach its end.
    if (feedback >= 1) echo.Fail("an echo must die away");
    // The echoes repeat this copy; taken from the growing signal, they would echo each other too.
    const Signal dry = signal;
    const size_t delay = SampleCount(echo.Required("after").Float());
    size_t start = delay;
    // A gain of 0.5 makes eight echoes, the last at 0.0039; the ninth would be under the limit.
    for (float gain = feedback; gain > kInaudible; gain *= feedback, start += delay) Mix(signal, dry, gain, start);
}

// The fade counts back from the end, so the last sample becomes exactly 0. A signal that is silent
// throughout ends up empty, and the fade does nothing.
void TrimTail(Signal& signal) {
    while (!signal.empty() && std::abs(signal.back()) < kInaudible) signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(kClosingFadeSeconds));
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

Channels RenderRecipe(const Node& recipe, const Node& speaker) {
    recipe.AllowOnly({"layers", "level", "loop", "echo", "room"});
    const float loopSeconds = NumberOr(recipe["loop"], 0);
    // The layers draw from one generator in turn, so a layer added in front changes the scatter
    // and noise of those after it.
    Engine::RandomGenerator random;
    Channels sound(1);
    Signal& signal = sound.front();
    for (const Node& node : recipe.Required("layers").Items()) {
        const Layer layer = ReadLayer(node, speaker);
        // Only a loop gives a layer without a length something to last for.
        if (layer.length <= 0 && loopSeconds <= 0) node.Fail("the layer needs a length");
        Mix(signal, Render(layer, loopSeconds, random));
    }
    if (recipe["echo"]) AddEcho(signal, recipe["echo"]);
    if (recipe["room"]) Mix(signal, Reverberation(signal, 1), recipe["room"].Float());
    CutBass(signal, kRumbleHertz);
    if (loopSeconds > 0) WrapAround(signal, SampleCount(loopSeconds));
    Level(sound, kEffectLoudness + NumberOr(recipe["level"], 0));
    if (loopSeconds <= 0) TrimTail(signal);
    return sound;
}

}  // namespace

std::vector<Effect> RenderRecipes(const Node& file) {
    file.AllowOnly({"sounds", "speakers"});
    std::vector<Effect> effects;
    for (const auto& [name, recipe] : file.Required("sounds").Members()) {
        // An empty speaker changes nothing. The loop below then has no members to go through.
        if (!file["speakers"]) effects.push_back({name, RenderRecipe(recipe, {})});
        for (const auto& [speakerName, speaker] : file["speakers"].Members()) {
            speaker.AllowOnly({"pitch", "pace", "timbre"});
            effects.push_back({speakerName + "/" + name, RenderRecipe(recipe, speaker)});
        }
    }
    return effects;
}

}  // namespace Synth

/*
 * Turns a written animator into tables that refer to one another by index. The readers fill the
 * parameters and states from maps of name to value, while the transitions stay a raw node until
 * Link runs after the load and looks up what they name. A name that matches nothing throws
 * ContentError, so after Link each stored index is a real place in its list, or -1 for a layer's
 * empty parameter name. The indexes count from the order of reading, so neither list may be
 * reordered afterwards.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

namespace {

// The first match wins, so of two entries with the same name the later one can't be reached by
// name.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const Named& each) { return each.name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Named>
int Require(const std::vector<Named>& list, std::string_view name) {
    const int index = IndexOf(list, name);
    if (index < 0) throw ContentError(fmt::format("the animator has no state or parameter '{}'", name));
    return index;
}

// Lets "from: Run" and "from: [Run, Jump]" be read by the same loop. The span for a scalar points
// at the node itself, so it is valid only as long as that node.
std::span<const Node> OneOrMany(const Node& node) {
    return node.IsScalar() ? std::span(&node, 1) : node.Items();
}

const Registered<AnimatorController> registered;

}  // namespace

void AnimatorController::State::Describe(Schema<State>& schema) {
    schema.Inherit<AnimationClip>().Field("fade", &State::fade).Field("next", &State::next);
}

void AnimatorController::Layer::Describe(Schema<Layer>& schema) {
    schema.Inherit<AnimationClip>().Field("by", &Layer::by).Field("weight", &Layer::weight);
    schema.Field("except", &Layer::except);
}

bool AnimatorController::Condition::Holds(float value) const {
    if (test == Test::Above) return value > threshold;
    if (test == Test::Below) return value < threshold;
    // Serves both remaining tests. With value 2 and threshold 0 the left side is false, so Equal
    // gives false and Unequal gives true. The comparison is exact, without a tolerance.
    return (value == threshold) == (test == Test::Equal);
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Shorthand("parameters", &AnimatorController::ReadParameters);
    schema.Shorthand("states", &AnimatorController::ReadStates);
    // The transitions are kept as written because they name both states and parameters, which may
    // not have been read yet at this point.
    schema.Field("transitions", &AnimatorController::writtenTransitions).Field("layers", &AnimatorController::layers);
    schema.Field("cosmetic", &AnimatorController::cosmetic).AfterLoad(&AnimatorController::Link);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

void AnimatorController::ReadParameters(const Node& kinds) {
    for (const auto& [name, kind] : kinds.Members()) parameters.push_back({name, ReadValue<ParameterKind>(kind)});
}

void AnimatorController::ReadStates(const Node& namedStates) {
    // The key is assigned after the state's own fields are read, so it replaces whatever name they
    // may have left.
    for (const auto& [name, state] : namedStates.Members()) states.emplace_back(ReadValue<State>(state)).name = name;
}

// "name", "not name", or "name > 0.5" with >, <, == or !=.
AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    using enum Condition::Test;
    // Signs need spaces around them: "speed>0.5" is a single word, and would be looked up as a
    // parameter of that name.
    const std::vector<std::string_view> words = Split(node.Text(), ' ');
    // A bare name holds for any value but 0, and "not name" for 0 alone, so both work for numbers
    // as well as for switches.
    if (words.size() == 1) return {Require(parameters, words[0]), Unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {Require(parameters, words[1]), Equal, 0};
    // Empty unless there are exactly three words and the last is a number. The loop tests it
    // first, so words[1] is never read from a shorter list.
    const std::optional<float> threshold = words.size() == 3 ? ParseNumber<float>(words[2]) : std::nullopt;
    for (const auto& [sign, test] : {std::pair(">", Above), {"<", Below}, {"==", Equal}, {"!=", Unequal}}) {
        if (threshold && words[1] == sign) return {Require(parameters, words[0]), test, *threshold};
    }
    node.Fail("expected 'name', 'not name' or 'name > number'");
}

// Needs the parameters and states to be complete. It appends to transitions and layerLinks, so a
// second run on the same object would double them.
void AnimatorController::Link() {
    if (states.empty()) throw ContentError("an animator needs a state");
    // Only checks that the name exists, so that a misspelt one fails at load; next itself stays a
    // name.
    for (const State& state : states) {
        if (!state.next.empty()) Require(states, state.next);
    }
    for (const Node& node : writtenTransitions.Items()) {
        node.AllowOnly({"from", "to", "when"});
        Transition& transition = transitions.emplace_back();
        transition.to = Require(states, node.Required("to").Text());
        // "from" may be left out, which leaves the list empty, whereas "to" and "when" are
        // required.
        for (const Node& from : OneOrMany(node["from"])) transition.from.push_back(Require(states, from.Text()));
        for (const Node& when : OneOrMany(node.Required("when"))) transition.conditions.push_back(ReadCondition(when));
    }
    for (const Layer& layer : layers) {
        const auto link = [&](const std::string& name) { return name.empty() ? -1 : Require(parameters, name); };
        // One entry is added for each layer in the same order, so layerLinks[i] belongs to
        // layers[i].
        LayerLinks& links = layerLinks.emplace_back(LayerLinks{link(layer.by), link(layer.weight)});
        for (const std::string& state : layer.except) links.except.push_back(Require(states, state));
    }
}

}  // namespace Engine

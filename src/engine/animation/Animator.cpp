/*
 * Runs a state machine on top of clip playback. Parameters are floats in values, in the
 * controller's order, with flags and triggers as 0 or 1. ChooseClip tests the transitions against
 * them and Enter switches state, remembering the one left behind so that AddLayers can fade layers
 * along with it.
 */
#include "engine/animation/Animator.h"

namespace Engine {

namespace {

bool Has(std::span<const int> indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

const Registered<Animator> registered;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Inherit<ClipPlayback>().Required("controller", &Animator::controller);
    schema.Watch("state", [](const Animator& self) { return std::string(self.StateName()); });
    schema.Method("SetTrigger", &Animator::SetTrigger).Method("Play", &Animator::Play);
}

void Animator::OnEnable() {
    ClipPlayback::OnEnable();
    ParameterValues();
    // Begins directly instead of through Enter, so the first state does not use its own fade.
    Begin(&controller->states[stateIndex], 0);
}

void Animator::OnDisable() {
    ClipPlayback::OnDisable();
    // Clearing happens here and not on enabling, so parameters set while disabled survive into the
    // next start.
    std::ranges::fill(values, 0);
    stateIndex = 0;
}

std::span<float> Animator::ParameterValues() {
    // Sized on demand, since a parameter may be set before the first enabling. New places start at
    // 0 and existing values stay.
    values.resize(controller->parameters.size());
    return values;
}

int Animator::ParameterIndex(std::string_view parameter) const {
    const int index = controller->FindParameter(parameter);
    if (index < 0) Log::Error("The animator of {} has no parameter '{}'", Object().Path(), parameter);
    return index;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int index = ParameterIndex(parameter); index >= 0) ParameterValues()[index] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = ParameterIndex(parameter);
    // A const method cannot size the values, so before they exist each parameter reads as 0.
    return index >= 0 && !values.empty() ? values[index] : 0;
}

void Animator::Play(std::string_view state) {
    const int index = controller->FindState(state);
    if (index < 0) return Log::Error("The animator of {} has no state '{}'", Object().Path(), state);
    Enter(index);
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const int index = controller->FindState(state);
    return index < 0 ? std::nullopt : std::optional(controller->states[index].length);
}

void Animator::Enter(int state, float startTime) {
    const AnimatorController::State& entered = controller->states.at(state);
    values.resize(controller->parameters.size());
    // The old index is kept before Begin starts the fade, because AddLayers compares both states.
    fadingStateIndex = std::exchange(stateIndex, state);
    Begin(&entered, entered.fade, startTime);
}

// Every condition must hold, so a transition without conditions passes that test. An empty from
// means any state.
bool Animator::Allows(const AnimatorController::Transition& transition) const {
    bool hasTrigger = false;
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (!condition.Holds(values[condition.parameter])) return false;
        hasTrigger |= controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger;
    }
    // A trigger may restart the state that plays; a lasting condition would do so in every frame.
    return transition.from.empty() ? hasTrigger || transition.to != stateIndex : Has(transition.from, stateIndex);
}

void Animator::ChooseClip() {
    if (!current.clip) Enter(stateIndex);
    // The first transition that applies wins, so their order in the controller is their priority.
    // Its own triggers are reset; those of other transitions stay set.
    for (const AnimatorController::Transition& transition : controller->transitions) {
        if (!Allows(transition)) continue;
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger) {
                values[condition.parameter] = 0;
            }
        }
        return Enter(transition.to);
    }
    // Reached when no transition applied, so a transition takes precedence over the state's
    // follow-up.
    if (const std::string& next = controller->states[stateIndex].next; HasEnded() && !next.empty()) Play(next);
}

void Animator::BindClips() {
    for (const AnimationClip& state : controller->states) mixer.Bind(Object(), state);
    for (const AnimationClip& layer : controller->layers) mixer.Bind(Object(), layer);
}

bool Animator::AddLayers() {
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        const AnimationClip& layer = controller->layers[i];
        const auto& [by, weight, except] = controller->layerLinks[i];
        // Fades a layer in or out with the states. If the new state excludes it and the old one
        // did not, a weight of 0.25 leaves it a share of 0.75.
        const float share = Lerp(!Has(except, fadingStateIndex), !Has(except, stateIndex), Weight());
        // A layer linked to a parameter takes its clip time from that value instead of from age; a
        // negative index means no link.
        mixer.Add(layer, by >= 0 ? values[by] : layer.LocalTime(age), share * (weight >= 0 ? values[weight] : 1));
    }
    return !controller->layers.empty();
}

}  // namespace Engine

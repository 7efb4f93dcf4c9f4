// The states of an animator, the parameters that move it between them, and the layers that are added on top
// (docs/animation.md). Authored as <name>.animator.yaml, or in place.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorController {
    static constexpr std::string_view kExtension = ".animator.yaml";

    enum class ParameterKind { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    struct State : AnimationClip {
        static void Describe(Schema<State>& schema);

        // Seconds over which it takes over from the state before.
        float fade = 0.12f;
        // The state that follows when it ends.
        std::string next;
    };

    // A clip that is added to whatever state plays.
    struct Layer : AnimationClip {
        static void Describe(Schema<Layer>& schema);

        // The parameters that stand for its time and its weight, if any.
        std::string by, weight;
        // The states in which it is silent.
        std::vector<std::string> except;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        bool Holds(float value) const;

        int parameter;
        Test test;
        float threshold;
    };

    struct Transition {
        // From any other state when empty.
        std::vector<int> from;
        int to;
        std::vector<Condition> conditions;
    };

    // A layer with its names looked up; -1 for none.
    struct LayerLinks {
        int by, weight;
        std::vector<int> except;
    };

    static void Describe(Schema<AnimatorController>& schema);

    // -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    // It starts in the first.
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Layer> layers;
    std::vector<LayerLinks> layerLinks;
    // Nothing but the picture depends on the pose.
    bool cosmetic = false;

private:
    void ReadParameters(const Node& kinds);
    void ReadStates(const Node& namedStates);
    void Link();
    Condition ReadCondition(const Node& node) const;

    Node writtenTransitions;
};

}  // namespace Engine

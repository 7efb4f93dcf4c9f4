// Plays the states of a controller on the objects below it, and moves between them as its parameters say.
// It starts afresh each time it is enabled. Naming a state or a parameter that it lacks is logged as an error.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayback.h"

namespace Engine {

class Animator : public ClipPlayback {
public:
    static void Describe(Schema<Animator>& schema);

    void OnEnable() override;
    void OnDisable() override;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    // A trigger reads as true until a transition takes it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    bool HasParameter(std::string_view parameter) const { return controller->FindParameter(parameter) >= 0; }

    // From its start, fading in as that state does.
    void Play(std::string_view state);
    std::string_view StateName() const { return controller->states[stateIndex].name; }
    // In seconds; nothing when there is no such clip.
    std::optional<float> ClipLength(std::string_view state) const;

    // By their places in the controller, to mirror an animator elsewhere.
    int StateIndex() const { return stateIndex; }
    void Enter(int state, float startTime = 0);
    std::span<float> ParameterValues();

    std::shared_ptr<const AnimatorController> controller;

private:
    void ChooseClip() override;
    void BindClips() override;
    bool AddLayers() override;
    bool IsCosmetic() const override { return controller->cosmetic; }

    int ParameterIndex(std::string_view parameter) const;
    bool Allows(const AnimatorController::Transition& transition) const;

    std::vector<float> values;
    int stateIndex = 0, fadingStateIndex = 0;
};

}  // namespace Engine

/*
 * Sends an animator's state and parameters as a row of floats and applies them on the other side,
 * where ReadState must take them in the order WriteState wrote them.
 */
#include "services/rooms/NetworkAnimator.h"

#include "engine/animation/Animator.h"

namespace Services {

const Registered<NetworkAnimator> registered;

void NetworkAnimator::OnCreate() {
    animator = &RequireComponent<Animator>();
}

void NetworkAnimator::WriteState(StreamWriter& stream) {
    stream.Write(static_cast<float>(animator->StateIndex()));
    for (const float value : animator->ParameterValues()) stream.Write(value);
}

void NetworkAnimator::ReadState(StreamReader& stream) {
    const AnimatorController& controller = *animator->controller;
    const int state = RoundToInt(stream.Latest());
    // Only a change of the owner's state counts, so a state reached locally is not forced back by
    // each read.
    const bool isNew = std::exchange(ownersState, state) != state && state != animator->StateIndex();
    if (isNew && state >= 0 && state < std::ssize(controller.states) && animator->IsActiveAndEnabled()) {
        animator->Enter(state);
    }

    // A trigger shows in the state that it leads to.
    using Kind = AnimatorController::ParameterKind;
    const std::span<float> values = animator->ParameterValues();
    for (size_t i = 0; i < values.size(); ++i) {
        const Kind kind = controller.parameters[i].kind;
        // Read even for a trigger, or the values after it would shift.
        const float value = kind == Kind::Float ? stream.Blended() : stream.Latest();
        if (kind != Kind::Trigger) values[i] = value;
    }
}

}  // namespace Services

/*
 * Plays a random idle trigger, then schedules itself again by name through CallLater, so the chain
 * started in OnStart never needs an update method.
 */
#include "app/menu/CharacterSelection_Behavior.h"

namespace ZurazUdez {
namespace {

const Registered<CharacterSelection_Behavior> registered;

constexpr std::pair kFirstWait{1, 2}, kLaterWaits{3, 5};

}  // namespace

void CharacterSelection_Behavior::Describe(Schema<CharacterSelection_Behavior>& schema) {
    schema.Method("ChangeAnim", &CharacterSelection_Behavior::ChangeAnim);
}

void CharacterSelection_Behavior::OnStart() {
    animator = GetComponent<Animator>();
    ChangeAnimAfter(kFirstWait);
}

void CharacterSelection_Behavior::ChangeAnim() {
    // The upper bound is excluded: with one mode, Int(0, 1) gives 0.
    const auto mode = static_cast<EIdleMode>(random.Int(0, EnumCount<EIdleMode>()));
    if (animator && animator->HasParameter(EnumName(mode))) animator->SetTrigger(EnumName(mode));
    ChangeAnimAfter(kLaterWaits);
}

void CharacterSelection_Behavior::ChangeAnimAfter(std::pair<int, int> seconds) {
    // Adding 1 makes the last second possible, so {3, 5} waits 3, 4 or 5.
    CallLater("ChangeAnim", static_cast<float>(random.Int(seconds.first, seconds.second + 1)));
}

}  // namespace ZurazUdez

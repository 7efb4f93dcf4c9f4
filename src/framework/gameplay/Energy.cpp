/*
 * Moves one float between empty and maxEnergy, and raises signals at both ends. Time and Recover
 * add to it and then go through CheckFilled, while Consume and Deplete take from it. Both of these
 * clear justFilled, which arms OnEnergyFilled for the next filling.
 */
#include "framework/gameplay/Energy.h"

namespace Framework::inline Gameplay {
namespace {

const Registered<Energy> registered;

}  // namespace

void Energy::Describe(Schema<Energy>& schema) {
    schema.Field("maxEnergy", &Energy::maxEnergy).Field("recoveringTime", &Energy::recoveringTime);
    schema.Field("autoRecover", &Energy::autoRecover).Watch("Value", &Energy::Value);
}

void Energy::OnUpdate() {
    if (autoRecover) RecoverTick();
}

void Energy::RecoverTick(bool notify) {
    // With maxEnergy 10 and recoveringTime 5, a frame of 0.1 s adds 0.1 / 5 * 10 = 0.2.
    _value = std::min<float>(maxEnergy, _value + Time::Delta() / recoveringTime * maxEnergy);
    OnEnergyRecoverTick(_value);
    CheckFilled(notify);
}

void Energy::Recover(int amount, bool notify) {
    _value = std::clamp<float>(_value + amount, 0, maxEnergy);
    CheckFilled(notify);
}

bool Energy::Consume(int amount, bool notify) {
    if (_value < amount) return false;
    _value -= amount;
    // Spending exactly what is left is allowed and lands on 0, which counts as depletion.
    if (notify && _value == 0) OnEnergyDepleted();
    justFilled = false;
    return true;
}

void Energy::Deplete(bool notify) {
    _value = 0;
    if (notify) OnEnergyDepleted();
    justFilled = false;
}

void Energy::CheckFilled(bool notify) {
    // notify is tested before the flag is set, so a silent filling does not use up the signal: a
    // later call that notifies at the maximum still raises it.
    if (notify && _value == maxEnergy && !std::exchange(justFilled, true)) OnEnergyFilled();
}

}  // namespace Framework::inline Gameplay

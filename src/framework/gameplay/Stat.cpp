/*
 * Recover alone changes the value; RecoverTick turns the frame's time into an amount for it.
 */
#include "framework/gameplay/Stat.h"

namespace Framework::inline Gameplay {
namespace {

const Registered<Stat> registered;

}  // namespace

void Stat::Describe(Schema<Stat>& schema) {
    schema.Field("_maxValue", &Stat::_maxValue).Field("autoRecover", &Stat::autoRecover);
    schema.Field("autoRecoveringTime", &Stat::autoRecoveringTime).Watch("Value", &Stat::Value);
}

void Stat::OnUpdate() {
    if (autoRecover) RecoverTick();
}

void Stat::RecoverTick(bool notify) {
    // With _maxValue 10 and autoRecoveringTime 5, a frame of 0.1 s adds 0.2. A time of 0 adds the
    // whole maximum and avoids the division.
    Recover(_maxValue * (autoRecoveringTime > 0 ? Time::Delta() / autoRecoveringTime : 1), notify);
    if (notify) OnRecoveringTick(_value);
}

void Stat::Recover(float amount, bool notify) {
    _value = std::clamp<float>(_value + amount, 0, _maxValue);
    // The flag is set before notify is tested, so a silent filling uses up the one announcement.
    if (_value == _maxValue && !std::exchange(maxValueJustReached, true) && notify) OnMaxValueReached();
}

}  // namespace Framework::inline Gameplay

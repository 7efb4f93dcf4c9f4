// A value that fills up to a maximum, by amounts or with time, and tells of it once. It cannot be spent: Energy can.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline Gameplay {

class Stat : public Component {
public:
    static void Describe(Schema<Stat>& schema);

    int MaxValue() const { return _maxValue; }
    float Value() const { return _value; }
    float NormalizedValue() const { return _value / _maxValue; }

    void RecoverTick(bool notify = true);
    void Recover(float amount, bool notify = true);
    // Neither has any effect.
    void Consume(float /*amount*/, bool /*notify*/ = true) {}
    void Deplete(bool /*notify*/ = true) {}

    void OnUpdate() override;

    bool autoRecover = false;
    // Seconds from empty to full; with none, it fills at once.
    float autoRecoveringTime = 0;
    Signal<> OnMaxValueReached;
    Signal<float> OnRecoveringTick;
    // Never raised.
    Signal<> OnValueChanged, OnMinValueReached;

private:
    int _maxValue = 1;
    bool maxValueJustReached = false;
    float _value = 0;
};

}  // namespace Framework::inline Gameplay

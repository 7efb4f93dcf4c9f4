// A gauge that is spent in whole amounts and refills with time. It starts empty.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline Gameplay {

class Energy : public Component {
public:
    static void Describe(Schema<Energy>& schema);

    float Value() const { return _value; }
    float NormalizedValue() const { return _value / maxEnergy; }

    void RecoverTick(bool notify = true);
    void Recover(int amount, bool notify = true);
    // False, with nothing spent, when there is too little.
    bool Consume(int amount, bool notify = true);
    void Deplete(bool notify = true);

    void OnUpdate() override;

    int maxEnergy = 1;
    // Seconds from empty to full.
    float recoveringTime = 1;
    bool autoRecover = false;
    Signal<> OnEnergyFilled, OnEnergyDepleted;
    Signal<float> OnEnergyRecoverTick;

private:
    void CheckFilled(bool notify);

    bool justFilled = false;
    float _value = 0;
};

}  // namespace Framework::inline Gameplay

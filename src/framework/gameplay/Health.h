// Hit points, with damage, recovery, death and timed immunity. It reports every change.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline Gameplay {

class Health : public OptimizedGameObject {
public:
    static void Describe(Schema<Health>& schema);

    float MaxHealth() const { return _maxHealth; }
    float Value() const { return _value; }
    float NormalizedValue() const { return _value / _maxHealth; }

    // Ignored while immune or dead.
    void ApplyDamage(float amount, Vec3 hitPoint = {}, Vec3 hitDirection = {});
    // It revives the dead too.
    virtual void Recover(float amount);
    // In scaled seconds. Immunities do not stack: the first to end ends them all.
    void StartImmunity(float duration) { StartRoutine(Immunity(duration)); }

    Signal<float> OnNormalizedValueChange;
    // The amount, the hit point and the direction. A fatal blow raises only the second.
    Signal<float, Vec3, Vec3> OnDamage, OnDeath;
    // The amount that was asked for.
    Signal<float> OnRecover;
    Signal<> OnStartImmunity, OnEndImmunity;

protected:
    void OnCreate() override;
    void OnStart() override { Refill(); }
    // Neither as damage nor as recovery.
    void SetValue(float value);

private:
    void Refill();
    void OnSpawned();
    Routine Immunity(float duration);

    float _maxHealth = 1;
    float spawnImmuniyDutation = 0;
    bool isImmune = false;
    float _value = 0;
};

}  // namespace Framework::inline Gameplay

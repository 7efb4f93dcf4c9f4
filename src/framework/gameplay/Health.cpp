/*
 * Holds the hit points and raises a signal for each way in which they change. Starting and
 * spawning from a pool both refill them; ApplyDamage lowers them, and Recover goes through
 * SetValue, which clamps. A value of 0 stands for death, with no flag of its own.
 */
#include "framework/gameplay/Health.h"

#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Gameplay {

const Registered<Health> registered;

void Health::Describe(Schema<Health>& schema) {
    schema.Field("maxHealth", &Health::_maxHealth)
        .Field("spawnImmuniyDutation", &Health::spawnImmuniyDutation)
        .Watch("Value", &Health::_value);
}

void Health::OnCreate() {
    // A pooled object lives several times, so each spawn has to refill it; without a PoolManaged,
    // OnStart alone does so.
    if (PoolManaged* pooled = CachedPoolManaged()) pooled->OnSpawn.Add(this, &Health::OnSpawned);
}

void Health::Refill() {
    _value = _maxHealth;
    OnNormalizedValueChange(1);
}

void Health::OnSpawned() {
    Refill();
    // Cleared before the new immunity starts, so that none is carried over from an earlier life.
    isImmune = false;
    if (spawnImmuniyDutation > 0) StartImmunity(spawnImmuniyDutation);
}

void Health::ApplyDamage(float amount, Vec3 hitPoint, Vec3 hitDirection) {
    if (isImmune || _value == 0) return;
    // With 3 left, a blow of 5 gives 0 and raises OnDeath with 5, the full amount and not the 3
    // that were lost. The next blow returns above, so one death is reported once.
    _value = std::max(0.f, _value - amount);
    (_value > 0 ? OnDamage : OnDeath)(amount, hitPoint, hitDirection);
    OnNormalizedValueChange(NormalizedValue());
}

void Health::Recover(float amount) {
    SetValue(_value + amount);
    OnRecover(amount);
}

void Health::SetValue(float value) {
    _value = std::clamp(value, 0.f, _maxHealth);
    OnNormalizedValueChange(NormalizedValue());
}

Routine Health::Immunity(float duration) {
    isImmune = true;
    OnStartImmunity();
    co_await Seconds(duration);
    isImmune = false;
    OnEndImmunity();
}

}  // namespace Framework::inline Gameplay

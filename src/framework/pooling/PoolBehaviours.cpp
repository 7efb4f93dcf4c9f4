// Small components for pooled templates, which content places and no code refers to.
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/general/OptimizedGameObject.h"
#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Pooling {

// Despawns its object some time after each spawn.
class TimedDespawn : public Component {
public:
    static void Describe(Schema<TimedDespawn>& schema) { schema.Field("despawnDelay", &TimedDespawn::despawnDelay); }

private:
    void OnCreate() override {
        RequireComponent<PoolManaged>().OnSpawn.Add(this,
                                                    [this](PoolManaged* copy) { copy->DespawnDelayed(despawnDelay); });
    }

    float despawnDelay = 1;
};

// Calls a method by name at each spawn, on the target or else on its own object.
class SendMessageOnSpawn : public Component {
public:
    static void Describe(Schema<SendMessageOnSpawn>& schema) {
        schema.Field("target", &SendMessageOnSpawn::target).Required("message", &SendMessageOnSpawn::message);
    }

private:
    void OnCreate() override {
        if (!target) target = &Object();
        RequireComponent<PoolManaged>().OnSpawn.Add(this, [this] {
            if (target) target->SendMessage(message);
        });
    }

    Ref<SceneObject> target;
    std::string message;
};

class DespawnOnCollision : public Component {
    void OnCollisionEnter(const Collision&) override { RequireComponent<PoolManaged>().Despawn(); }
};

// Despawns its object once none of the effects of one kind on it or below it has anything left to show.
template <class Effect>
class AutoDespawn : public OptimizedGameObject {
protected:
    void OnCreate() override {
        for (Effect* effect : Object().template GetComponentsInChildren<Effect>()) effects.push_back(effect);
    }

    void OnEnable() override { StartRoutine(DespawnWhenSpent()); }

    virtual bool IsAlive(const Effect& effect) const = 0;

    std::vector<Ref<Effect>> effects;

private:
    static constexpr float kSecondsBetweenChecks = 0.5f;

    Routine DespawnWhenSpent() {
        do {
            co_await Seconds(kSecondsBetweenChecks);
        } while (std::ranges::any_of(effects, [this](const Effect* effect) { return effect && IsAlive(*effect); }));
        if (PoolManaged* copy = CachedPoolManaged()) copy->Despawn();
    }
};

// It also plays its particle systems with each spawn, and stops them with each despawn.
class AutoDespawnShuriken : public AutoDespawn<ParticleSystem> {
    void OnCreate() override {
        AutoDespawn::OnCreate();
        if (PoolManaged* copy = CachedPoolManaged()) {
            copy->OnSpawn.Add(this, [this] { ForEach(&ParticleSystem::Play); });
            copy->OnDespawn.Add(this, [this] { ForEach(&ParticleSystem::Stop); });
        }
    }

    void OnEnable() override {
        AutoDespawn::OnEnable();
        ForEach(&ParticleSystem::Play);
    }

    bool IsAlive(const ParticleSystem& system) const override { return system.IsAlive(); }

    void ForEach(void (ParticleSystem::*action)()) {
        for (ParticleSystem* system : effects) {
            if (system) (system->*action)();
        }
    }
};

class AutoDespawnTrailRenderer : public AutoDespawn<TrailRenderer> {
    bool IsAlive(const TrailRenderer& trail) const override { return trail.PositionCount() > 0; }
};

const Registered<TimedDespawn, SendMessageOnSpawn, DespawnOnCollision, AutoDespawnShuriken, AutoDespawnTrailRenderer>
    registered;

}  // namespace Framework::inline Pooling

// Emits particles and shows them as sprites. It runs in cycles of `duration`, each begun by a burst; while a cycle
// runs and `emitting` is set, it also emits at its rates. Its operations reach the systems below it too.
#pragma once

#include <deque>

#include "engine/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/Particles.h"

namespace Engine {

enum class ParticleFacing {
    Camera,
    // Faces the camera while it seems to turn over, as paper and coins do.
    Tumbling,
    // Drawn out along its flight, with the sprite's top leading.
    Stretched,
    // Lies level, as a ring on the ground.
    Ground
};

class ParticleSystem : public Drawable, public ParticleMotion {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    // Starts from the beginning, unless it is already running.
    void Play();
    // What is in the air lives on.
    void Stop();
    void Clear();

    // While it runs or any of its particles may still live; the second also asks those below it.
    bool IsPlaying() const { return running || !puffs.empty(); }
    bool IsAlive() const;
    // Seconds into the cycle.
    float CycleTime() const { return std::max(cycleTime, 0.f); }

    // The living particles: in the world, or with `localSpace` in the emitter's own.
    template <class Visitor>
    void ForEachParticle(Visitor visit) const {
        for (const Puff& puff : puffs) {
            for (int i = 0; i < puff.count; ++i) {
                if (auto particle = ParticleAt(*this, puff, i, clock)) visit(*particle);
            }
        }
    }

    Bounds WorldBounds() const override;
    void Collect(const View& view, float distance, std::vector<DrawItem>& items) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    float duration = 1, delay = 0;
    bool loop = true, playOnEnable = true, emitting = true;
    // It starts as though it had run for a lifetime: for weather.
    bool prewarm = false;
    bool realTime = false;
    // The particles move with the emitter.
    bool localSpace = false;
    int burst = 0;
    // Particles a second, and for each unit that the emitter moves.
    float rate = 0, rateOverDistance = 0;

    std::shared_ptr<const Sprite> sprite;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    // Seconds of flight that a stretched particle spans.
    float stretch = 0.04f;

private:
    template <class Action>
    void WithThoseBelow(Action action);
    void Start();
    void Advance(float deltaTime);
    Particle InWorld(Particle particle) const;
    void AddQuad(const Particle& particle, const View& view);

    bool running = false, burstIsDue = false;
    float cycleTime = 0, owed = 0;
    double clock = 0;
    std::optional<Vec3> lastPosition;
    std::deque<Puff> puffs;
    RandomGenerator random;
    Mesh mesh;
    std::optional<Material> material;
};

// One number, or [least, most].
template <>
struct Codec<Spread> {
    static void Read(const Node& node, Spread& value, const LoadContext&);
};

}  // namespace Engine

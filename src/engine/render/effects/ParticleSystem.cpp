/*
 * Keeps a clock and a queue of puffs, and turns them into one mesh of quads when drawn. At each
 * late update Advance moves the clock, drops puffs too old to show anything and, while the system
 * runs, may append one puff for all the particles due in that step. Collect works out each
 * particle afresh from its puff and the clock, so nothing is stored for single particles. Start
 * resets the cycle but not the clock, so puffs left from an earlier run go on ageing beside the
 * new ones.
 */
#include "engine/render/effects/ParticleSystem.h"

namespace Engine {
namespace {

// An emitter that moves further in one frame was put there, and leaves no trail on the way.
constexpr float kTeleportDistance = 12;
// Particles fade out between these sizes, as shares of their distance, before they blind the view and cost a frame.
constexpr float kFadingSize = 0.45f, kBlindingSize = 0.9f;
// How far a particle is drawn towards the camera, as a share of its size.
constexpr float kLift = 0.7f;

const Registered<ParticleSystem> registered;

// Apart from the game's generator, so that effects never change a race.
struct Seeds {
    RandomGenerator random;
};

}  // namespace

void Codec<Spread>::Read(const Node& node, Spread& value, const LoadContext&) {
    const Vec2 ends = ReadValue<Vec2>(node);
    if (ends.x > ends.y) node.Fail("the least comes first");
    value = {ends.x, ends.y};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using P = ParticleSystem;
    schema.Inherit<Drawable>().Field("duration", &P::duration).Field("delay", &P::delay).Field("loop", &P::loop);
    schema.Field("playOnEnable", &P::playOnEnable).Field("emitting", &P::emitting).Field("prewarm", &P::prewarm);
    schema.Field("realTime", &P::realTime).Field("localSpace", &P::localSpace);
    schema.Field("burst", &P::burst).Field("rate", &P::rate).Field("rateOverDistance", &P::rateOverDistance);
    schema.Field("shape", &P::shape).Field("radius", &P::radius).Field("angle", &P::angle).Field("box", &P::box);
    schema.Field("lifetime", &P::lifetime).Field("speed", &P::speed).Field("size", &P::size);
    schema.Field("rotation", &P::rotation).Field("spin", &P::spin).Field("gravity", &P::gravity);
    schema.Field("drag", &P::drag).Field("inheritVelocity", &P::inheritVelocity).Field("flutter", &P::flutter);
    schema.Field("colors", &P::colors).Field("colorOverLife", &P::colorOverLife);
    schema.Field("sizeOverLife", &P::sizeOverLife).Field("sprite", &P::sprite).Field("additive", &P::additive);
    schema.Field("facing", &P::facing).Field("stretch", &P::stretch);
    schema.Method("Play", &P::Play).Method("Stop", &P::Stop);
}

template <class Action>
void ParticleSystem::WithThoseBelow(Action action) {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play() {
    WithThoseBelow([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    WithThoseBelow([](ParticleSystem& system) { system.running = false; });
}

void ParticleSystem::Clear() {
    WithThoseBelow([](ParticleSystem& system) { system.puffs.clear(); });
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

void ParticleSystem::Start() {
    if (running) return;
    running = burstIsDue = true;
    // Counts up from below zero, and Advance emits nothing until it gets there: a delay of 2
    // starts at -2.
    cycleTime = -delay;
    owed = 0;
    // Otherwise `rateOverDistance` would also count the way from where the last run ended.
    lastPosition.reset();
    random = RandomGenerator(Shared<Seeds>().random.Bits());
    // One step as long as the longest lifetime makes one puff of that duration, over which
    // ParticleAt spreads the births. With no delay or burst, a rate of 10 and a lifetime of 3,
    // that is 30 particles aged from 2.9 seconds down to 0.
    if (prewarm) Advance(lifetime.max);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Were it still set, Start would return at once when the system is enabled again.
    running = false;
    puffs.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) return;
    const float deltaTime = realTime ? Time::RealDelta() : Time::Delta();
    if (deltaTime > 0) Advance(deltaTime);
}

void ParticleSystem::Advance(float deltaTime) {
    // Runs on after a stop, so that particles in the air still age and the queue empties, which is
    // what ends IsPlaying.
    clock += deltaTime;
    while (!puffs.empty() && clock - puffs.front().time >= lifetime.max) puffs.pop_front();
    if (!running) return;
    cycleTime += deltaTime;
    if (cycleTime < 0) return;
    // Taken before the end of the cycle is handled below, which sets the flag again for the next
    // cycle's burst.
    const int bursting = std::exchange(burstIsDue, false) ? burst : 0;
    if (cycleTime >= duration) {
        // Without `loop` the system stops here, yet this last step still emits its share. The
        // remainder carries over, so cycles keep their pace: at 1.05 with a duration of 1, the
        // next one begins at 0.05.
        running = burstIsDue = loop;
        if (loop) cycleTime -= duration;
    }
    // Forgetting the position means that ground covered while nothing is emitted is not paid for
    // later, and a lone burst appears where the emitter stands.
    if (!emitting || (bursting == 0 && rate <= 0 && rateOverDistance <= 0)) return lastPosition.reset();

    const Vec3 position = Pose().Position();
    Vec3 from = std::exchange(lastPosition, position).value_or(position);
    if (Distance(from, position) > kTeleportDistance) from = position;
    owed += rate * deltaTime + rateOverDistance * Distance(from, position);
    // The fraction is kept for the next step, or a low rate would never yield a whole particle. At
    // a rate of 10 and steps of 0.16 seconds, 1.6 gives one and leaves 0.6, then 2.2 gives two.
    const int due = static_cast<int>(owed);
    owed -= due;
    if (bursting + due == 0) return;

    Puff& puff = puffs.emplace_back(Puff{clock, deltaTime, bursting + due, random.Bits()});
    // Such a puff records no pose. InWorld applies the emitter's present one at each draw, so the
    // whole cloud follows it.
    if (localSpace) return;
    puff.from = from;
    puff.to = position;
    puff.rotation = Pose().Rotation();
    // Only x is read, so the scale is taken to be even. The absolute value keeps sizes positive
    // under a mirrored emitter.
    puff.scale = std::abs(Pose().Scale().x);
}

Particle ParticleSystem::InWorld(Particle particle) const {
    if (!localSpace) return particle;
    particle.position = Pose().TransformPoint(particle.position);
    particle.velocity = TransformVector(Pose().Matrix(), particle.velocity);
    particle.size *= std::abs(Pose().Scale().x);
    return particle;
}

Bounds ParticleSystem::WorldBounds() const {
    if (puffs.empty()) return {};
    Bounds bounds;
    bounds.Include(Pose().Position());
    for (const Puff& puff : puffs) {
        if (!localSpace) bounds.Include(puff.from);
    }
    // Twice the reach, as the size must grow on both sides of the centre.
    return Bounds::Around(bounds.Center(), bounds.Size() + 2 * Reach() * std::abs(Pose().Scale().x));
}

void ParticleSystem::Collect(const View& view, float, std::vector<DrawItem>& items) {
    if (!material) material.emplace(Shader::Find("Unlit")).state.twoSided = true;
    // Set at every draw, so that changes to `additive` and `sprite` show without a rebuild.
    material->state.blend = additive ? Blend::Additive : Blend::Alpha;
    material->SetTexture(sprite ? sprite->texture : nullptr);
    mesh.Clear();
    ForEachParticle([&](const Particle& particle) { AddQuad(InWorld(particle), view); });
    // The vertices are in world space already, so `toWorld` stays as it is. The distance is
    // measured to the emitter, in place of the one passed in.
    items.push_back({.mesh = &mesh, .material = &*material, .distance = Distance(view.position, Pose().Position())});
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view) {
    const Vec3 fromEye = particle.position - view.position;
    // A particle of size 1 seen from 2 away has a share of 0.5 and keeps (0.9 - 0.5) / 0.45, about
    // 0.89 of its alpha. At a share of 0.9 nothing is left.
    const float alpha = particle.color.a * InverseLerp(kBlindingSize, kFadingSize, particle.size / Length(fromEye));
    // This also keeps `nearer` below above 1 - 0.7 * 0.9 = 0.37, so no quad is pulled through the
    // eye.
    if (alpha <= 0) return;

    Vec3 right, up;
    Vec2 half(particle.size / 2);
    if (facing == ParticleFacing::Stretched) {
        up = Normalized(particle.velocity);
        right = Normalized(Cross(up, fromEye));
        // At a speed of 10, a stretch of 0.04 adds 0.2 at either end, 0.4 in all.
        half.y += Length(particle.velocity) * stretch / 2;
    } else {
        const bool level = facing == ParticleFacing::Ground;
        const Vec3 x = level ? kRight : view.Right(), y = level ? kForward : view.Up();
        const float sine = std::sin(ToRadians(particle.rotation)), cosine = std::cos(ToRadians(particle.rotation));
        right = x * cosine + y * sine;
        up = y * cosine - x * sine;
    }
    // The width turns negative for half of each turn, which flips the quad over. It still shows
    // because the material is two-sided.
    if (facing == ParticleFacing::Tumbling) half.x *= particle.TumbledWidth();

    // Drawn nearer and smaller, which looks the same but keeps the ground from cutting it.
    const float nearer = facing == ParticleFacing::Ground ? 1 : 1 - kLift * particle.size / Length(fromEye);
    const uint32_t first = mesh.VertexCount();
    const Rect uv = sprite ? sprite->uv : Rect{};
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 offset = (corner * 2.f - 1.f) * half;
        // Offset and distance shrink together about the eye, so the outline on screen stays the
        // same. Corner y = 0 lands on the `up` side, where the sprite's uv begins.
        mesh.positions.push_back(view.position + (fromEye + right * offset.x - up * offset.y) * nearer);
        mesh.uvs.push_back(uv.min + corner * uv.Size());
        mesh.colors.push_back(particle.color.WithAlpha(alpha));
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace Engine

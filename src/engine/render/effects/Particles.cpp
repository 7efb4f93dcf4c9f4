/*
 * Works out a particle from its puff, its index and its age alone. ParticleAt seeds a generator
 * for each particle and draws lifetime, launch, speed, lot, size, rotation, spin and colour in
 * that order, so each call finds the same values again. Adding, moving or skipping a draw changes
 * those that come after it.
 */
#include "engine/render/effects/Particles.h"

#include "engine/math/Bounds.h"
#include "engine/math/Random.h"

namespace Engine {
namespace {

constexpr float kFlutterPace = 5, kTumblePace = 9;

template <class T>
T OverLife(const std::vector<T>& keys, float life, T fallback) {
    if (keys.empty()) return fallback;
    // Three keys at a life of 0.75 give place 1.5, halfway between the last two. With a single
    // key, the clamp below keeps the second index in range.
    const float place = life * (keys.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

Ray Launch(const ParticleMotion& motion, RandomGenerator& random) {
    if (motion.shape == EmitterShape::Sphere) {
        const Vec3 direction = random.OnUnitSphere();
        return {direction * motion.radius, direction};
    }
    const float bearing = random.Float(0, 2 * kPi);
    const Vec2 outward(std::cos(bearing), std::sin(bearing));
    // The square root spreads particles evenly over the disc, where a plain random share would
    // crowd them at the centre.
    const float offCenter = motion.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value());
    const float tilt = ToRadians(motion.angle) * offCenter;
    const Vec3 direction(outward * std::sin(tilt), std::cos(tilt));
    if (motion.shape != EmitterShape::Box) return {{outward * motion.radius * offCenter, 0}, direction};
    // Braces fix the order of the three draws, which parentheses would leave open.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * motion.box, direction};
}

}  // namespace

float Particle::TumbledWidth() const {
    return std::cos((age + lot) * kTumblePace);
}

float ParticleMotion::Reach() const {
    const float birth = shape == EmitterShape::Box ? Length(box) / 2 : radius;
    // Under drag a particle coasts no further than its speed divided by the drag, however long it
    // lives: at a drag of 2, half a second's worth.
    const float flight = drag > 0 ? std::min(lifetime.max, 1 / drag) : lifetime.max;
    const float speedReach = std::max(std::abs(speed.min), std::abs(speed.max)) * flight;
    return birth + speedReach + std::abs(gravity) * lifetime.max * flight + flutter + 2 * size.max;
}

std::optional<Particle> ParticleAt(const ParticleMotion& motion, const Puff& puff, int index, double time) {
    RandomGenerator random(RandomGenerator(puff.seed + index).Bits());
    const auto pick = [&](Spread spread) { return random.Float(spread.min, spread.max); };
    // Births are spread over the step, the last at its very end. Of 4 particles in 0.02 seconds,
    // the first is 0.015 seconds older than the last.
    const float bornAt = (index + 1.f) / puff.count;
    const float age = static_cast<float>(time - puff.time) + (1 - bornAt) * puff.duration;
    const float life = age / pick(motion.lifetime);
    // Put this way round, it also rejects the NaN of a zero age over a zero lifetime.
    if (!(life < 1)) return std::nullopt;

    const Ray launch = Launch(motion, random);
    const Vec3 velocity = puff.rotation * launch.direction * (pick(motion.speed) * puff.scale);
    const Vec3 gravity = -kUp * (motion.gravity * puff.scale);
    // The integrals of a speed that decays, and of a pull against that decay.
    const float kept = std::exp(-motion.drag * age);
    // Without drag the plain forms apply, which are the limits of the others and avoid dividing by
    // zero.
    const float coasted = motion.drag > 0 ? (1 - kept) / motion.drag : age;
    const float fallen = motion.drag > 0 ? (age - coasted) / motion.drag : age * age / 2;

    Particle particle{.velocity = velocity * kept + gravity * coasted, .age = age, .lot = random.Value()};
    particle.position = Lerp(puff.from, puff.to, bornAt) + puff.rotation * launch.origin * puff.scale +
                        velocity * coasted + gravity * fallen;
    // The way divided by the duration is the emitter's velocity. Drag does not slow this part.
    if (puff.duration > 0) particle.position += (puff.to - puff.from) * (motion.inheritVelocity * age / puff.duration);
    if (motion.flutter > 0) {
        const float phase = age * kFlutterPace + particle.lot * 2 * kPi;
        // Swells over the first half second, so that particles still start at their birthplace.
        particle.position += Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * (motion.flutter * Clamp01(age * 2));
    }
    particle.size = pick(motion.size) * puff.scale * OverLife(motion.sizeOverLife, life, 1.f);
    particle.rotation = pick(motion.rotation);
    particle.rotation += pick(motion.spin) * age * (particle.lot < 0.5f ? -1 : 1);
    particle.color = OverLife(motion.colorOverLife, life, Color::White());
    if (!motion.colors.empty()) particle.color = particle.color * random.Pick(motion.colors);
    return particle;
}

}  // namespace Engine

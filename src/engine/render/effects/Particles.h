// How particles are born and move. A particle is never stepped: where it is follows from its puff, its number and its
// age, so that particles which nobody draws cost nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"

namespace Engine {

// Each particle takes its own value between the two.
struct Spread {
    float min = 0, max = 0;
};

// All but the sphere lie around the emitter's +z, and send particles along it.
enum class EmitterShape { Cone, Ring, Sphere, Box };

struct ParticleMotion {
    // How far from its birthplace a particle can show.
    float Reach() const;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    // Degrees from +z: the most for a cone or box, and exactly for a ring.
    float angle = 25;
    Vec3 box{1};

    Spread lifetime{1, 1};
    Spread speed{5, 5};
    Spread size{1, 1};
    // Degrees, and degrees a second either way.
    Spread rotation, spin;
    // Units a second squared, downwards.
    float gravity = 0;
    // The rate at which air takes a particle's own speed.
    float drag = 0;
    // The share of the emitter's velocity that a particle keeps.
    float inheritVelocity = 0;
    // How far it wanders from side to side.
    float flutter = 0;

    // One is picked for each particle.
    std::vector<Color> colors;
    // Factors, spaced evenly over a particle's life.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
};

// The particles born in one frame, along the way that the emitter went in it.
struct Puff {
    double time = 0;
    float duration = 0;
    int count = 0;
    uint64_t seed = 0;
    Vec3 from, to;
    Quat rotation;
    float scale = 1;
};

struct Particle {
    // The share of its width that shows while it turns over, -1..1.
    float TumbledWidth() const;

    Vec3 position;
    // Without what it inherited.
    Vec3 velocity;
    Color color;
    float size = 0, rotation = 0, age = 0;
    // 0..1, its own for life.
    float lot = 0;
};

// Nothing once it has died.
std::optional<Particle> ParticleAt(const ParticleMotion& motion, const Puff& puff, int index, double time);

}  // namespace Engine

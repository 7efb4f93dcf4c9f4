// The skin of a loft: a strip of quads stretched between two rails that run side by side.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace Engine {

struct RailPoint {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// The rails have as many points as each other. Seen from its front, the band runs away with `left` on the left.
// It is smooth along its length and shares no vertex with its neighbours, so edges between bands stay crisp.
void AddBand(Mesh& mesh, std::span<const RailPoint> left, std::span<const RailPoint> right, Finish finish = {});

}  // namespace Engine

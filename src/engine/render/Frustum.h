// The space that a camera sees, for leaving out what lies wholly outside it.
#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = rows[3] + rows[axis];
            planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    bool Intersects(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vec3 center = bounds.Center(), extents = bounds.Extents();
        return std::all_of(planes.begin(), planes.end(), [&](Vec4 plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
        });
    }

private:
    // Their normals point inwards.
    std::array<Vec4, 6> planes;
};

}  // namespace Engine

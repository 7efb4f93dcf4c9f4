/*
 * Takes each triangle of the surface into the cube's space, drops it if it is turned too far away,
 * and cuts it against the cube's six faces in turn. What remains is a convex polygon, which is
 * appended to the decal with vertices of its own as a fan of triangles.
 */
#include "engine/render/effects/DecalProjection.h"

namespace Engine {
namespace {

struct Corner {
    Vec3 position, normal;
};

// Keeps the part of a convex polygon that lies inside one face of the cube.
std::vector<Corner> Clipped(const std::vector<Corner>& polygon, int axis, float side) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // How far each end lies inside the face, negative when outside. On axis 0 with side 1, an
        // edge from x = 0.3 to 0.9 gives 0.2 and -0.4, so it is cut at t = 0.2 / 0.6, which is x =
        // 0.5.
        const float fromInside = 0.5f - from.position[axis] * side, toInside = 0.5f - to.position[axis] * side;
        if (fromInside >= 0) kept.push_back(from);
        // Past this the signs differ, so the division below is never by zero.
        if ((fromInside >= 0) == (toInside >= 0)) continue;
        const float t = fromInside / (fromInside - toInside);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t)});
    }
    return kept;
}

}  // namespace

void ProjectDecal(Mesh& decal, const Mesh& surface, std::span<const Mat4> surfaceToCube, Rect uv, float maxAngle) {
    const auto cornerAt = [&](uint32_t index) {
        const size_t bone = index < surface.bones.size() ? surface.bones[index] : 0;
        // Bones past the end take the last matrix, so a single one serves the whole surface. There
        // must be at least one.
        const Mat4& matrix = surfaceToCube[std::min(bone, surfaceToCube.size() - 1)];
        const Vec3 normal = index < surface.normals.size() ? surface.normals[index] : kUp;
        return Corner{TransformPoint(matrix, surface.positions[index]), Normalized(TransformVector(matrix, normal))};
    };
    for (size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
        std::vector polygon{cornerAt(surface.indices[i]), cornerAt(surface.indices[i + 1]),
                            cornerAt(surface.indices[i + 2])};
        const Vec3 face = Cross(polygon[1].position - polygon[0].position, polygon[2].position - polygon[0].position);
        if (Angle(face, -kForward) > maxAngle) continue;
        for (int axis = 0; axis < 3; ++axis) polygon = Clipped(Clipped(polygon, axis, 1), axis, -1);

        const uint32_t first = decal.VertexCount();
        for (const auto& [position, normal] : polygon) {
            decal.positions.push_back(position);
            decal.normals.push_back(Normalized(normal));
            decal.uvs.push_back(uv.min + Vec2(0.5f + position.x, 0.5f - position.y) * uv.Size());
        }
        // A triangle wholly outside has no corners left, and adds nothing.
        for (uint32_t k = 2; k < polygon.size(); ++k) decal.AddTriangle(first, first + k - 1, first + k);
    }
    decal.Changed();
}

}  // namespace Engine

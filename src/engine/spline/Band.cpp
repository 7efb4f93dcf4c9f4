/*
 * Builds the strip in a mesh of its own and then appends it to the caller's, so the indices here
 * count from the strip's first vertex.
 */
#include "engine/spline/Band.h"

namespace Engine {

void AddBand(Mesh& mesh, std::span<const RailPoint> left, std::span<const RailPoint> right, Finish finish) {
    if (left.size() < 2) return;
    Mesh band;
    for (size_t i = 0; i < left.size(); ++i) {
        const size_t before = i == 0 ? 0 : i - 1, after = std::min(i + 1, left.size() - 1);
        // Spans both neighbours, or the only one at an end, and sums both rails, so the normal
        // turns gradually through a bend.
        const Vec3 along =
            left[after].position + right[after].position - left[before].position - right[before].position;
        Vec3 normal = Normalized(Cross(along, right[i].position - left[i].position));
        // Where the rails meet there is no across to take a normal from.
        if (normal == Vec3(0)) normal = kUp;
        for (const RailPoint& point : {left[i], right[i]}) {
            band.positions.push_back(point.position);
            band.normals.push_back(normal);
            band.uvs.push_back(point.uv);
            band.colors.push_back(point.color);
        }
        // Point i adds vertices 2i on the left and 2i + 1 on the right. At i = 1 the quad is 0, 2,
        // 3, 1: previous left, this left, this right, previous right.
        if (const auto next = static_cast<uint32_t>(i * 2); i > 0) band.AddQuad(next - 2, next, next + 1, next - 1);
    }
    if (finish != Finish{}) band.finishes.assign(band.positions.size(), finish);
    mesh.Append(band);
}

}  // namespace Engine

/*
 * Lays a point whenever the object has moved far enough, and spins a ribbon from the points at
 * each draw, with two vertices to a point. Points past their time are dropped before `emitting` is
 * looked at, so a trail that has stopped emitting still fades away.
 */
#include "engine/render/effects/TrailRenderer.h"

namespace Engine {
namespace {

const Registered<TrailRenderer> registered;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    using T = TrailRenderer;
    schema.Inherit<Drawable>().Field("emitting", &T::emitting).Field("time", &T::time);
    schema.Field("minVertexDistance", &T::minVertexDistance).Field("material", &T::material);
    schema.Field("startWidth", &T::startWidth).Field("endWidth", &T::endWidth);
    schema.Field("startColor", &T::startColor).Field("endColor", &T::endColor);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
    // Clear leaves this alone, and a trail enabled again near the old spot would lay nothing until
    // it had moved away.
    lastLaid.reset();
}

void TrailRenderer::OnLateUpdate() {
    while (!points.empty() && Time::Now() - points.front().time >= time) points.pop_front();
    if (!emitting) return;
    const Vec3 position = Pose().Position();
    if (lastLaid && Distance(*lastLaid, position) < minVertexDistance) return;
    points.push_back({position, Time::Now()});
    lastLaid = position;
}

Bounds TrailRenderer::WorldBounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Point& point : points) bounds.Include(point.position);
    // Adds half the greater width on each side.
    return Bounds::Around(bounds.Center(), bounds.Size() + std::max(startWidth, endWidth));
}

void TrailRenderer::Collect(const View& view, float distance, std::vector<DrawItem>& items) {
    if (!material) material = Resources::Load<Material>("Materials/Trail");
    mesh.Clear();
    // There must be a point by now: with none, this would wrap round to a huge number.
    const uint32_t last = points.size() - 1;
    for (uint32_t i = 0; i <= last; ++i) {
        const Vec3 position = points[i].position;
        // 0 for a point just laid, nearing 1 as it is dropped.
        const float age = (Time::Now() - points[i].time) / time;
        // Runs from the point before to the point after. At the ends the point stands in for its
        // missing neighbour, and the max keeps the unsigned index from wrapping.
        const Vec3 along = points[std::min(i + 1, last)].position - points[std::max(i, 1u) - 1].position;
        const Vec3 across = Normalized(Cross(along, position - view.position)) * Lerp(startWidth, endWidth, age);
        for (float side : {0.f, 1.f}) {
            mesh.positions.push_back(position + across * (side - 0.5f));
            mesh.uvs.emplace_back(age, side);
            mesh.colors.push_back(Lerp(startColor, endColor, age));
        }
        // Joins this pair of vertices to the one before: for i = 1, corners 0, 1, 3 and 2.
        if (i > 0) mesh.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    items.push_back({.mesh = &mesh, .material = material.get(), .distance = distance});
}

}  // namespace Engine

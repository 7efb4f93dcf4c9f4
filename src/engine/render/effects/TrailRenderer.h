// A ribbon, always facing the camera, along the way that its object went in the last `time` seconds.
#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class TrailRenderer : public Drawable {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    int PositionCount() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Collect(const View& view, float distance, std::vector<DrawItem>& items) override;

    void OnDisable() override;
    void OnLateUpdate() override;

    bool emitting = true;
    float time = 0.3f;
    float minVertexDistance = 0.2f;
    // The start is the end at the object.
    float startWidth = 0.5f, endWidth = 0;
    Color startColor, endColor = Color::White().WithAlpha(0);
    // Materials/Trail unless told otherwise. A texture's x runs along the trail.
    std::shared_ptr<const Material> material;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    // The oldest first.
    std::deque<Point> points;
    std::optional<Vec3> lastLaid;
    Mesh mesh;
};

}  // namespace Engine

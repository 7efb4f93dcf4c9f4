// Surfaces made by sweeping cross-sections along paths. A place on one is an alpha along the path and a cross
// position, 0 at the left edge and 1 at the right; beyond those the surface carries straight on.
#pragma once

#include "engine/spline/PathShape.h"

namespace Engine {

struct LoftFrame {
    Quat Rotation() const { return LookRotation(forward, up); }

    Vec3 position, right, up, forward;
};

// Its points are in the loft's own space, in which the path is taken to lie.
struct LoftLayer {
    static void Describe(Schema<LoftLayer>& schema);

    const SplineCurve& Path() const { return path->splines.at(curve); }
    Vec3 PointAt(float cross, float alpha) const;
    // `tangent` is the step, along and across, over which the directions are measured.
    LoftFrame FrameAt(float cross, float alpha, float tangent) const;

    Ref<PathShape> path;
    int curve = 0;
    // From left to right, at even steps of the cross position.
    std::vector<Vec2> section{{-0.5f, 0}, {0.5f, 0}};
    Curve crossScale = Curve::Linear(0, 1, 1, 1);
    Curve verticalOffset;
    bool useVerticalOffset = false;
};

class Loft : public Component {
public:
    // Before whatever is built on it.
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<Loft>& schema);

    std::vector<LoftLayer> layers;
    // Set it after changing a layer: in the next frame every LoftListener hears of it.
    bool rebuild = false;

    void OnUpdate() override;
};

// For components that are built on a loft.
class LoftListener {
public:
    static constexpr int kRebuilt = 0;

    virtual void Notify(Loft& loft, int reason) = 0;

protected:
    ~LoftListener() = default;
};

}  // namespace Engine

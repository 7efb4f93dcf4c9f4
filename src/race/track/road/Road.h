// The shape of a layout's road, worked out from its corners: where it runs, how it leans and how wide it is.
// It needs no scene. Distances are measured along the middle from the start line, and go round the lap.
#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/spline/SplineCurve.h"
#include "race/track/road/TrackLayout.h"

namespace ZurazUdez {

// The road's cross-section at one distance.
struct RoadStation {
    // `across` is measured from the middle, positive to the right, on the banked surface.
    Vec3 At(float across) const { return center + rotation * Vec3(across, 0, 0); }
    Vec3 Forward() const { return rotation * kForward; }
    // Neither climbing nor banked.
    Quat Heading() const { return LookRotation(Flattened(Forward())); }

    Vec3 center;
    Quat rotation;
    float edge = 0;       // from the middle to the kerb
    float barrier = 0;    // from the middle to the barrier
    float curvature = 0;  // one over the radius; positive in a right-hand bend
};

struct RoadBend {
    float start = 0, end = 0;
    float radius = 0;
    float turn = 0;  // degrees, positive to the right

    float Middle() const { return (start + end) / 2; }
    // -1 for left, 1 for right.
    float OutsideSide() const { return -Sign(turn); }
};

class Road {
public:
    static constexpr float kKerbWidth = 2;
    static constexpr float kVergeWidth = 5;

    // Throws std::invalid_argument when two corners are too close for their radii.
    explicit Road(const TrackLayout& layout);

    float Length() const { return path.Length(); }
    const SplineCurve& Path() const { return path; }
    // The full width over the share of the lap.
    Curve WidthCurve() const;
    const std::vector<RoadBend>& Bends() const { return bends; }
    // Each from x to y.
    const std::vector<Vec2>& Bridges() const { return bridges; }
    // Rising distances from 0 to Length() at which meshes of the road have their edges: closer in bends.
    const std::vector<float>& Cuts() const { return cuts; }

    // The side on which the inside of the lap lies: -1 for left, 1 for right.
    float InsideSide() const;

    RoadStation At(float distance) const;
    bool IsBridge(float distance) const;

private:
    void PlaceCuts();

    SplineCurve path;
    std::vector<float> widths;  // one for each knot
    std::vector<RoadBend> bends;
    std::vector<Vec2> bridges;
    std::vector<float> cuts;
};

}  // namespace ZurazUdez

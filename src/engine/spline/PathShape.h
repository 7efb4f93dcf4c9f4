// One or more splines in an object's space: the path that lofts follow and that objects are set on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/SplineCurve.h"

namespace Engine {

// {points: [[x, y, z], ...], twists: [degrees, ...], closed: true}
template <>
struct Codec<SplineCurve> {
    static void Read(const Node& node, SplineCurve& value, const LoadContext& context);
};

class PathShape : public Component {
public:
    static void Describe(Schema<PathShape>& schema);

    float CurveLength(int curve) const { return splines.at(curve).Length(); }
    float TotalLength() const;
    SplineCurve::Knot Interpolate(int curve, float alpha) const { return splines.at(curve).At(alpha, pace); }
    // On the first spline.
    float NearestAlpha(Vec3 worldPoint, int refinements) const;

    std::vector<SplineCurve> splines;
    SplineCurve::Pace pace = SplineCurve::Pace::Even;
};

}  // namespace Engine

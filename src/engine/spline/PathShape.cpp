/*
 * Loads splines from content and measures them in the object's own space, so the lengths take no
 * account of the object's scale.
 */
#include "engine/spline/PathShape.h"

namespace Engine {

void Codec<SplineCurve>::Read(const Node& node, SplineCurve& value, const LoadContext&) {
    node.AllowOnly({"points", "twists", "closed"});
    const auto twists = ReadValue<std::vector<float>>(node["twists"]);
    std::vector<SplineCurve::Knot> knots;
    for (const Node& point : node.Required("points").Items()) {
        // The knot count before the insertion is this point's index. With three points and the
        // twists 10 and 20, the third knot gets 0; surplus twists are ignored.
        knots.push_back({ReadValue<Vec3>(point), knots.size() < twists.size() ? twists[knots.size()] : 0});
    }
    // Checked ahead of the SplineCurve constructor, which refuses this too but cannot name the
    // node.
    if (knots.size() < 2) node.Fail("a spline needs two points at least");
    value = SplineCurve(std::move(knots), ReadValueOr(node["closed"], false));
}

void PathShape::Describe(Schema<PathShape>& schema) {
    schema.Field("splines", &PathShape::splines).Field("pace", &PathShape::pace);
}
const Registered<PathShape> registered;

float PathShape::TotalLength() const {
    float length = 0;
    for (const SplineCurve& spline : splines) length += spline.Length();
    return length;
}

float PathShape::NearestAlpha(Vec3 worldPoint, int refinements) const {
    // The splines are in the object's space, so the point must be brought there before any
    // distance is measured.
    return splines.at(0).NearestAlpha(Pose().InverseTransformPoint(worldPoint), refinements);
}

}  // namespace Engine

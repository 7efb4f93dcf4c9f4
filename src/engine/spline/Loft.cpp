/*
 * Turns a cross position and an alpha into a point on a swept section, and builds frames from such
 * points. PointAt does the geometry in the loft's space; FrameAt calls it three times and takes
 * its directions from the differences. Apart from that, the component's update turns the rebuild
 * flag into one notification for each listener it finds.
 */
#include "engine/spline/Loft.h"

namespace Engine {

void LoftLayer::Describe(Schema<LoftLayer>& schema) {
    schema.Required("path", &LoftLayer::path)
        .Field("curve", &LoftLayer::curve)
        .Field("section", &LoftLayer::section)
        .Field("crossScale", &LoftLayer::crossScale)
        .Field("verticalOffset", &LoftLayer::verticalOffset)
        .Field("useVerticalOffset", &LoftLayer::useVerticalOffset)
        .AfterLoad([](const LoftLayer& layer) {
            if (layer.section.size() < 2) throw ContentError("a section needs two points at least");
        });
}

Vec3 LoftLayer::PointAt(float cross, float alpha) const {
    const SplineCurve& spline = Path();
    alpha = spline.Wrapped(alpha);
    const int steps = static_cast<int>(section.size()) - 1;
    // The clamp keeps an end pair of points in use outside 0 to 1. With three points, cross 0.75
    // gives 1.5: step 1, halfway along. Cross 1.2 gives 2.4: still step 1, but 1.4 of the way,
    // past the edge.
    const int step = std::clamp(FloorToInt(cross * steps), 0, steps - 1);
    const Vec2 point = LerpUnclamped(section[step], section[step + 1], cross * steps - step);
    const Vec3 across = spline.RotationAt(alpha) * Vec3(point.x * crossScale.Evaluate(alpha), point.y, 0);
    // This lift follows the up axis however the path is rolled, while the section's own height
    // turns with the path.
    return spline.At(alpha).position + across + kUp * (useVerticalOffset ? verticalOffset.Evaluate(alpha) : 0);
}

LoftFrame LoftLayer::FrameAt(float cross, float alpha, float tangent) const {
    const Vec3 position = PointAt(cross, alpha);
    const Vec3 forward = Normalized(PointAt(cross, alpha + tangent) - position);
    const Vec3 right = Normalized(PointAt(cross + tangent, alpha) - position);
    return {position, right, Normalized(Cross(forward, right)), forward};
}

void Loft::Describe(Schema<Loft>& schema) {
    schema.Field("layers", &Loft::layers);
}
const Registered<Loft> registered;

void Loft::OnUpdate() {
    // Cleared before the listeners run, so a rebuild that one of them asks for is kept for the
    // next update.
    if (!std::exchange(rebuild, false)) return;
    for (LoftListener* listener : FindComponents<LoftListener>()) listener->Notify(*this, LoftListener::kRebuilt);
}

}  // namespace Engine

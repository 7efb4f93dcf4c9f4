/*
 * Sets copies of a template on a loft layer in a grid of count by crossCount. Build turns each
 * pair of indices into shares along and across the loft, and Place turns those into a pose and a
 * scale. SetReversed works the ranges out from the values saved by OnCreate, which must therefore
 * have run before it.
 */
#include "race/track/builders/MegaLoftInstancer.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace ZurazUdez {

void MegaLoftInstancer::Describe(Schema<MegaLoftInstancer>& schema) {
    using Self = MegaLoftInstancer;
    schema.Inherit<MegaLoftBrenvikBase>()
        .Field("templateToSpawn", &Self::templateToSpawn)
        .Field("count", &Self::count)
        .Field("crossCount", &Self::crossCount)
        .Field("startAlpha", &Self::startAlpha)
        .Field("endAlpha", &Self::endAlpha)
        .Field("startCrossAlpha", &Self::startCrossAlpha)
        .Field("endCrossAlpha", &Self::endCrossAlpha)
        .Field("offset", &Self::offset)
        .Field("tangent", &Self::tangent)
        .Field("rotate", &Self::rotate)
        .Field("randomRotation", &Self::randomRotation)
        .Field("mode", &Self::mode)
        .Field("startDistance", &Self::startDistance)
        .Field("length", &Self::length)
        .Field("upright", &Self::upright)
        .Field("uprot", &Self::uprot)
        .Field("groundTag", &Self::groundTag)
        .Field("raycastLength", &Self::raycastLength)
        .Field("useCrossScaleCurve", &Self::useCrossScaleCurve)
        .Field("crossScaleCurve", &Self::crossScaleCurve)
        .Field("mirrorPositions", &Self::mirrorPositions);
}
const Registered<MegaLoftInstancer> registered;

void MegaLoftInstancer::OnCreate() {
    // The authored ranges are kept apart from the live ones, so that turning the track again and
    // again does not negate what is already negated.
    originalStartAlpha = startAlpha;
    originalEndAlpha = endAlpha;
    originalStartDistance = startDistance;
    originalLength = length;
}

void MegaLoftInstancer::Build() {
    const LoftLayer* layer = SurfaceLayer();
    if (!layer || !templateToSpawn) return;
    // The track builds its flag gates each time it switches them on.
    if (templateToSpawn->Name() == "Flags") CleanUp();

    for (int i = 0; i < count; ++i) {
        // Four copies stand at 0, 0.25, 0.5 and 0.75 of the range. With a count of 0 the loop, and
        // so the division, is never reached.
        const float along = static_cast<float>(i) / count;
        // Distances become shares of the path: from 10 with a length of 40 on a path of 200, the
        // copy halfway is at 30 / 200 = 0.15.
        const float alpha = mode == MegaSpawnMode::Alpha ? Lerp(startAlpha, endAlpha, along)
                                                         : (startDistance + length * along) / layer->Path().Length();
        for (int j = 0; j < crossCount; ++j) {
            // Unlike the steps along the path, these reach both ends: three copies stand at 0, 0.5
            // and 1. A single one takes the middle, which also avoids dividing by zero.
            const float across = crossCount == 1 ? 0.5f : static_cast<float>(j) / (crossCount - 1);
            Place(*layer, Lerp(startCrossAlpha, endCrossAlpha, across), alpha, i * crossCount + j);
        }
    }
}

void MegaLoftInstancer::Place(const LoftLayer& layer, float cross, float alpha, int number) {
    const Transform& space = surfaceLoft->Pose();
    const LoftFrame frame = layer.FrameAt(cross, alpha, tangent);
    const Vec3 luck{Random().Value(), Random().Value(), Random().Value()};
    Vec3 position = space.TransformPoint(frame.position + frame.up);
    // The turn by `rotate` is the last factor, so it is made about the axes of the blended frame,
    // however upright that is.
    Quat rotation =
        Lerp(space.Rotation() * frame.Rotation(), Euler(uprot), upright) * Euler(rotate + luck * randomRotation);

    if (!groundTag.empty()) {
        // Starts above the copy so that ground higher than the loft is found too. Without a hit
        // the copy keeps its place on the loft.
        const Ray drop{position + kUp * raycastLength, -kUp};
        if (const auto hit = Physics::Raycast(drop, kInfinity, LayerMask::Named({groundTag}))) {
            position = hit->point;
            rotation = FromToRotation(kUp, hit->normal) * rotation;
        }
    }

    // Added after the drop and along the final up axis, so the offset also raises copies that were
    // set on the ground.
    SceneObject& copy = AddCopy(*templateToSpawn, number, position + rotation * kUp * offset, rotation);
    // The share is wrapped because mirrored ranges make it negative.
    copy.Pose().SetLocalScale({useCrossScaleCurve ? crossScaleCurve.Evaluate(layer.Path().Wrapped(alpha)) : 1, 1, 1});
}

void MegaLoftInstancer::SetReversed(bool state) {
    isReversed = state;
    // Mirroring turns a range of 0.1 to 0.3 into -0.1 to -0.3, which on a closed path is 0.9 back
    // to 0.7.
    const float direction = state && mirrorPositions ? -1 : 1;
    startAlpha = originalStartAlpha * direction;
    endAlpha = originalEndAlpha * direction;
    startDistance = originalStartDistance * direction;
    length = originalLength * direction;
    rotate.y = state ? 180 : 0;
    Rebuild();
    // Has to follow Rebuild, which fills the list anew. The copies keep the numbers in their
    // names.
    if (state) std::ranges::reverse(createdGameObjects);
}

}  // namespace ZurazUdez

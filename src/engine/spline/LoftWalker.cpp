/*
 * Reads a frame from one layer of a loft and carries it from the loft's space into the world as
 * the object's pose.
 */
#include "engine/spline/LoftWalker.h"

namespace Engine {

void LoftWalker::Describe(Schema<LoftWalker>& schema) {
    schema.Field("surfaceLoft", &LoftWalker::surfaceLoft)
        .Field("surfaceLayer", &LoftWalker::surfaceLayer)
        .Field("alpha", &LoftWalker::alpha)
        .Field("crossAlpha", &LoftWalker::crossAlpha)
        .Field("offset", &LoftWalker::offset)
        .Field("rotate", &LoftWalker::rotate)
        .Field("useCrossScale", &LoftWalker::useCrossScale)
        .Field("crossScale", &LoftWalker::crossScale);
}
const Registered<LoftWalker> registered;

void LoftWalker::UpdatePlacement() {
    if (!surfaceLoft) return;
    constexpr float kTangent = 0.001f;
    // An index that has no layer throws std::out_of_range.
    const LoftLayer& layer = surfaceLoft->layers.at(surfaceLayer);
    const LoftFrame frame = layer.FrameAt(crossAlpha, alpha, kTangent);
    const Transform& space = surfaceLoft->Pose();
    // Rotations apply from right to left: the walker's own turn, then the surface frame, then the
    // loft's rotation. The offset is added in the loft's space, before the transform.
    Pose().SetPositionAndRotation(space.TransformPoint(frame.position + frame.up * offset),
                                  space.Rotation() * frame.Rotation() * Euler(rotate));
    // Wrapped as the surface wraps it, so that both read the same place: 1.25 on a closed path is
    // 0.25. The other two axes are set to 1.
    if (useCrossScale) Pose().SetLocalScale({crossScale.Evaluate(layer.Path().Wrapped(alpha)), 1, 1});
}

}  // namespace Engine

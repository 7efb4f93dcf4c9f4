/*
 * Works out a world point from either a tracked transform or a fixed position, projects it through
 * the main camera, and places the element there. The two SetFields overloads choose between these
 * sources.
 */
#include "framework/ui/widgets/WorldToCanvas.h"

#include "engine/render/Camera.h"

namespace Framework::inline UI {

const Registered<WorldToCanvas> registered;

void WorldToCanvas::Describe(Schema<WorldToCanvas>& schema) {
    schema.Field("trackedTransform", &WorldToCanvas::trackedTransform)
        .Field("WorldSpaceOffset", &WorldToCanvas::WorldSpaceOffset)
        .Field("transformWorldSpaceOffset", &WorldToCanvas::transformWorldSpaceOffset)
        .Field("ScreenSpaceOffset", &WorldToCanvas::ScreenSpaceOffset)
        .Field("worldPosition", &WorldToCanvas::worldPosition);
}

void WorldToCanvas::SetFields(Transform* tracked, Vec3 worldOffset, bool offsetIsLocal, Vec2 screenOffset) {
    trackedTransform = tracked;
    WorldSpaceOffset = worldOffset;
    transformWorldSpaceOffset = offsetIsLocal;
    ScreenSpaceOffset = screenOffset;
}

void WorldToCanvas::SetFields(Vec3 position, Vec3 worldOffset, Vec2 screenOffset) {
    // Clearing the tracked transform is what makes WorldPoint use the fixed position.
    SetFields(nullptr, worldOffset, false, screenOffset);
    worldPosition = position;
}

Vec3 WorldToCanvas::WorldPoint() const {
    if (!trackedTransform) return worldPosition + WorldSpaceOffset;
    // With an offset of (0, 1, 0) and a target scaled by 2, the first form lands two units along
    // the target's own up axis, the second one unit along the world's.
    return transformWorldSpaceOffset ? trackedTransform->TransformPoint(WorldSpaceOffset)
                                     : trackedTransform->Position() + WorldSpaceOffset;
}

void WorldToCanvas::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // Without a main camera the element stays where it was. Depth is dropped, leaving z at 0.
    if (camera) Pose().SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(WorldPoint())) + ScreenSpaceOffset, 0));
}

}  // namespace Framework::inline UI

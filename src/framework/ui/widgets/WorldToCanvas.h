// Keeps an element of a screen canvas over a point of the world, as the main camera sees it.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline UI {

class WorldToCanvas : public OptimizedGameObject {
public:
    static void Describe(Schema<WorldToCanvas>& schema);

    void SetFields(Transform* tracked, Vec3 worldOffset, bool offsetIsLocal, Vec2 screenOffset);
    void SetFields(Vec3 position, Vec3 worldOffset, Vec2 screenOffset);

    Ref<Transform> trackedTransform;
    Vec3 WorldSpaceOffset;
    // Whether the offset turns and scales with what is tracked.
    bool transformWorldSpaceOffset = false;
    Vec2 ScreenSpaceOffset;  // pixels
    // Used while nothing is tracked.
    Vec3 worldPosition;

private:
    void OnLateUpdate() override;
    Vec3 WorldPoint() const;
};

}  // namespace Framework::inline UI

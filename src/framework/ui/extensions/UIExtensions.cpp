/*
 * Turns distances in a scroll view into its normalized range, and shortens slider and pointer
 * calls. ScrollToCenter measures how far a target lies from the viewport's middle, and
 * NormalizeScrollDistance makes that a share of the hidden content.
 */
#include "framework/ui/extensions/UIExtensions.h"

#include "engine/input/Input.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Framework::inline UI {

Bounds UIExtensions::TransformBoundsTo(RectTransform* source, const Transform& target) {
    if (!source) return {};
    const Rect box = source->BoxIn(target);
    return {Vec3(box.min, 0), Vec3(box.max, 0)};
}

float UIExtensions::NormalizeScrollDistance(ScrollView& view, int axis, float distance) {
    const float room = view.Viewport().Size()[axis];
    const float hidden = TransformBoundsTo(view.Content(), view.Viewport().Pose()).Size()[axis] - room;
    // Content of 500 in a viewport of 200 hides 300, so a distance of 60 becomes 0.2. Content that
    // fits has nowhere to scroll and gives 0.
    return hidden > 0 ? distance / hidden : 0;
}

void UIExtensions::ScrollToCenter(ScrollView& view, RectTransform& target) {
    const float middle = view.Viewport().LocalRect().Center().x;
    const float distance = middle - TransformBoundsTo(&target, view.Viewport().Pose()).Center().x;
    // The distance is negative for a target right of the middle, so subtracting it scrolls further
    // right.
    view.SetHorizontalNormalizedPosition(view.HorizontalNormalizedPosition() -
                                         NormalizeScrollDistance(view, 0, distance));
}

void UIEventSyncExtensions::SetValue(Slider& slider, float value, float min, float max) {
    // The range goes first, so that the value is set against the new limits.
    slider.SetRange(min, max);
    slider.SetValueWithoutNotify(value);
}

bool EventSystemExtensions::IsPointerOverUIObject() {
    return IsPointerOverUIObject(Input().PointerPosition());
}

bool EventSystemExtensions::IsPointerOverUIObject(Vec2 screenPoint) {
    return Raycast(screenPoint);
}

}  // namespace Framework::inline UI

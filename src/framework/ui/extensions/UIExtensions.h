// Shorthands for scroll views, for the pointer, and for setting controls without their listeners hearing of it.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace Framework::inline UI {

namespace UIExtensions {

// Empty without a source.
Bounds TransformBoundsTo(RectTransform* source, const Transform& target);
// As a fraction of how far the view can scroll on that axis (0 is horizontal); 0 when its content fits.
float NormalizeScrollDistance(ScrollView& view, int axis, float distance);
// Sideways only, and no further than the ends.
void ScrollToCenter(ScrollView& view, RectTransform& target);

}  // namespace UIExtensions

namespace UIEventSyncExtensions {

void SetValue(Slider& slider, float value, float min, float max);
inline void SetValue(Toggle& toggle, bool value) {
    toggle.SetIsOnWithoutNotify(value);
}
inline void SetValue(InputField& field, std::string_view value) {
    field.SetTextWithoutNotify(value);
}

}  // namespace UIEventSyncExtensions

namespace EventSystemExtensions {

bool IsPointerOverUIObject();
// Whether a finger there would land on the interface rather than on the world behind it.
bool IsPointerOverUIObject(Vec2 screenPoint);

}  // namespace EventSystemExtensions

}  // namespace Framework::inline UI

/*
 * Turns a pointer position into a value and shows it in the fill and the handle; presses, drags
 * and SetValue all pass through SetValueWithoutNotify, which keeps the value between the ends.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"

namespace Engine {

const Registered<Slider> registered;

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Brings the authored value into the range and places the fill and the handle.
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so that dragging within one whole step or past an end
    // does not notify again.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // std::clamp would let a NaN through, and it requires an upper end that is not below the lower
    // one.
    if (std::isnan(newValue)) newValue = minValue;
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
    if (fill) fill->SetFillAmount(NormalizedValue());
    if (!handle) return;
    Anchors anchors = handle->GetAnchors();
    anchors.min.x = anchors.max.x = NormalizedValue();
    handle->SetAnchors(anchors);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    RectTransform& track = handle ? RectTransform::Of(*handle->Object().Parent()) : Frame();
    const Rect area = track.LocalRect();
    // With whole numbers from 0 to 10, a pointer at 37% of the track gives 3.7, which becomes 4.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, track.ScreenToLocal(event.position).x)));
}

}  // namespace Engine

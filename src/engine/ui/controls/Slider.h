// A value between two ends, set by dragging from left to right. One that is not interactable serves as a bar.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Image;

class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    Slider() { greyWhenDisabled = false; }

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    float MaxValue() const { return maxValue; }
    // Brings the value inside, without notifying.
    void SetRange(float min, float max);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    bool wholeNumbers = false;
    BoundSignal<float> onValueChanged;

private:
    float value = 0, minValue = 0, maxValue = 1;
    Ref<Image> fill;
    // It travels the width of its parent.
    Ref<RectTransform> handle;
};

}  // namespace Engine

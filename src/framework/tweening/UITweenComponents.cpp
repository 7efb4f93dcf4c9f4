/*
 * Applies a tween's weight to anchored positions and colours. TweenRectTransform moves the
 * rectangle and leaves turn and scale to its base, while TweenColor chooses what to paint at each
 * step.
 */
#include "framework/tweening/UITweenComponents.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Framework::inline Tweening {

const Registered<TweenAnchoredPosition3D, TweenRectTransform, TweenColor> registered;

void TweenRectTransform::Describe(Schema<TweenRectTransform>& schema) {
    schema.Inherit<TurnAndScaleTween>()
        .Field("fromAnchoredPosition3D", &TweenRectTransform::fromAnchoredPosition3D)
        .Field("toAnchoredPosition3D", &TweenRectTransform::toAnchoredPosition3D);
}

void TweenRectTransform::TweenUpdate(float value) {
    CachedRectTransform()->SetAnchoredPosition(Lerp(fromAnchoredPosition3D, toAnchoredPosition3D, value));
    TurnAndScaleTween::TweenUpdate(value);
}

void TweenColor::Describe(Schema<TweenColor>& schema) {
    schema.Inherit<TweenComponentBase>()
        .Field("startColor", &TweenColor::startColor)
        .Field("endColor", &TweenColor::endColor);
}

void TweenColor::TweenUpdate(float value) {
    // From the default white to the default black, a weight of 0.25 gives 0.75 in red, green and
    // blue.
    const Color color = Lerp(startColor, endColor, value);
    // The renderer wins when there are both, and the graphic then keeps its colour. With neither,
    // the step does nothing.
    if (Renderer* renderer = CachedRenderer()) {
        renderer->OwnMaterial()->SetColor(color);
    } else if (Graphic* graphic = CachedGraphic()) {
        graphic->SetColor(color);
    }
}

}  // namespace Framework::inline Tweening

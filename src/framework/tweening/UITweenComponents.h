// The tween components that reach into the interface. A canvas is flat, so the z of a position is not used.
#pragma once

#include "framework/tweening/TweenComponents.h"

namespace Framework::inline Tweening {

class TweenAnchoredPosition3D : public VectorTween {
    void TweenUpdate(float value) override { CachedRectTransform()->SetAnchoredPosition(Lerp(from, to, value)); }
};

class TweenRectTransform : public TurnAndScaleTween {
public:
    static void Describe(Schema<TweenRectTransform>& schema);

    Vec3 fromAnchoredPosition3D, toAnchoredPosition3D;

private:
    void TweenUpdate(float value) override;
};

// Of a renderer's material, or else of a graphic.
class TweenColor : public TweenComponentBase {
public:
    static void Describe(Schema<TweenColor>& schema);

    Color startColor = Color::White(), endColor = Color::Black();

private:
    void TweenUpdate(float value) override;
};

}  // namespace Framework::inline Tweening

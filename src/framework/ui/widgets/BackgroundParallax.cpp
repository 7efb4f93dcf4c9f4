/*
 * Picks a standard screen shape once at start, uses it to widen the frame and to set how often the
 * texture repeats, then shifts the texture coordinates a little on every update.
 */
#include "framework/ui/widgets/BackgroundParallax.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/ui/extensions/RectTransformExtensions.h"

namespace Framework::inline UI {

const Registered<BackgroundParallax> registered;

Vec2 AspectRatio::GetAspectRatio() {
    const Camera* camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : Shared<Screen>().Aspect();
    // A square-ish 1.33 gives (4, 3), exactly 1.5 already gives (3, 2), and 1.78 gives (16, 9).
    // From 2 upwards it is (19.5, 9).
    if (aspect < 1.5f) return {4, 3};
    if (aspect < 1.7f) return {3, 2};
    return aspect < 2 ? Vec2(16, 9) : Vec2(19.5f, 9);
}

void BackgroundParallax::Describe(Schema<BackgroundParallax>& schema) {
    schema.Field("parallaxSpeed", &BackgroundParallax::parallaxSpeed)
        .Field("forceExpandSizes", &BackgroundParallax::forceExpandSizes);
}

void BackgroundParallax::OnStart() {
    constexpr int kPixelsPerUnitOfBleed = 360;
    constexpr float kVeryWide = 17, kWide = 10, kExpansion = 100;

    background = &RequireComponent<RawImage>();
    RectTransform& rect = background->Frame();
    rect.SetSizeDelta(Shared<Screen>().size / kPixelsPerUnitOfBleed);
    const Vec2 shape = AspectRatio::GetAspectRatio();
    // Of the four shapes only (19.5, 9) exceeds 17.
    if (shape.x > kVeryWide && forceExpandSizes) {
        RectTransformExtensions::SetLeft(rect, -kExpansion);
        RectTransformExtensions::SetRight(rect, -kExpansion);
    }
    // Halving or doubling brings the shapes to similar counts: (16, 9) becomes 8 by 4.5 repeats
    // and (4, 3) becomes 8 by 6.
    background->uvRect = {{0, 0}, shape.x > kWide ? shape / 2.f : shape * 2.f};
}

void BackgroundParallax::OnUpdate() {
    Rect& uv = background->uvRect;
    uv = Rect::FromSize(uv.min + Vec2(parallaxSpeed, 0), uv.Size());
}

}  // namespace Framework::inline UI

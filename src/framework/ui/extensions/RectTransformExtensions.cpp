/*
 * Moves single edges of a rectangle and fits a picture into one. Each edge setter reads both
 * offsets, replaces one coordinate and writes the pair back, so the other three edges keep their
 * offsets.
 */
#include "framework/ui/extensions/RectTransformExtensions.h"

namespace Framework::inline UI {

Rect RectTransformExtensions::GetScreenRect(RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners[0], corners[2]};
}

void RectTransformExtensions::SetLeft(RectTransform& rect, float left) {
    const auto [min, max] = rect.Offsets();
    rect.SetOffsets({{left, min.y}, max});
}

void RectTransformExtensions::SetRight(RectTransform& rect, float right) {
    const auto [min, max] = rect.Offsets();
    // The max offset points outwards from its anchor, so an inset of 10 is stored as -10.
    rect.SetOffsets({min, {-right, max.y}});
}

void RectTransformExtensions::SetTop(RectTransform& rect, float top) {
    const auto [min, max] = rect.Offsets();
    rect.SetOffsets({min, {max.x, -top}});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float bottom) {
    const auto [min, max] = rect.Offsets();
    rect.SetOffsets({{min.x, bottom}, max});
}

Vec2 CanvasEstensions::SizeToParent(RawImage& image, float padding) {
    RectTransform& rect = image.Frame();
    Vec2 size;
    if (image.texture) {
        Vec2 bounds = rect.Size() * (1 - padding);
        // A picture on its side needs the room swapped; 90 and 270 degrees both leave 90.
        if (RoundToInt(image.Pose().EulerAngles().z) % 180 == 90) std::swap(bounds.x, bounds.y);
        const Vec2 picture = image.texture->Size();
        // The smaller ratio fits both ways: 200 x 100 in a room of 100 x 100 gives 0.5, so 100 x
        // 50.
        size = picture * std::min(bounds.x / picture.x, bounds.y / picture.y);
    }
    rect.SetSize(size);
    return rect.SizeDelta();
}

}  // namespace Framework::inline UI

// Shorthands for the edges of a rectangle, and for fitting a picture into one.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/RawImage.h"

namespace Framework::inline UI {

namespace RectTransformExtensions {

Rect GetScreenRect(RectTransform& rect);
// The distance from the anchors, inwards.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

}  // namespace RectTransformExtensions

namespace CanvasEstensions {

// Shrinks the image's rectangle to its texture's proportions, less `padding` (0..1). Gives the new size delta.
Vec2 SizeToParent(RawImage& image, float padding = 0);

}  // namespace CanvasEstensions

}  // namespace Framework::inline UI

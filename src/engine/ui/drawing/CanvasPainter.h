// Draws the canvases: those of the screen as the overlay, and each of the world through a renderer beside it.
#pragma once

#include "engine/scene/Shared.h"
#include "engine/ui/ShownElements.h"
#include "engine/ui/drawing/Atlas.h"

namespace Engine {

class DrawList;

class CanvasPainter : public Referable {
public:
    CanvasPainter();

    void ShowInWorld(Canvas& root);
    void PaintScreen(DrawList& list);

private:
    void Paint(std::span<const ShownElement> elements, DrawList& list, const Mat4& worldToList, float pixelsPerUnit);

    Atlas atlas;
};

}  // namespace Engine

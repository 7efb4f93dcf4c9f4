/*
 * Derives the scale and the area of screen canvases from the current screen size, and announces
 * world canvases to the painter when they are created.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Engine {
namespace {

const Registered<Canvas> registered;

const Vec2 kDesignSize{1280, 720};

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("space", &Canvas::space).Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFactor() {
    const Vec2 scales = Vec2(Shared<Screen>().size) / kDesignSize;
    // The smaller scale keeps the whole design visible: 2560 by 1080 pixels give min(2, 1.5) =
    // 1.5, and an area about 1707 units wide.
    return std::min(scales.x, scales.y);
}

Rect Canvas::ScreenArea() {
    return {{0, 0}, Vec2(Shared<Screen>().size) / ScaleFactor()};
}

void Canvas::OnCreate() {
    Frame().LocalRect();
    Shared<EventSystem>();
    auto& painter = Shared<CanvasPainter>();
    if (space == CanvasSpace::World) painter.ShowInWorld(*this);
}

}  // namespace Engine

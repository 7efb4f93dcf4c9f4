#include "engine/ui/drawing/CanvasPainter.h"

#include "engine/render/DrawListRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

// How far, in canvas units, an outline or a shadow may reach beyond its element.
constexpr float kOverhang = 16;

}  // namespace

CanvasPainter::CanvasPainter() {
    Shared<Graphics>().beforeDrawing.Add(this, [this] { atlas.Trim(); });
    Shared<Graphics>().overlay.Add(this, &CanvasPainter::PaintScreen);
}

void CanvasPainter::ShowInWorld(Canvas& root) {
    auto* renderer = root.GetComponent<DrawListRenderer>();
    if (!renderer) renderer = &root.Object().AddComponent<DrawListRenderer>();
    renderer->area = root.Frame().LocalRect();
    renderer->fill.Add(&root, [this, &root](DrawList& list) {
        std::vector<ShownElement> elements = ShownElements(root);
        // Only the screen can clip.
        for (ShownElement& element : elements) element.clip.reset();
        Paint(elements, list, glm::inverse(root.Pose().Matrix()), 1);
    });
}

void CanvasPainter::PaintScreen(DrawList& list) {
    Paint(ShownOnScreen(), list, Mat4(1), Canvas::ScaleFactor());
}

void CanvasPainter::Paint(std::span<const ShownElement> elements, DrawList& list, const Mat4& worldToList,
                          float pixelsPerUnit) {
    for (const ShownElement& element : elements) {
        if (!element.graphic || element.color.a <= 0) continue;
        Brush brush(list, atlas, pixelsPerUnit);
        if (const Mask* mask = element.shapedMask) {
            brush.SetMatrix(worldToList * mask->Pose().Matrix());
            mask->ApplyShape(brush, brush.Footprint(element.maskArea), element.maskArea.Size());
        }
        brush.SetMatrix(glm::translate(worldToList * element.object->Pose().Matrix(), {0, -element.sink, 0}));
        const Rect reach = brush.Footprint({element.area.min - kOverhang, element.area.max + kOverhang});
        if (reach.Intersection(element.clip.value_or(reach)).IsEmpty()) continue;

        brush.style.clip = element.clip;
        brush.style.effect = element.greyed ? DrawEffect::Greyscale : DrawEffect::Normal;
        brush.opacity = element.opacity;
        element.graphic->Guarded([&] {
            element.graphic->Paint(brush, {element.area, element.color, element.ownSink});
        });
    }
}

}  // namespace Engine

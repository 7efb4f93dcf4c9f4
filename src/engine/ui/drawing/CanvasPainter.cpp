#include "engine/ui/drawing/CanvasPainter.h"

#include "engine/render/Device.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

// How long a part of a screen may be left out while its drawings are painted ahead, at most.
constexpr int kMostFramesHeld = 6;

// How far, in canvas units, an outline or a shadow may reach beyond its element.
constexpr float kOverhang = 16;

// The solid middle of an element that nothing below it shows through.
struct Cover {
    static std::optional<Cover> Of(const ShownElement& element) {
        Rect pressed = element.area;
        pressed.max.y -= element.ownSink;
        const Rect solid = OpaquePart(element, pressed);
        if (solid.IsEmpty()) return std::nullopt;
        const Mat4 worldToArea =
            glm::translate(Mat4(1), {0, element.sink, 0}) * glm::inverse(element.object->Pose().Matrix());
        return Cover{worldToArea, solid, element.clip};
    }

    bool Hides(Vec2 worldPoint) const {
        return solid.Contains(TransformPoint(worldToArea, Vec3(worldPoint, 0))) &&
               (!clip || clip->Contains(worldPoint));
    }

    // The whole pixels of the world that it surely paints over, where it stands upright: its solid middle, less a
    // margin for the rounding of its slices and of its place onto pixels.
    Rect HiddenPixels() const {
        constexpr float kMargin = 2, kUpright = 1e-4f;
        const Mat4 areaToWorld = glm::inverse(worldToArea);
        if (std::abs(areaToWorld[0].y) > kUpright || std::abs(areaToWorld[1].x) > kUpright) return {};
        const Vec2 corner = TransformPoint(areaToWorld, Vec3(solid.min, 0)),
                   opposite = TransformPoint(areaToWorld, Vec3(solid.max, 0));
        Rect box{glm::min(corner, opposite), glm::max(corner, opposite)};
        if (clip) box = box.Intersection(*clip);
        return {glm::ceil(box.min + kMargin), glm::floor(box.max - kMargin)};
    }

    Mat4 worldToArea;
    Rect solid;
    std::optional<Rect> clip;
};

// The box that an element may paint in, in the world.
Rect Reach(const ShownElement& element) {
    const Rect area{element.area.min - Vec2(kOverhang, kOverhang + element.sink), element.area.max + kOverhang};
    const Rect box = WorldBox(*element.object, area);
    return element.clip ? box.Intersection(*element.clip) : box;
}

// Leaves out what the solid elements above it hide whole, which would only cost drawing: above all the raw images of
// the cameras that draw into a texture, which then need not draw.
std::vector<ShownElement> Uncovered(std::span<const ShownElement> elements) {
    std::vector<Cover> covers;
    std::vector<const ShownElement*> shown;
    for (const ShownElement& element : elements | std::views::reverse) {
        if (!element.graphic) continue;
        if (element.graphic->StaysInArea()) {
            const auto [min, max] = Reach(element);
            const auto hides = [&](const Cover& cover) {
                return cover.Hides(min) && cover.Hides(max) && cover.Hides({min.x, max.y}) &&
                       cover.Hides({max.x, min.y});
            };
            if (std::ranges::any_of(covers, hides)) continue;
        }
        shown.push_back(&element);
        if (auto cover = Cover::Of(element)) covers.push_back(*cover);
    }
    std::vector<ShownElement> backToFront;
    backToFront.reserve(shown.size());
    for (const ShownElement* element : shown | std::views::reverse) backToFront.push_back(*element);
    return backToFront;
}

// For each element, from the first, what the solid elements drawn after it paint over: the pixels that its drawing
// can leave out. `firsts[i]` is the first box of `boxes` that lies over element i.
struct Hidden {
    explicit Hidden(std::span<const ShownElement> elements) {
        // Smaller boxes would spare less drawing than they cost to cut round.
        constexpr float kLeastArea = 24 * 24;
        std::vector<std::pair<size_t, Rect>> found;
        for (size_t i = 0; i < elements.size(); ++i) {
            const auto cover = elements[i].graphic ? Cover::Of(elements[i]) : std::nullopt;
            const Rect box = cover ? cover->HiddenPixels() : Rect{};
            const Vec2 size = box.Size();
            if (!box.IsEmpty() && size.x * size.y >= kLeastArea) found.emplace_back(i, box);
        }
        firsts.reserve(elements.size());
        for (size_t i = 0, box = 0; i < elements.size(); ++i) {
            while (box < found.size() && found[box].first <= i) ++box;
            firsts.push_back(box);
        }
        for (const auto& [element, box] : found) boxes.push_back(box);
    }

    std::span<const Rect> Over(size_t element) const { return std::span(boxes).subspan(firsts[element]); }

    std::vector<Rect> boxes;
    std::vector<size_t> firsts;
};

}  // namespace

CanvasPainter::CanvasPainter() {
    Shared<Graphics>().beforeDrawing.Add(this, [this] {
        atlas.Trim();
        // What has closed again before a frame was drawn needs no painting.
        for (const Ref<SceneObject>& part : std::exchange(toHold, {})) {
            if (!part || !part->IsActive()) continue;
            Prepaint(*part);
            held.push_back(part);
        }
        PrepaintNow();
        // The first frame of a scene paints nearly all that it shows: the drawings start together, and paint while
        // the rest of the frame is prepared.
        if (std::exchange(sceneLoaded, false)) PaintAhead(Uncovered(ShownOnScreen(held)));
        for (const Texture* texture : atlas.TakeReadyTextures()) Shared<Device>().Upload(*texture);
        if (!atlas.IsPainting() || Shared<GameClock>().frame > heldUntil) held.clear();
    });
    Scenes::Loaded().Add(this, [this](const std::string&) {
        atlas.OnSceneChange();
        sceneLoaded = true;
    });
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

void CanvasPainter::HoldUntilPainted(SceneObject& opened) {
    toHold.emplace_back(&opened);
    heldUntil = Shared<GameClock>().frame + kMostFramesHeld;
}

void CanvasPainter::PrepaintNow() {
    for (const Ref<SceneObject>& hidden : std::exchange(toPrepaint, {})) {
        if (hidden) PaintAhead(ShownWhenOpened(*hidden));
    }
}

void CanvasPainter::PaintAhead(std::vector<ShownElement> elements) {
    // Images alone paint drawings, and need nothing of their creation to do so: other graphics may not have been
    // created yet.
    std::erase_if(elements,
                  [](const ShownElement& element) { return !element.graphic || !As<Image>(*element.graphic); });
    DrawList scratch;
    atlas.SetPreparing(true);
    Paint(elements, scratch, Mat4(1), Canvas::ScaleFactor());
    atlas.SetPreparing(false);
}

// On the screen, the world's units are the list's pixels.
void CanvasPainter::PaintScreen(DrawList& list) {
    const std::vector<ShownElement> elements = Uncovered(ShownOnScreen(held));
    Paint(elements, list, Mat4(1), Canvas::ScaleFactor(), true);
    // What covers the screen is drawn first, and what lies over it is cut only where something solid paints over it.
    list.coversTarget = !elements.empty() && CoversScreen(elements.front());
}

void CanvasPainter::Paint(std::span<const ShownElement> elements, DrawList& list, const Mat4& worldToList,
                          float pixelsPerUnit, bool leavesOutHidden) {
    const std::optional<Hidden> hidden =
        leavesOutHidden ? std::optional<Hidden>(std::in_place, elements) : std::nullopt;
    for (size_t i = 0; i < elements.size(); ++i) {
        const ShownElement& element = elements[i];
        if (!element.graphic || element.color.a <= 0) continue;
        Brush brush(list, atlas, pixelsPerUnit);
        if (hidden) brush.hidden = hidden->Over(i);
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

/*
 * Walks a canvas's tree depth first, lays objects out on the way and records what drawing and
 * touching need. `Collect` takes its element by value, so what an object changes reaches its own
 * children and never its siblings. Objects are added before their children, and the stable sort by
 * `sortingOrder` keeps that order among equals, so the lists run from back to front.
 */
#include "engine/ui/ShownElements.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {
namespace {

// Two nested groups at 0.05 multiply to 0.0025, less than this 0.0039, so the whole branch is
// dropped, for touches too.
constexpr float kLeastOpacity = 1.f / 255;

template <class T>
T* Enabled(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (T* match = As<T>(*component); match && match->IsEnabled()) return match;
    }
    return nullptr;
}

Rect ScreenBox() {
    return {{0, 0}, Shared<Screen>().size};
}

// `element` comes in as the parent's. `opened`, if given, and all within it are taken as active.
void Collect(SceneObject& object, ShownElement element, std::vector<ShownElement>& shown,
             const SceneObject* opened = nullptr) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        element.sortingOrder = canvas->SortingOrder().value_or(element.sortingOrder);
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        element.opacity *= Clamp01(group->alpha);
        element.touchable &= group->blocksRaycasts;
        if (element.opacity < kLeastOpacity) return;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) element.area = rect->Place(element.area);

    element.object = &object;
    element.graphic = Enabled<Graphic>(object);
    element.color = element.graphic ? element.graphic->GetColor() : Color::White();
    // The parent's own sink becomes an inherited one. A button pressed by 5 has `ownSink` 5, and
    // its label `sink` 5 and `ownSink` 0.
    element.sink += std::exchange(element.ownSink, 0);
    if (const auto* control = Enabled<Selectable>(object)) {
        element.color = control->FaceColor(element.color);
        element.ownSink = control->Sink();
        element.greyed |= control->LooksDisabled();
    }
    shown.push_back(element);

    if (const auto* mask = Enabled<Mask>(object)) {
        // Set after the element was added, so a mask does not cut itself. `VisibleBox` already
        // includes the outer clip, so nested masks narrow it; of shaped masks only the innermost
        // is kept.
        element.clip = element.VisibleBox();
        if (mask->IsShaped()) std::tie(element.shapedMask, element.maskArea) = std::pair(mask, element.area);
    }
    for (SceneObject* child : object.Children()) {
        // An inactive child is still followed when it leads down to `opened` or lies in it.
        if (child->IsActiveSelf() || (opened && (opened->IsWithin(*child) || child->IsWithin(*opened))))
            Collect(*child, element, shown, opened);
    }
}

}  // namespace

// A rectangle that holds all four screen corners holds the screen, even when it is rotated.
bool CoversScreen(const ShownElement& element) {
    if (OpaquePart(element, element.area) != element.area) return false;
    // Half a pixel in, for rounding errors.
    const auto [min, max] = Edges{0.5f, 0.5f, 0.5f, 0.5f}.Inside(ScreenBox());
    return element.Contains(min) && element.Contains(max) && element.Contains({min.x, max.y}) &&
           element.Contains({max.x, min.y});
}

Rect OpaquePart(const ShownElement& element, Rect area) {
    if (!element.graphic || element.opacity * element.color.a < 1 || element.shapedMask) return {};
    return element.graphic->SolidPart(area);
}

Rect WorldBox(const SceneObject& object, Rect area) {
    const Bounds box = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(object.Pose().Matrix());
    return {box.min, box.max};
}

Rect ShownElement::VisibleBox() const {
    const Rect box = WorldBox(*object, area);
    return clip ? box.Intersection(*clip) : box;
}

bool ShownElement::Contains(Vec2 screenPoint) const {
    const Rect box = VisibleBox();
    // The box of a rotated element is larger than the element, so the point is also tested in the
    // element's own space.
    return !box.IsEmpty() && box.Contains(screenPoint) &&
           area.Contains(object->Pose().InverseTransformPoint(Vec3(screenPoint, 0)));
}

std::vector<ShownElement> ShownElements(Canvas& root) {
    std::vector<ShownElement> shown;
    Collect(root.Object(), {}, shown);
    std::ranges::stable_sort(shown, {}, &ShownElement::sortingOrder);
    return shown;
}

std::vector<ShownElement> ShownWhenOpened(SceneObject& hidden) {
    auto* canvas = hidden.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsRoot()) canvas = canvas->Object().Parent()->GetComponentInParent<Canvas>();
    if (!canvas) return {};
    std::vector<ShownElement> shown;
    // Starts at the root rather than at `hidden`, to inherit opacity, clips and area from above;
    // the rest is then removed.
    Collect(canvas->Object(), {}, shown, &hidden);
    std::erase_if(shown, [&](const ShownElement& element) { return !element.object->IsWithin(hidden); });
    std::ranges::stable_sort(shown, {}, &ShownElement::sortingOrder);
    return shown;
}

std::vector<ShownElement> ShownOnScreen(std::span<const Ref<SceneObject>> leftOut) {
    std::vector<ShownElement> shown;
    for (Canvas* canvas : FindComponents<Canvas>()) {
        if (canvas->FillsScreen()) Collect(canvas->Object(), {.clip = ScreenBox()}, shown);
    }
    // Has to precede the search for a cover, or a left out element could still hide others.
    std::erase_if(shown, [&](const ShownElement& element) {
        return std::ranges::any_of(
            leftOut, [&](const Ref<SceneObject>& part) { return part && element.object->IsWithin(*part); });
    });
    std::ranges::stable_sort(shown, {}, &ShownElement::sortingOrder);
    // Searches from the front. If the fourth of five elements covers the screen, the first three
    // go and the cover stays.
    const auto cover = std::find_if(shown.rbegin(), shown.rend(), CoversScreen);
    if (cover != shown.rend()) shown.erase(shown.begin(), std::prev(cover.base()));
    return shown;
}

}  // namespace Engine

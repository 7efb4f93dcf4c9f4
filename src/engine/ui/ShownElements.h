// Lays canvases out and lists their elements from back to front, each with what it inherits from those above it.
// Drawing, touching and the driver's queries all work from this list, so they cannot disagree.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Canvas;
class Graphic;
class Mask;
class SceneObject;

struct ShownElement {
    // The box around it in the world, less what masks cut off.
    Rect VisibleBox() const;
    bool Contains(Vec2 screenPoint) const;

    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Rect area;  // in its own space
    Color color;
    // How far its own control, and the controls above it, are pressed down.
    float ownSink = 0, sink = 0;

    int sortingOrder = 0;
    float opacity = 1;
    bool greyed = false;
    bool touchable = true;
    std::optional<Rect> clip;  // in the world
    const Mask* shapedMask = nullptr;
    Rect maskArea;  // in the mask's space
};

// These hold for this frame only.
std::vector<ShownElement> ShownElements(Canvas& root);
// Of all screen canvases, without those behind an element that covers the whole screen. What lies in `leftOut` is
// taken as not there.
std::vector<ShownElement> ShownOnScreen(std::span<const Ref<SceneObject>> leftOut = {});

// Of the screen canvas that holds `hidden`, as if it and all within it were active, with nothing cut off at the
// screen's edges: only the elements within it.
std::vector<ShownElement> ShownWhenOpened(SceneObject& hidden);

// Whether it hides the whole screen.
bool CoversScreen(const ShownElement& element);

// The part of `area`, in the element's space, that nothing beneath the element shows through: empty where it is
// see-through.
Rect OpaquePart(const ShownElement& element, Rect area);

// The box around an object's area, in the world's xy plane.
Rect WorldBox(const SceneObject& object, Rect area);

}  // namespace Engine

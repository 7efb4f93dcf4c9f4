// What a player could see and touch on the screen right now: for the driver, and for tests. Boxes are in pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"

namespace Engine {

class SceneObject;
class Text;

struct ReachableControl {
    SceneObject* object;
    std::string text;  // of its first label
    Rect box;
    // A finger put down here presses this control.
    Vec2 point;
};

// Those that are enabled, and that some part of is neither covered nor clipped; from back to front.
std::vector<ReachableControl> ReachableControls();
std::optional<Vec2> TapPoint(const SceneObject& control);
// Scrolls each view that the object lies in, at once, so that it shows.
void ScrollIntoView(SceneObject& object);

// The labels that have a text and lie on the screen.
std::vector<Text*> VisibleTexts();

}  // namespace Engine

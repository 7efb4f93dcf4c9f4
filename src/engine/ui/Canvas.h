// The top of a tree of interface elements. On the screen it is 1280 by 720 units, and wider or taller where the
// screen's shape asks for it. In the world it is its own rectangle, in the object's xy plane, and cannot be touched.
// A canvas inside another hides its elements when disabled, and lifts them out of the tree's order when it has its own.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

enum class CanvasSpace { Screen, World };

class Canvas : public UiElement {
public:
    static void Describe(Schema<Canvas>& schema);

    // Pixels to a unit of the screen canvases, and the screen in those units.
    static float ScaleFactor();
    static Rect ScreenArea();

    bool IsRoot() const { return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>(); }
    bool FillsScreen() const { return space == CanvasSpace::Screen && IsRoot(); }

    // Higher orders lie on top, across all screen canvases.
    std::optional<int> SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(std::optional<int> order) { sortingOrder = order; }

    void OnCreate() override;

private:
    CanvasSpace space = CanvasSpace::Screen;
    std::optional<int> sortingOrder;
};

}  // namespace Engine

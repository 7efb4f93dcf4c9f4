// Children in a row or a column. Along the line a child has its own size, else its content's, else an equal share of
// what is left; those sized by their content give way when room is short. Across it, one without a size fills the line.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class LineLayoutGroup : public LayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void ArrangeChildren(Vec2 size) override;

protected:
    explicit LineLayoutGroup(int axis) : axis(axis) {}

private:
    struct Cell {
        RectTransform* member;
        Vec2 size;
    };

    // Each member at the height that it asks for.
    std::vector<Cell> Measure(float innerWidth) const;
    void ShareOut(std::vector<Cell>& cells, float room) const;
    Vec2 Total(const std::vector<Cell>& cells) const;

    int axis;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace Engine

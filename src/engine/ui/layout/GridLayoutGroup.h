// Children in cells of one size. They fill rows of `columns`, or of as many as fit; with `rows` set they fill columns
// instead, for a grid that scrolls sideways.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Schema<GridLayoutGroup>& schema);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void ArrangeChildren(Vec2 size) override;

    Vec2 cellSize{100};
    int columns = 0, rows = 0;

private:
    Vec2i Shape(float width) const;
    Vec2 Extent(Vec2i shape) const { return glm::max(Vec2(shape) * (cellSize + spacing) - spacing, 0.f); }
};

}  // namespace Engine

/*
 * Lays members out in equal cells. The preferred sizes and the arrangement all take their columns
 * and rows from Shape, so they follow the same rules.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Engine {

const Registered<GridLayoutGroup> registered;

void GridLayoutGroup::Describe(Schema<GridLayoutGroup>& schema) {
    schema.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("columns", &GridLayoutGroup::columns)
        .Field("rows", &GridLayoutGroup::rows);
}

float GridLayoutGroup::PreferredWidth() {
    return Extent(Shape(0)).x + padding.Total().x;
}

float GridLayoutGroup::PreferredHeight(float width) {
    return Extent(Shape(width)).y + padding.Total().y;
}

void GridLayoutGroup::ArrangeChildren(Vec2 size) {
    const Vec2i shape = Shape(size.x);
    const Vec2 start = Start(size, Extent(shape));
    int index = 0;
    for (RectTransform* member : Members()) {
        // Fixed rows fill column by column: with 2 rows, members 0, 1 and 2 go to (0, 0), (0, 1)
        // and (1, 0).
        const Vec2 cell = rows > 0 ? Vec2(index / shape.y, index % shape.y) : Vec2(index % shape.x, index / shape.x);
        Give(*member, start + cell * (cellSize + spacing), cellSize);
        ++index;
    }
}

Vec2i GridLayoutGroup::Shape(float width) const {
    const int count = static_cast<int>(Members().size());
    if (rows > 0) return {(count + rows - 1) / rows, rows};
    constexpr float kSlack = 0.01f;
    // The last column needs no gap after it, hence the added spacing: without padding, 320 wide
    // fits (320 + 10) / 110 = 3 cells of 100. The slack keeps rounding from making that 2.
    const float fitting = (width - padding.Total().x + spacing.x + kSlack) / std::max(cellSize.x + spacing.x, 1.f);
    const int across = columns > 0 ? columns : std::max(FloorToInt(fitting), 1);
    return {across, (count + across - 1) / across};
}

}  // namespace Engine

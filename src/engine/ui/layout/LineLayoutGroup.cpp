/*
 * Lays members out along `axis`, 0 for a row and 1 for a column, in one code path for both.
 * Measure finds each cell's width first and then its height at that width; ShareOut fits the sizes
 * along the line to the room; Total adds them up. ArrangeChildren then turns the cells into slots.
 */
#include "engine/ui/layout/LineLayoutGroup.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

const Registered<HorizontalLayoutGroup, VerticalLayoutGroup> registered;

// An empty label or group has content, which happens to take no room.
float Growth(const RectTransform& member, int axis) {
    // An explicit `grow` wins, even when it is 0.
    if (const auto* element = member.GetComponent<LayoutElement>()) return element->grow;
    return member.HasOwnSize(axis) || member.GetComponent<Text>() || member.GetComponent<LayoutGroup>() ? 0 : 1;
}

}  // namespace

float LineLayoutGroup::PreferredWidth() {
    std::vector<Cell> cells;
    for (RectTransform* member : Members()) cells.push_back({member, {member->PreferredWidth(), 0}});
    return Total(cells).x + padding.Total().x;
}

float LineLayoutGroup::PreferredHeight(float width) {
    return Total(Measure(width - padding.Total().x)).y + padding.Total().y;
}

void LineLayoutGroup::ArrangeChildren(Vec2 size) {
    const Vec2 inner = size - padding.Total();
    std::vector<Cell> cells = Measure(inner.x);
    // A row has shared out its width in Measure. A column can share its height only here, where
    // the room is known.
    if (axis == 1) ShareOut(cells, inner.y);

    float along = Start(size, Total(cells))[axis];
    for (Cell& cell : cells) {
        if (axis == 0 && !cell.member->HasOwnSize(1)) cell.size.y = inner.y;
        // Aligns this cell on its own across the line; the next line replaces the other coordinate
        // with the running position.
        Vec2 start = Start(size, cell.size);
        start[axis] = along;
        Give(*cell.member, start, cell.size);
        along += cell.size[axis] + spacing[axis];
    }
}

std::vector<LineLayoutGroup::Cell> LineLayoutGroup::Measure(float innerWidth) const {
    std::vector<Cell> cells;
    for (RectTransform* member : Members()) {
        const bool fillsWidth = axis == 1 && member->Stretches(0);
        cells.push_back({member, {fillsWidth ? innerWidth : member->PreferredWidth(), 0}});
    }
    // Must come before the heights are asked for, since they are asked for at the final width.
    if (axis == 0) ShareOut(cells, innerWidth);
    for (Cell& cell : cells) cell.size.y = cell.member->PreferredHeight(cell.size.x);
    return cells;
}

void LineLayoutGroup::ShareOut(std::vector<Cell>& cells, float room) const {
    const float spare = room - Total(cells)[axis];
    const auto weight = [&](const Cell& cell) {
        // Spare room goes by growth. A shortage is taken in proportion to size: 90 and 60 in a
        // room of 100 lack 50 and become 60 and 40.
        return spare >= 0 ? Growth(*cell.member, axis) : cell.member->HasOwnSize(axis) ? 0 : cell.size[axis];
    };
    float weights = 0;
    for (const Cell& cell : cells) weights += weight(cell);
    // Nobody can give or take, so the sizes stay, and the division below never meets a zero.
    if (weights <= 0) return;
    for (Cell& cell : cells) cell.size[axis] = std::max(cell.size[axis] + spare * weight(cell) / weights, 0.f);
}

Vec2 LineLayoutGroup::Total(const std::vector<Cell>& cells) const {
    Vec2 total;
    for (const Cell& cell : cells) {
        total[axis] += cell.size[axis] + (&cell == &cells.front() ? 0 : spacing[axis]);
        total[1 - axis] = std::max(total[1 - axis], cell.size[1 - axis]);
    }
    return total;
}

}  // namespace Engine

// Places its active children that have a rectangle. A child's anchored position is an offset from the place it is
// given, so children can be animated. When the group is disabled they stay where they were.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class LayoutGroup : public UiElement {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    Edges padding;
    Vec2 spacing;
    Alignment alignment = Alignment::Center;

protected:
    std::vector<RectTransform*> Members() const;
    // Where content of that size starts in a group of that size: to the right of and down from its top left corner.
    Vec2 Start(Vec2 size, Vec2 content) const;
    static void Give(RectTransform& member, Vec2 start, Vec2 size);
};

}  // namespace Engine

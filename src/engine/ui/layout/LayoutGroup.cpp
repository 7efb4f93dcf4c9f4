/*
 * Picks the children that take part in a group and turns the places computed for them, measured
 * down from the top left corner, into slots.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("align", &LayoutGroup::alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(Object().Children().size());
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        const auto* element = child->GetComponent<LayoutElement>();
        if (rect && !(element && element->ignoreLayout)) members.push_back(rect);
    }
    return members;
}

Vec2 LayoutGroup::Start(Vec2 size, Vec2 content) const {
    const Vec2 place = Fractions(alignment);
    // Fractions count up from the bottom and the result counts down from the top, so y is
    // reversed.
    return Vec2(padding.left, padding.top) + (size - padding.Total() - content) * Vec2(place.x, 1 - place.y);
}

void LayoutGroup::Give(RectTransform& member, Vec2 start, Vec2 size) {
    // Here y runs upward: a start of 10 and a height of 30 put the slot's bottom at -40.
    member.SetSlot(Rect::FromSize({start.x, -start.y - size.y}, size));
}

}  // namespace Engine

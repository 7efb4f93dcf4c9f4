// One of the nine places in a box, and the widths of a box's four edges.
#pragma once

#include "engine/content/Codec.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// (0, 0) is the bottom left corner and (1, 1) the top right.
inline Vec2 Fractions(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    return Vec2(place % 3, place / 3) * 0.5f;
}

struct Edges {
    Vec2 Lower() const { return {left, bottom}; }
    Vec2 Upper() const { return {right, top}; }
    Vec2 Total() const { return Lower() + Upper(); }
    Rect Inside(Rect box) const { return {box.min + Lower(), box.max - Upper()}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

// One number, [horizontal, vertical] or [left, top, right, bottom].
template <>
struct Codec<Edges> {
    static void Read(const Node& node, Edges& edges, const LoadContext&) {
        const bool isPair = node.IsList() && node.Items().size() == 2;
        const Vec4 widths = isPair ? Vec4(ReadValue<Vec2>(node), ReadValue<Vec2>(node)) : ReadValue<Vec4>(node);
        edges = {widths[0], widths[1], widths[2], widths[3]};
    }
};

}  // namespace Engine

// Shows a flat list in its object's xy plane: a canvas in the world.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace Engine {

class DrawListRenderer : public Drawable {
public:
    Bounds WorldBounds() const override { return Bounds{{area.min, 0}, {area.max, 0}}.Transformed(Pose().Matrix()); }

    void Collect(const View&, float distance, std::vector<DrawItem>& items) override {
        list.Clear();
        fill(list);
        items.push_back({.list = &list, .toWorld = Pose().Matrix(), .distance = distance});
    }

    // Raised with an empty list whenever a camera sees `area`.
    Signal<DrawList&> fill;
    Rect area;

private:
    DrawList list;
};

}  // namespace Engine

// How an element behaves in its parent's layout group, where its size alone does not say enough.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class LayoutElement : public UiElement {
public:
    static void Describe(Schema<LayoutElement>& schema);

    float PreferredWidth() override { return minWidth; }
    float PreferredHeight(float) override { return minHeight; }

    // It keeps its anchors, and takes no room.
    bool ignoreLayout = false;
    // Its share of the room that is left over along a row or column.
    float grow = 0;
    float minWidth = 0, minHeight = 0;
};

}  // namespace Engine

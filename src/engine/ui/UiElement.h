// The base of the interface's components. Its object has a rectangle: the authored one, or one that fills the parent.
#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class UiElement : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    RectTransform& Frame() const { return RectTransform::Of(Object()); }

    // The room that its content asks of a layout; 0 for no wish.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    virtual void ArrangeChildren(Vec2 /*size*/) {}

    void OnCreate() override { Frame(); }
};

}  // namespace Engine

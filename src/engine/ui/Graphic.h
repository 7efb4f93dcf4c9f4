// An element that draws something. An object shows its first enabled graphic.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class Brush;

class Graphic : public UiElement {
public:
    struct Look {
        Rect area;
        Color color;
        // How far the control that it is the face of is pressed down.
        float sink = 0;
    };

    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Paint(Brush& brush, const Look& look) = 0;
    // The part of `area`, in the same space, through which nothing shows when its colour is opaque; empty if none.
    virtual Rect SolidPart(Rect) const { return {}; }
    // Whether all that it paints lies in its rectangle, but for an outline or a shadow.
    virtual bool StaysInArea() const { return true; }

    // Whether it stops a finger, which then acts on the nearest control at or above it.
    bool raycastTarget = true;

private:
    // Takes the fields that the theme lists under that name.
    void ApplyStyle(const Node& name);

    Color color;
};

}  // namespace Engine

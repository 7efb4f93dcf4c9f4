// A screen's background, drawn in one opaque pass: its colour glows in the middle, fades to another at the edges, and
// carries a drifting pattern.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Backdrop : public Graphic {
public:
    static void Describe(Schema<Backdrop>& schema);

    void Paint(Brush& brush, const Look& look) override;
    Rect SolidPart(Rect area) const override { return area; }

    // A drawing that repeats; only its shape counts.
    std::shared_ptr<const Sprite> pattern;
    float contrast = 0.1f;
    // Multiplies the colour in the corners.
    Color edgeTint;
    Vec2 drift;  // units a second
};

}  // namespace Engine

// Shows its children only inside its rectangle, with rounded corners or in a sprite's shape if it has either.
// It follows the screen's axes: a turned mask clips to the box around it.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class Brush;
struct Sprite;

class Mask : public UiElement {
public:
    static void Describe(Schema<Mask>& schema);

    bool IsShaped() const { return radius > 0 || sprite; }
    // Makes the brush take the shape, laid over `area` of the draw list.
    void ApplyShape(Brush& brush, Rect area, Vec2 size) const;

    float radius = 0;
    std::shared_ptr<const Sprite> sprite;
};

}  // namespace Engine

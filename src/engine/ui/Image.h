// A sprite, or without one a plate: a rectangle that may have round corners, an outline, a lip, gloss and a shadow.
// Either can be shown in part, as a bar or a clock face.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/Plate.h"

namespace Engine {

// How a sprite takes up the rectangle. One with a border is always stretched as nine slices.
enum class ImageMode { KeepAspect, Stretch, Cover, Tiled };
// The way in which the shown part grows; the round ones start at the top.
enum class ImageFill { Right, Left, Up, Down, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) {
        sprite = std::move(value);
        opaqueSprite = nullptr;
    }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

    void Paint(Brush& brush, const Look& look) override;
    // A plate's middle, inside its corners and its lip; or the whole of a picture that was last painted opaque all
    // over it.
    Rect SolidPart(Rect area) const override;

    ImageMode mode = ImageMode::KeepAspect;
    ImageFill fill = ImageFill::Right;
    PlateStyle plate;
    bool greyscale = false;

private:
    void PaintWhole(Brush& brush, const Look& look) const;
    void PaintRoundFill(Brush& brush, const Look& look) const;
    void PaintPlate(Brush& brush, const Look& look) const;
    void PaintSliced(Brush& brush, Rect area, Color tint) const;
    void PaintTiled(Brush& brush, Rect area, Color tint) const;
    void PaintScaled(Brush& brush, Rect area, Color tint) const;

    std::shared_ptr<const Sprite> sprite;
    float fillAmount = 1;
    // The sprite whose picture last filled the whole area with opaque pixels, as the atlas found when it painted it.
    mutable const Sprite* opaqueSprite = nullptr;
};

}  // namespace Engine

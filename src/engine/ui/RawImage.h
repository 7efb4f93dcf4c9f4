// A texture as it is: a camera's picture, a download, a repeating background. It shows nothing without one.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    void Paint(Brush& brush, const Look& look) override;
    Rect SolidPart(Rect area) const override { return opaque && texture ? area : Rect{}; }

    std::shared_ptr<const Texture> texture;
    // A promise that the texture has no holes, which spares drawing what it covers.
    bool opaque = false;
    // `min` is the top left corner.
    Rect uvRect{{0, 0}, {1, 1}};
    // Where the texture paints anything, in shares of it as `uvRect`; empty for all of it. Only that is drawn, which
    // spares blending the clear rest of a mostly clear picture.
    std::vector<Rect> paintedParts;
};

}  // namespace Engine

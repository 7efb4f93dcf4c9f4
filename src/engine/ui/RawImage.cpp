#include "engine/ui/RawImage.h"

#include "engine/ui/drawing/Brush.h"

namespace Engine {

const Registered<RawImage> registered;

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Field("opaque", &RawImage::opaque);
}

void RawImage::Paint(Brush& brush, const Look& look) {
    if (!texture) return;
    brush.Draw({texture.get(), uvRect}, {brush.Snapped(look.area.min), brush.Snapped(look.area.max)}, look.color);
}

}  // namespace Engine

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
    const AtlasPicture picture{texture.get(), uvRect};
    const Rect area{brush.Snapped(look.area.min), brush.Snapped(look.area.max)};
    if (paintedParts.empty()) {
        brush.Draw(picture, area, look.color);
        return;
    }
    // The area's y runs up, the texture's down. Each part's corners are snapped, so that neighbours meet with no seam,
    // and it shows what lies under them.
    const Vec2 size = area.Size();
    const auto toArea = [&](Vec2 uv) {
        const Vec2 share = glm::clamp((uv - uvRect.min) / uvRect.Size(), Vec2(0), Vec2(1));
        return brush.Snapped({area.min.x + share.x * size.x, area.max.y - share.y * size.y});
    };
    const auto toShare = [&](Vec2 point) { return Vec2(point.x - area.min.x, area.max.y - point.y) / size; };
    for (const Rect& part : paintedParts) {
        const Vec2 topLeft = toArea(part.min), bottomRight = toArea(part.max);
        const Rect cell{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
        if (cell.IsEmpty()) continue;
        brush.Draw(picture, cell, look.color, {toShare(topLeft), toShare(bottomRight)});
    }
}

}  // namespace Engine

// Draws pictures in one element's own coordinates, with all that the element inherits: place, opacity, clip and mask.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/drawing/Atlas.h"

namespace Engine {

// Keeps the side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point, normal;
};

class Brush {
public:
    // `canvasScale` is the number of pixels to a canvas unit.
    Brush(DrawList& list, Atlas& atlas, float canvasScale) : list(&list), atlas(&atlas), canvasScale(canvasScale) {}

    Atlas& GetAtlas() const { return *atlas; }
    float CanvasScale() const { return canvasScale; }

    void SetMatrix(const Mat4& toList);
    // How finely to paint pictures. It follows an element's scale in steps, so an animation does not repaint them.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // The box around an area, in the draw list's coordinates.
    Rect Footprint(Rect area) const;
    // The nearest point that lies on a pixel's corner, when units and painted pixels line up; else the point itself.
    Vec2 Snapped(Vec2 point) const;

    void Fill(Rect area, Color color) const;
    // `part` is in fractions of the picture, from its top left corner.
    void Draw(const AtlasPicture& picture, Rect area, Color color, Rect part = {{0, 0}, {1, 1}}) const;
    // `border` is in the picture's pixels, and `margins` is what it takes up of the area.
    void DrawSliced(const AtlasPicture& picture, Rect area, Color color, Edges border, Edges margins) const;
    // A convex polygon of up to four corners, whose colours already hold the opacity.
    void DrawPolygon(const Texture* texture, std::span<const DrawVertex> corners) const;

    DrawStyle style;
    float opacity = 1;
    // At most two; only what lies inside all is drawn.
    std::span<const HalfPlane> cuts;
    // Boxes of the draw list, on whole pixels, that something opaque drawn later paints over: nothing is drawn there,
    // which spares the rasteriser what would only be painted over.
    std::span<const Rect> hidden;

private:
    Vec2 ToList(Vec2 point) const { return origin + axes * point; }

    DrawList* list;
    Atlas* atlas;
    float canvasScale;
    float pixelsPerUnit = 1;
    glm::mat2 axes{1};
    Vec2 origin;
    bool linesUp = false;
};

}  // namespace Engine

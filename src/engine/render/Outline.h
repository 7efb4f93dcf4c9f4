// Where a cut-out picture shows: shapes that hold every pixel of it that can pass the alpha test, so that a card or a
// band need cover only those; and where a blended picture paints anything at all. A software rasteriser pays a texture
// read and a test for every pixel a cut-out covers, also for those it then discards, and a blend for every pixel a
// blended picture covers. Coordinates are shares of the picture, (0, 0) its top left, as texture coordinates.
#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"

namespace Engine {

// The corners of a convex polygon round the picture's showing pixels, clockwise with y down: its box, with those
// corners cut off at 45 degrees that are worth a triangle more. A margin keeps the pixels that filtering and smaller
// mipmaps spread out. Empty when nothing shows.
std::vector<Vec2> OpaqueOutline(const Bitmap& picture);

// For each of `columns` equal columns, from the left: the share of the picture's height, measured from its bottom, at
// and above which nothing shows. Margins as for OpaqueOutline.
std::vector<float> OpaqueHeights(const Bitmap& picture, int columns);

// Rectangles that hold every pixel of the picture that is not fully clear, for blending a mostly clear picture over
// only what it paints. The picture is cut into square cells of `cell` pixels; in each row of cells, each run of those
// with something in them, or near enough for filtering to reach, makes one rectangle. Coordinates as above.
std::vector<Rect> PaintedCells(const Bitmap& picture, int cell);

}  // namespace Engine

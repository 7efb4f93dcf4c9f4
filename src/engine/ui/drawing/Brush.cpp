#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

// A quad gains at most one corner from each cut.
struct Polygon {
    std::array<DrawVertex, 6> corners;
    size_t count = 0;

    void Add(const DrawVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const DrawVertex &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = Dot(from.position - plane.point, plane.normal);
        const float toDepth = Dot(to.position - plane.point, plane.normal);
        if (fromDepth >= 0) kept.Add(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    return kept;
}

// The four lines that divide from..to into three slices. Margins that do not fit shrink together.
std::array<float, 4> SliceLines(float from, float to, float first, float last) {
    const float squeeze = first + last > to - from ? (to - from) / (first + last) : 1;
    return {from, from + first * squeeze, to - last * squeeze, to};
}

}  // namespace

void Brush::SetMatrix(const Mat4& toList) {
    constexpr float kEnlarged = 1.35f, kReduced = 0.55f, kTolerance = 1e-3f;
    axes = glm::mat2(Vec2(toList[0]), Vec2(toList[1]));
    origin = Vec2(toList[3]);
    const float scale = std::max(Length(axes[0]), Length(axes[1])) / canvasScale;
    pixelsPerUnit = canvasScale * (scale > kEnlarged ? 2 : scale < kReduced ? 0.5f : 1);
    linesUp = Distance(axes[0], Vec2(pixelsPerUnit, 0)) + Distance(axes[1], Vec2(0, pixelsPerUnit)) < kTolerance;
}

Rect Brush::Footprint(Rect area) const {
    const Vec2 reach = glm::mat2(glm::abs(axes[0]), glm::abs(axes[1])) * (area.Size() * 0.5f);
    return {ToList(area.Center()) - reach, ToList(area.Center()) + reach};
}

Vec2 Brush::Snapped(Vec2 point) const {
    // Halves are common, and rounding errors must not send them now up and now down.
    constexpr float kRoundUp = 0.51f;
    return linesUp ? (glm::floor(ToList(point) + kRoundUp) - origin) / pixelsPerUnit : point;
}

// A small area borrows the atlas's white to stay in the batch; a large one is quicker without a texture.
void Brush::Fill(Rect area, Color color) const {
    constexpr float kLargeArea = 200 * 200;
    const bool isLarge = area.Size().x * area.Size().y > kLargeArea;
    Draw(isLarge ? AtlasPicture{} : atlas->White(), area, color);
}

void Brush::Draw(const AtlasPicture& picture, Rect area, Color color, Rect part) const {
    if (area.IsEmpty()) return;
    const Vec2 first = picture.uv.min + picture.uv.Size() * part.min,
               last = picture.uv.min + picture.uv.Size() * part.max;
    const glm::u8vec4 bytes = color.WithAlpha(color.a * opacity).ToBytes();
    const DrawVertex corners[] = {{{area.min.x, area.max.y}, first, bytes},
                                  {area.max, {last.x, first.y}, bytes},
                                  {{area.max.x, area.min.y}, last, bytes},
                                  {area.min, {first.x, last.y}, bytes}};
    DrawPolygon(picture.texture, corners);
}

void Brush::DrawSliced(const AtlasPicture& picture, Rect area, Color color, Edges border, Edges margins) const {
    if (area.IsEmpty()) return;
    const Vec2 size = picture.size;
    const auto xs = SliceLines(area.min.x, area.max.x, margins.left, margins.right);
    const auto ys = SliceLines(area.min.y, area.max.y, margins.bottom, margins.top);
    const std::array us{0.f, border.left / size.x, 1 - border.right / size.x, 1.f};
    const std::array vs{1.f, 1 - border.bottom / size.y, border.top / size.y, 0.f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Draw(picture, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, color,
                 {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}});
        }
    }
}

void Brush::DrawPolygon(const Texture* texture, std::span<const DrawVertex> corners) const {
    Polygon polygon;
    for (const DrawVertex& corner : corners) polygon.Add(corner);
    for (const HalfPlane& plane : cuts) polygon = Cut(polygon, plane);

    const std::span kept(polygon.corners.data(), polygon.count);
    for (DrawVertex& corner : kept) corner.position = ToList(corner.position);
    DrawStyle textured = style;
    textured.texture = texture;
    list->AddPolygon(textured, kept);
}

}  // namespace Engine

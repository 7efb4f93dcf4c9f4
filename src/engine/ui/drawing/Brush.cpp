#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

// A polygon gains at most one corner from each cut.
struct Polygon {
    static constexpr size_t kMostCorners = 12;

    std::array<DrawVertex, kMostCorners> corners;
    size_t count = 0;

    void Add(const DrawVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const DrawVertex> Corners() const { return {corners.data(), count}; }
    Rect Box() const {
        Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const DrawVertex& corner : Corners()) {
            box.min = glm::min(box.min, corner.position);
            box.max = glm::max(box.max, corner.position);
        }
        return box;
    }
};

// Below this many square pixels, a polygon that a hidden box partly covers is drawn whole rather than cut.
constexpr float kWorthCutting = 32 * 32;
// Corners that a polygon may gain from being cut round one hidden box.
constexpr size_t kCornersPerBox = 3;

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const DrawVertex &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = Dot(from.position - plane.point, plane.normal);
        const float toDepth = Dot(to.position - plane.point, plane.normal);
        if (fromDepth >= 0) kept.Add(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        const Vec4 color = glm::round(Lerp(Vec4(from.color), Vec4(to.color), t));
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), glm::u8vec4(color)});
    }
    return kept;
}

Polygon Cut(Polygon polygon, std::initializer_list<HalfPlane> planes) {
    for (const HalfPlane& plane : planes) polygon = Cut(polygon, plane);
    return polygon;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The four lines that divide from..to into three slices. Margins that do not fit shrink together.
std::array<float, 4> SliceLines(float from, float to, float first, float last) {
    const float squeeze = first + last > to - from ? (to - from) / (first + last) : 1;
    return {from, from + first * squeeze, to - last * squeeze, to};
}

// Adds what of a polygon, in the list's coordinates, the hidden boxes leave uncovered.
void AddUncovered(DrawList& list, const DrawStyle& style, const Polygon& polygon, std::span<const Rect> hidden) {
    if (polygon.count < 3) return;
    const Rect box = polygon.Box();
    for (size_t i = 0; i < hidden.size(); ++i) {
        const Rect& area = hidden[i];
        if (!Overlaps(box, area)) continue;
        if (area.Contains(box.min) && area.Contains(box.max)) return;
        const Vec2 size = box.Size();
        if (size.x * size.y < kWorthCutting || polygon.count + kCornersPerBox > Polygon::kMostCorners) break;
        // What lies left and right of the box, and below and above it between the two.
        const HalfPlane left{area.min, {-1, 0}}, right{area.max, {1, 0}}, notLeft{area.min, {1, 0}},
            notRight{area.max, {-1, 0}}, below{area.min, {0, -1}}, above{area.max, {0, 1}};
        for (const Polygon& piece :
             {Cut(polygon, {left}), Cut(polygon, {right}), Cut(polygon, {notLeft, notRight, below}),
              Cut(polygon, {notLeft, notRight, above})}) {
            AddUncovered(list, style, piece, hidden.subspan(i + 1));
        }
        return;
    }
    list.AddPolygon(style, polygon.Corners());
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

    for (DrawVertex& corner : std::span(polygon.corners.data(), polygon.count))
        corner.position = ToList(corner.position);
    DrawStyle textured = style;
    textured.texture = texture;
    // Cut whole, and not triangle by triangle: pieces that met on a diagonal might leave a pixel on it to neither.
    // Where the polygon's colours do not vary evenly, its pieces are coloured a shade differently from its two
    // triangles.
    AddUncovered(*list, textured, polygon, hidden);
}

}  // namespace Engine

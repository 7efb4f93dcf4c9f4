/*
 * Reads the shape of a part into a function that makes its mesh or its markings later, at the
 * fineness it is then given. ReadShape tries the names in kReaders, and the reader that matches
 * binds the numbers it has read to a maker. Authored points pass through ReadContour, which puts a
 * fallback where numbers are missing, for FillIn to replace where a width or radius is needed.
 * Keys that the chosen shape has no use for are not asked for, and so end up refused.
 */
#include "engine/model/ShapeReader.h"

#include <map>

#include "engine/model/Shapes.h"

namespace Engine {

namespace {

template <int N>
Vec<N> ReadSize(const Node& node) {
    const Vec<N> size = ReadValue<Vec<N>>(node);
    if (glm::any(glm::lessThanEqual(size, Vec<N>(0)))) node.Fail("a size must be above 0");
    return size;
}

// Each point has `fewest` to `most` numbers; those it lacks come from `fallback`.
Contour ReadContour(const Node& node, size_t fewest, size_t most, Vec4 fallback = {}) {
    Contour contour;
    for (const Node& item : node.Items()) {
        const auto numbers = item.Items();
        if (numbers.size() < fewest || numbers.size() > most) item.Fail("wrong count of numbers for a point");
        Vec4& point = contour.points.emplace_back(fallback);
        for (size_t i = 0; i < numbers.size(); ++i) point[i] = numbers[i].Float();
    }
    // Refuses a list whose points are all the same, and an empty one too, where 0 matches equal a
    // size of 0.
    if (std::ranges::count(contour.points, contour.points.empty() ? Vec4() : contour.points[0]) ==
        std::ssize(contour.points)) {
        node.Fail("expected at least two different points");
    }
    return contour;
}

void AddMirrorHalf(Contour& contour) {
    // Goes back from the last point so that the outline runs on round. Points on the axis are not
    // repeated: (0.5, -0.5), (0, 0.5) gains just (-0.5, -0.5).
    for (int i = static_cast<int>(contour.points.size()) - 1; i >= 0; --i) {
        const Vec4 point = contour.points[i];
        if (point.x != 0) contour.points.push_back(point * Vec4(-1, 1, 1, 1));
    }
}

Contour Star(int points, float inner) {
    Contour star;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches take turns, starting with a tip at the top. `inner` is the notches'
        // radius as a share of the tips': 0.5 puts them at 0.25.
        const float angle = kPi * i / points, radius = i % 2 == 0 ? 0.5f : inner / 2;
        star.points.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, 0, 0);
    }
    return star;
}

Contour Flower(int petals, float inner) {
    Contour flower{.smooth = true};
    const auto add = [&](float petal, float radius) {
        const float angle = 2 * kPi * petal / petals;
        flower.points.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, 0, 0);
    };
    constexpr float kShoulder = 0.22f, kShoulderRadius = 0.48f;
    // A petal is two shoulders, 0.22 of a petal either side of its middle, and a notch halfway to
    // the next petal, listed twice. Six petals make 24 points.
    for (int i = 0; i < petals; ++i) {
        add(i - kShoulder, kShoulderRadius);
        add(i + kShoulder, kShoulderRadius);
        add(i + 0.5f, inner / 2);
        flower.points.emplace_back(Vec4(flower.points.back()));
    }
    return flower;
}

int ReadPointCount(PartKeys& keys, float fallback) {
    return std::max(2, RoundToInt(keys.Number("points", fallback)));
}

// Each fills a unit square about the origin.
Contour NamedFigure(const Node& name, PartKeys& keys) {
    // A circle is passed on as a contour without points, which an authored list cannot be, as
    // ReadContour refuses it.
    if (name.Text() == "circle") return {};
    if (name.Text() == "star") return Star(ReadPointCount(keys, 5), keys.Number("inner", 0.5f));
    if (name.Text() == "flower") return Flower(ReadPointCount(keys, 6), keys.Number("inner", 0.62f));

    struct Half {
        bool smooth;
        std::vector<Vec2> points;
    };
    // Right halves, from bottom to top; AddMirrorHalf adds the left ones. The square's two points
    // become four.
    static const std::map<std::string, Half> halves{
        {"square", {false, {{.5, -.5}, {.5, .5}}}},
        {"triangle", {false, {{.5, -.5}, {0, .5}}}},
        {"diamond", {false, {{0, -.5}, {.5, 0}, {0, .5}}}},
        {"leaf", {true, {{0, -.5}, {0, -.5}, {.5, -.05}, {0, .5}, {0, .5}}}},
        {"drop", {true, {{0, -.5}, {.46, -.3}, {.36, .1}, {0, .5}, {0, .5}}}},
        {"heart", {true, {{0, -.5}, {0, -.5}, {.48, .1}, {.42, .42}, {.18, .48}, {0, .28}, {0, .28}}}},
    };
    const auto half = halves.find(name.Text());
    if (half == halves.end()) name.Fail("unknown figure '" + name.Text() + "'");
    Contour figure{.smooth = half->second.smooth};
    for (const Vec2& point : half->second.points) figure.points.emplace_back(point, 0, 0);
    AddMirrorHalf(figure);
    return figure;
}

Outline ReadOutline(const Node& node, PartKeys& keys) {
    Outline outline{node.IsScalar() ? NamedFigure(node, keys) : ReadContour(node, 2, 2)};
    if (keys["size"]) outline.size = ReadSize<2>(keys["size"]);
    if (keys.Flag("symmetric")) AddMirrorHalf(outline.contour);
    // A figure's own smoothness holds unless the key says otherwise.
    outline.contour.smooth = keys.Flag("smooth", outline.contour.smooth);
    outline.contour.closed = true;
    return outline;
}

Contour WithFlow(Contour contour, PartKeys& keys, bool smoothByDefault) {
    contour.smooth = keys.Flag("smooth", smoothByDefault);
    contour.closed = keys.Flag("closed");
    return contour;
}

Shapes::Sweep ReadSweep(PartKeys& keys) {
    // A number out of range is brought to the nearest end, not refused: 400 becomes 360 and 0
    // becomes 1.
    return std::clamp(keys.Number("sweep", 360), 1.f, 360.f);
}

void ReadBall(const Node& node, PartKeys& keys, ModelPart& part) {
    const Vec2 slice = glm::clamp(keys.Numbers<2>("slice", {0, 1}), 0.f, 1.f);
    // The numbers are bound by value now; the fineness is left open for whoever calls the shape.
    part.shape = std::bind_front(Shapes::Ball, ReadSize<3>(node), slice, ReadSweep(keys));
}

void ReadBox(const Node& node, PartKeys& keys, ModelPart& part) {
    part.shape = std::bind_front(Shapes::Box, ReadSize<3>(node), keys.Number("round"));
}

void ReadCylinder(const Node& node, PartKeys& keys, ModelPart& part) {
    const Vec2 size = ReadSize<2>(node);
    // `top` falls back on the first number of the size, so that both ends match.
    part.shape = std::bind_front(Shapes::Cylinder, size.x, keys.Number("top", size.x), size.y, keys.Number("round"),
                                 ReadSweep(keys));
}

void ReadCone(const Node& node, PartKeys& keys, ModelPart& part) {
    const Vec2 size = ReadSize<2>(node);
    part.shape = std::bind_front(Shapes::Cylinder, size.x, 0.f, size.y, keys.Number("round"), ReadSweep(keys));
}

void ReadCapsule(const Node& node, PartKeys&, ModelPart& part) {
    const Vec2 size = ReadSize<2>(node);
    part.shape = std::bind_front(Shapes::Capsule, size.x, size.y);
}

void ReadTorus(const Node& node, PartKeys& keys, ModelPart& part) {
    const Vec2 size = ReadSize<2>(node);
    part.shape = std::bind_front(Shapes::Torus, size.x, size.y, ReadSweep(keys));
}

void ReadLathe(const Node& node, PartKeys& keys, ModelPart& part) {
    part.shape = std::bind_front(Shapes::Lathe, WithFlow(ReadContour(node, 2, 2), keys, false), ReadSweep(keys));
}

// Spreads a number, or a first and a last, over the points that do not give their own.
void FillIn(Contour& contour, int component, const Node& given, const Node& owner) {
    for (size_t i = 0; i < contour.points.size(); ++i) {
        float& value = contour.points[i][component];
        if (value != kInfinity) continue;
        if (!given) owner.Fail("its points give no thickness");
        const Vec2 ends = ReadValue<Vec2>(given);
        // Spread by the point's index, not by distance: 1 to 3 over three points gives 1, 2, 3. A
        // point with its own number keeps it yet still counts. ReadContour lets through no fewer
        // than two points, so the divisor is not 0.
        value = Lerp(ends.x, ends.y, i / (contour.points.size() - 1.f));
    }
}

void ReadTube(const Node& node, PartKeys& keys, ModelPart& part) {
    // Three numbers place the point and are required; the fourth is its radius and may be left to
    // FillIn.
    Contour path = WithFlow(ReadContour(node, 3, 4, Vec4(kInfinity)), keys, true);
    FillIn(path, 3, keys["radius"], node);
    const Node& ends = keys["ends"];
    const std::string name = ends ? ends.Text() : "round";
    if (name != "round" && name != "flat" && name != "open") ends.Fail("expected round, flat or open");
    using enum Shapes::TubeEnds;
    part.shape = std::bind_front(Shapes::Tube, path, name == "round" ? Round : name == "flat" ? Flat : Open);
}

void ReadHull(const Node& node, PartKeys& keys, ModelPart& part) {
    Contour sections = ReadContour(node, 3, 4);
    sections.smooth = keys.Flag("smooth", true);
    // Sections are ordered by their first number; equal neighbours pass.
    if (!std::ranges::is_sorted(sections.points, {}, [](Vec4 point) { return point.x; })) {
        node.Fail("the sections must go from back to front");
    }
    part.shape = std::bind_front(Shapes::Hull, sections, Clamp01(keys.Number("square")), keys.Number("round"));
}

void ReadExtrusion(const Node& node, PartKeys& keys, ModelPart& part) {
    if (!keys["depth"]) node.Fail("an extrusion needs a depth");
    part.shape =
        std::bind_front(Shapes::Extrusion, ReadOutline(node, keys), ReadSize<1>(keys["depth"]).x, keys.Number("round"));
}

void ReadCard(const Node& node, PartKeys& keys, ModelPart& part) {
    part.shape = std::bind_front(Shapes::Sheet, ReadOutline(node, keys));
    // ReadShape takes this as the default for `twoSided`, so a card can still be made one-sided.
    part.isTwoSided = true;
}

void ReadPatch(const Node& node, PartKeys& keys, ModelPart& part) {
    // The outline is kept as it was read and sampled on each call, then split into convex pieces.
    part.marking = [outline = ReadOutline(node, keys)](const Fineness& fineness) {
        return ConvexPieces(ToPolygon(outline.Sampled(fineness)));
    };
}

void ReadStroke(const Node& node, PartKeys& keys, ModelPart& part) {
    // The third number is the line's width, so infinity stands there until FillIn runs.
    Contour line = WithFlow(ReadContour(node, 2, 3, {0, 0, kInfinity, 0}), keys, true);
    FillIn(line, 2, keys["width"], node);
    part.marking = std::bind_front(StrokePieces, line);
}

constexpr std::pair<std::string_view, void (*)(const Node&, PartKeys&, ModelPart&)> kReaders[]{
    {"ball", ReadBall},         {"box", ReadBox},     {"cylinder", ReadCylinder}, {"cone", ReadCone},
    {"capsule", ReadCapsule},   {"torus", ReadTorus}, {"lathe", ReadLathe},       {"tube", ReadTube},
    {"extrude", ReadExtrusion}, {"hull", ReadHull},   {"card", ReadCard},         {"patch", ReadPatch},
    {"stroke", ReadStroke},
};

}  // namespace

void ReadShape(PartKeys& keys, ModelPart& part) {
    // The loop runs on after a match, so that a second shape on the same part is found.
    for (const auto& [name, read] : kReaders) {
        const Node& node = keys[name];
        if (!node) continue;
        if (part.shape || part.marking) node.Fail("a part has one shape at most");
        read(node, keys, part);
    }
    if (part.shape || part.marking) part.sides = RoundToInt(keys.Number("sides"));
    // Markings and groups stop here, so on them the keys below are refused.
    if (!part.shape) return;
    // The order must follow the fields of Deformation. A taper of 1 means no change; for the
    // others that is 0.
    part.deformation = {keys.Numbers<2>("taper", Vec2(1)), keys.Numbers<2>("lean"), keys.Number("bend"),
                        keys.Number("twist"), keys.Number("rough")};
    part.isFaceted = keys.Flag("flat");
    part.isTwoSided = keys.Flag("twoSided", part.isTwoSided);
}

}  // namespace Engine

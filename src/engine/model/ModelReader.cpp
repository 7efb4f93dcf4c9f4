/*
 * Turns a content node into a tree of ModelPart values, failing where it meets something it cannot
 * accept. ReadPart and ReadParts call each other down the tree, handing on the colour names in
 * force and whether a shape stands somewhere above. Within a part, the readers of shape,
 * placement, detail and paint share one PartKeys, which notes the keys they ask for. The check for
 * leftover keys must therefore come after them.
 */
#include "engine/model/ModelReader.h"

#include <map>

#include "engine/content/Codec.h"
#include "engine/core/Strings.h"
#include "engine/math/Rotation.h"
#include "engine/model/ShapeReader.h"

namespace Engine {

namespace {

using Copy = ModelPart::Copy;
// A model's own names for colours. A part's names hold for the parts below it.
using Palette = std::map<std::string, Color, std::less<>>;

template <class T>
T Choose(const Node& node, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == node.Text()) return value;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    node.Fail("expected one of: " + names);
}

Vec3 ReadAxis(const Node& node) {
    return Choose<Vec3>(node, {{"x", kRight}, {"y", kUp}, {"z", kForward}});
}

// As anywhere in content, but the model's own names come first.
Color ReadColor(const Node& node, const Palette& palette) {
    const std::string_view text = node.Text();
    const std::string_view name = text.substr(0, text.find_first_of("*+/"));
    const auto own = palette.find(name);
    if (own == palette.end()) return ReadValue<Color>(node);
    // The name's colour is written out as hex so that the shared reader can apply whatever follows
    // the name. If `body` is opaque red, `body*0.5` becomes `#FF0000FF*0.5`.
    const glm::u8vec4 bytes = own->second.ToBytes();
    const std::string hex = fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return ReadValue<Color>(Node::Scalar(hex + std::string(text.substr(name.size())), node));
}

std::vector<Color> ReadColors(const Node& node, const Palette& palette) {
    if (node.IsScalar()) return {ReadColor(node, palette)};
    std::vector<Color> colors;
    for (const Node& item : node.Items()) colors.push_back(ReadColor(item, palette));
    if (colors.empty()) node.Fail("expected a colour");
    return colors;
}

std::optional<Paint> ReadPaint(PartKeys& keys, const Palette& palette) {
    // Without a colour, `along` and `stripes` are not asked for, so a part that has them is
    // refused.
    if (!keys["color"]) return std::nullopt;
    Paint paint{ReadColors(keys["color"], palette)};
    if (const Node& along = keys["along"]) {
        using enum Paint::Along;
        paint.along = Choose<Paint::Along>(along, {{"x", X}, {"y", Y}, {"z", Z}, {"around", Around}});
    }
    if (const Node& stripes = keys["stripes"]; stripes.IsScalar()) {
        // A count of 4 gives the edges 0.25, 0.5 and 0.75. A count of 1 gives none.
        for (int i = 1; i < stripes.Int(); ++i) paint.stripeEdges.push_back(i / stripes.Float());
    } else {
        for (const Node& edge : stripes.Items()) paint.stripeEdges.push_back(edge.Float());
        if (!std::ranges::is_sorted(paint.stripeEdges)) stripes.Fail("the edges of stripes must rise");
    }
    return paint;
}

// One value, or a list of such values.
std::span<const Node> OneOrMany(const Node& node) {
    // The first item decides: [1, 2, 3] is one value, but [[1, 2, 3], [4, 5, 6]] and [front, back]
    // are two each. An empty list counts as one value, so the result has at least one node.
    const bool isMany = node.IsList() && !node.Items().empty() &&
                        (node.Items()[0].IsList() || !ParseNumber<float>(node.Items()[0].Text()));
    return isMany ? node.Items() : std::span(&node, 1);
}

Vec3 ReadSeat(const Node& node) {
    if (node.IsScalar()) {
        return Choose<Vec3>(node, {{"front", kForward},
                                   {"back", -kForward},
                                   {"right", kRight},
                                   {"left", -kRight},
                                   {"top", kUp},
                                   {"bottom", -kUp}});
    }
    const Vec2 angles = ReadValue<Vec2>(node);
    return Euler(-angles.y, angles.x, 0) * kForward;
}

// Repeats all the copies so far once in each of the frames.
void Multiply(std::vector<Copy>& copies, std::span<const Mat4> frames) {
    // The originals are moved out first, because the list is refilled during the loop. It ends up
    // with frames times originals, one frame's copies after another's.
    for (const std::vector<Copy> originals = std::exchange(copies, {}); const Mat4& frame : frames) {
        for (Copy copy : originals) {
            copy.matrix = frame * copy.matrix;
            // Marks a flip in x. A flip in y or z has 1 in this cell, and a half turn about y has
            // -1 but a positive determinant, so neither counts. A second flip clears the mark.
            copy.isMirrored ^= frame[0][0] == -1 && glm::determinant(frame) < 0;
            copies.push_back(copy);
        }
    }
}

int ReadCount(const Node& node) {
    constexpr int kMostCopies = 500;
    if (node.Int() < 1 || node.Int() > kMostCopies) node.Fail("too few or too many copies");
    return node.Int();
}

std::vector<Mat4> RingFrames(PartKeys& keys) {
    const int count = ReadCount(keys["ring"]);
    const Vec3 axis = keys["axis"] ? ReadAxis(keys["axis"]) : kUp;
    const Node& arc = keys["arc"];
    // An arc has copies at both ends: 90 degrees with 4 copies steps by 30, from -45 to 45. A full
    // ring leaves out its end, where the last copy would cover the first: 4 copies stand at 0, 90,
    // 180 and 270.
    const float step = arc ? arc.Float() / std::max(count - 1, 1) : 360.f / count;
    const float first = arc ? -step * (count - 1) / 2 : 0;
    std::vector<Mat4> frames;
    for (int i = 0; i < count; ++i) frames.push_back(Compose({}, AngleAxis(first + step * i, axis), Vec3(1)));
    return frames;
}

// Each copy moves on from the last, and turns and grows about its own place.
std::vector<Mat4> RowFrames(PartKeys& keys, Vec3 place) {
    const Vec3 step = keys.Numbers<3>("step"), spin = keys.Numbers<3>("spin");
    const float grow = keys.Number("grow", 1);
    std::vector<Mat4> frames;
    for (int i = 0, count = ReadCount(keys["repeat"]); i < count; ++i) {
        const auto times = static_cast<float>(i);
        // Read from the right: the place goes to the origin, is scaled and turned there, then goes
        // back, moved on by the steps. Otherwise the spin would swing the copy about the parent's
        // origin. The first frame changes nothing.
        frames.push_back(Compose(place + step * times, Euler(spin * times), Vec3(std::pow(grow, times))) *
                         Compose(-place, {}, Vec3(1)));
    }
    return frames;
}

void ReadPlacement(PartKeys& keys, const Palette& palette, ModelPart& part) {
    std::vector<Vec3> places{Vec3(0)};
    if (const Node& at = keys["at"]) {
        places.clear();
        for (const Node& place : OneOrMany(at)) places.push_back(ReadValue<Vec3>(place));
    }
    const Vec3 scale = keys.Numbers<3>("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) keys["scale"].Fail("a scale cannot be 0");
    part.placement = Compose(places[0], Euler(keys.Numbers<3>("turn")), scale);

    if (const Node& seats = keys["on"]) {
        if (places.size() > 1) seats.Fail("a seated part has one place at most");
        for (const Node& seat : OneOrMany(seats)) part.copies.push_back({.seat = ReadSeat(seat)});
    } else {
        // The placement already holds the first place, so places [1, 0, 0] and [3, 0, 0] give
        // offsets of 0 and 2 in x.
        for (const Vec3& place : places) part.copies.push_back({Compose(place - places[0], {}, Vec3(1))});
    }
    if (keys["repeat"]) Multiply(part.copies, RowFrames(keys, places[0]));
    if (keys["ring"]) Multiply(part.copies, RingFrames(keys));
    // Colours are dealt after the repeats and the ring but before the mirror, so a mirrored copy
    // keeps the colour of its original.
    if (const Node& cycle = keys["cycle"]) {
        const std::vector<Color> colors = ReadColors(cycle, palette);
        for (size_t i = 0; i < part.copies.size(); ++i) part.copies[i].color = colors[i % colors.size()];
    }
    if (const Node& mirror = keys["mirror"]) {
        // Each letter doubles the copies, so `xz` makes four of one.
        for (const char axis : mirror.Text()) {
            const Vec3 flip = Vec3(1) - 2.f * ReadAxis(Node::Scalar({axis}, mirror));
            Multiply(part.copies, std::array{Mat4(1), Compose({}, {}, flip)});
        }
    }
}

void ReadDetail(PartKeys& keys, ModelPart& part) {
    part.fineness = keys.Number("fine", 1);
    if (part.fineness <= 0) keys["fine"].Fail("must be above 0");
    const auto read = [&](std::string_view key, ModelDetail& detail) {
        using enum ModelDetail;
        if (keys[key]) detail = Choose<ModelDetail>(keys[key], {{"low", Low}, {"medium", Medium}, {"high", High}});
    };
    read("from", part.leastDetail);
    read("upTo", part.mostDetail);
}

ModelPart ReadPart(const Node& node, PartKeys& keys, const Palette& outerPalette, bool hasHost);

// A parameter may hand over several parts, or none, where one stands.
void ReadParts(const Node& node, const Palette& palette, bool hasHost, std::vector<ModelPart>& parts) {
    if (node.IsMap()) {
        PartKeys keys(node);
        return parts.push_back(ReadPart(node, keys, palette, hasHost));
    }
    for (const Node& item : node.Items()) ReadParts(item, palette, hasHost, parts);
}

ModelPart ReadPart(const Node& node, PartKeys& keys, const Palette& outerPalette, bool hasHost) {
    Palette ownPalette;
    if (keys["palette"]) ownPalette = outerPalette;
    // A name can build on outer names and on those read before it in the same palette.
    for (const auto& [name, value] : keys["palette"].Members()) ownPalette[name] = ReadColor(value, ownPalette);
    const Palette& palette = ownPalette.empty() ? outerPalette : ownPalette;

    ModelPart part;
    ReadShape(keys, part);
    ReadPlacement(keys, palette, part);
    ReadDetail(keys, part);
    // The first copy speaks for the rest: ReadPlacement seats either all of them or none, and
    // leaves at least one.
    if (!hasHost && (part.marking || part.copies[0].seat)) node.Fail("there is no shape above this part to lie on");
    part.paint = ReadPaint(keys, palette);
    if (keys["gloss"]) part.gloss = keys.Number("gloss");
    if (keys["glow"]) part.glow = keys.Number("glow");
    // `hidden` is asked for only beside a bone, so elsewhere it is refused.
    if (const Node& bone = keys["bone"]) {
        part.bone = bone.Text();
        part.isHidden = keys.Flag("hidden");
    }
    // A marking or a group is no host itself but passes on one from above.
    ReadParts(keys["parts"], palette, hasHost || part.shape, part.parts);
    keys.RefuseTheRest();
    return part;
}

}  // namespace

ModelPart ReadModel(const Node& node) {
    PartKeys keys(node);
    // These belong to the whole model. Asking for them here keeps the root from refusing them,
    // while a part further down still does. The numbers are dropped.
    for (const std::string_view ownKey : {"shade", "span"}) keys.Number(ownKey);
    return ReadPart(node, keys, {}, false);
}

}  // namespace Engine

/*
 * Holds the codecs that need no template and the helpers that the templates in the header share.
 * Reading goes from a Node to a value, often by way of a simpler codec: a rotation is read as a
 * Vec3, a rectangle as a Vec4. Input that does not fit ends in Node::Fail on the node concerned,
 * with a message for the author of the content. The Inspect side goes the other way and returns
 * JSON text.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view kColorOperators = "*+/";

// Hex is tried before the palette. A palette entry is read by the full colour codec, so it may
// itself be a list, another name or a text with operators.
Color ReadPlainColor(std::string_view text, const Node& node) {
    if (const auto color = Color::FromHex(text)) return *color;
    const Node& named = Resources::Document("Engine/Palette", kIncludeExtension)[text];
    if (!named) node.Fail(fmt::format("'{}' is neither a colour of the palette nor \"#RRGGBB\"", text));
    return ReadValue<Color>(named);
}

Color ReadColorText(std::string_view text, const Node& node) {
    // Splitting at the last operator applies them from left to right. "magenta*0.8/0.5" is cut at
    // the slash; "magenta*0.8" is read first, by recursion, and the result then gets alpha 0.5.
    const size_t last = text.find_last_of(kColorOperators);
    if (last == std::string_view::npos) return ReadPlainColor(text, node);
    const Color color = ReadColorText(text.substr(0, last), node);
    const float amount = Node::Scalar(std::string(text.substr(last + 1)), node).Float();
    if (text[last] == '*') return color.Shaded(amount);
    // White takes on the colour's own alpha, so the mix leaves the transparency as it was.
    if (text[last] == '+') return Lerp(color, Color::White().WithAlpha(color.a), amount);
    return color.WithAlpha(amount);
}

float Slope(const Curve::Key& a, const Curve::Key& b) {
    // Two keys at the same time form a step, which would otherwise divide by zero.
    return b.time == a.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

}  // namespace

std::string Detail::JsonNumber(double number) {
    // JSON has no way to write infinity or NaN.
    return std::isfinite(number) ? fmt::format("{:.9g}", number) : "null";
}

std::string Detail::JsonText(std::string_view text) {
    // Bytes that are not valid UTF-8 are replaced; with the default handler dump would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The names passed over are collected for the message, which is reached after none has matched and
// so lists them all.
int Detail::ReadEnum(const Node& node, std::span<const EnumMember> members) {
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (member.name == node.Text()) return member.value;
        names.push_back(member.name);
    }
    node.Fail(fmt::format("'{}' is not one of {}", node.Text(), fmt::join(names, ", ")));
}

void Detail::ReadNumbers(const Node& node, std::span<float> numbers) {
    if (node.IsScalar()) return std::fill(numbers.begin(), numbers.end(), node.Float());
    if (node.Items().size() != numbers.size()) node.Fail(fmt::format("expected {} numbers", numbers.size()));
    std::ranges::transform(node.Items(), numbers.begin(), &Node::Float);
}

void Detail::FailAt(const Node& node, const ContentError& cause) {
    node.Fail(cause.what());
}

void Codec<Quat>::Read(const Node& node, Quat& value, const LoadContext&) {
    value = Euler(ReadValue<Vec3>(node));
}

std::string Codec<Quat>::Inspect(Quat value) {
    return InspectValue(EulerAngles(value));
}

void Codec<Rect>::Read(const Node& node, Rect& value, const LoadContext&) {
    const Vec4 numbers = ReadValue<Vec4>(node);
    value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

void Codec<Color>::Read(const Node& node, Color& value, const LoadContext&) {
    if (!node) node.Fail("expected a colour; one that starts with # must be quoted");
    if (node.IsScalar()) {
        value = ReadColorText(node.Text(), node);
    } else {
        // Three channels get alpha 1. A list of any other length goes to the Vec4 codec, which
        // fails unless there are four.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadValue<Vec3>(node), 1) : ReadValue<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
    }
}

std::string Codec<Color>::Inspect(Color value) {
    return InspectValue(value.ToVec4());
}

void Codec<Curve>::Read(const Node& node, Curve& value, const LoadContext&) {
    auto& keys = value.keys;
    if (node.IsScalar()) {
        keys = {{0, node.Float()}};
        return;
    }
    keys.clear();
    for (const Node& item : node.Items()) {
        const auto n = ReadValue<std::vector<float>>(item);
        if (n.size() == 2) {
            keys.push_back({n[0], n[1]});
        } else if (n.size() == 4) {
            keys.push_back({n[0], n[1], n[2], n[3]});
        } else if (n.size() == 6) {
            keys.push_back({n[0], n[1], n[2], n[3], n[4], n[5]});
        } else {
            item.Fail("a key has 2, 4 or 6 numbers");
        }
    }
    // Equal times pass, so a curve may jump. The tangents below need this order, as they are taken
    // between neighbours.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) node.Fail("the keys are not in order of time");
    for (size_t i = 0; i < keys.size(); ++i) {
        // Each item has added exactly one key, so the indices match. Keys with more than two
        // numbers brought their own tangents and keep them.
        if (node.Items()[i].Items().size() > 2) continue;
        // For the keys [0, 0], [2, 1], [3, 1] the middle one gets 0.5 coming in and 0 going out,
        // which makes both pieces straight. The outer sides of the first and last key keep their
        // defaults.
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
}

void Codec<Layer>::Read(const Node& node, Layer& value, const LoadContext&) {
    const Node known = Resources::Document("Engine/Layers", kIncludeExtension);
    // Checked against the list of layers first, so that a misspelt name fails here and does not
    // reach Layer::Named.
    if (!std::ranges::count(known.Items(), node.Text(), &Node::Text)) {
        node.Fail(fmt::format("the layer '{}' is not listed at {}", node.Text(), known.Where()));
    }
    value = Layer::Named(node.Text());
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& value, const LoadContext&) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        // The excluded part is read as a mask of its own, so it may be one layer or a list, and is
        // then inverted.
        value = ~ReadValue<LayerMask>(node["except"]);
    } else if (node.IsScalar()) {
        value = node.Text() == "all" ? LayerMask::All() : LayerMask::Of(ReadValue<Layer>(node));
    } else {
        value = {};
        // Each item is read as a mask and joined to the rest, so lists may nest or hold an
        // exception. An empty list leaves the mask at its default.
        for (const Node& item : node.Items()) value = value | ReadValue<LayerMask>(item);
    }
}

}  // namespace Engine

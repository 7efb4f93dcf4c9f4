// How each kind of value is read from content. To add a kind, specialise Codec with
//
//     static void Read(const Node&, T&, const LoadContext&);
//     static void Remap(T&, const CloneMap&);       // only if it holds references to scene objects
//     static std::string Inspect(const T&);         // optional: as JSON, for the driver
//
// A plain struct needs no codec: it declares its fields in Describe, as a component does.
#pragma once

#include <limits>
#include <map>

#include "engine/content/Resources.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
struct Codec {
    static_assert(Described<T>, "this type needs a Describe function or a Codec");

    static void Read(const Node& node, T& value, const LoadContext& context) {
        TypeOf<T>().ReadFields(&value, node, context);
    }
    static void Remap(T& value, const CloneMap& clones) { TypeOf<T>().CopyFields(&value, &value, clones); }
    static std::string Inspect(const T& value) { return TypeOf<T>().InspectFields(const_cast<T*>(&value)); }
};

template <class T>
T ReadValue(const Node& node, const LoadContext& context = {}) {
    T value{};
    Codec<T>::Read(node, value, context);
    return value;
}

// For a value that may be left out.
template <class T>
T ReadValueOr(const Node& node, T fallback, const LoadContext& context = {}) {
    if (node) Codec<T>::Read(node, fallback, context);
    return fallback;
}

template <class T>
void RemapValue(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(value, clones); }) Codec<T>::Remap(value, clones);
}

template <class T>
std::string InspectValue(const T& value) {
    if constexpr (requires { Codec<T>::Inspect(value); }) return Codec<T>::Inspect(value);
    return "null";
}

namespace Detail {

std::string JsonNumber(double number);
std::string JsonText(std::string_view text);
int ReadEnum(const Node& node, std::span<const EnumMember> members);
// A list of exactly that many numbers, or one number that stands for them all.
void ReadNumbers(const Node& node, std::span<float> numbers);
[[noreturn]] void FailAt(const Node& node, const ContentError& cause);

template <class T>
bool IsA(Component& component);

template <class Range, class Inspector>
std::string JsonList(const Range& range, Inspector inspect) {
    std::string text;
    for (const auto& item : range) text += (text.empty() ? "" : ",") + inspect(item);
    return "[" + text + "]";
}

template <class Sequence>
struct SequenceCodec {
    using Item = typename Sequence::value_type;

    static void Remap(Sequence& items, const CloneMap& clones) {
        if constexpr (!std::is_arithmetic_v<Item>) {
            for (Item& item : items) RemapValue(item, clones);
        }
    }
    static std::string Inspect(const Sequence& items) { return JsonList(items, InspectValue<Item>); }
};

}  // namespace Detail

template <>
struct Codec<bool> {
    static void Read(const Node& node, bool& value, const LoadContext&) { value = node.Bool(); }
    static std::string Inspect(bool value) { return value ? "true" : "false"; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const LoadContext&) {
        if constexpr (std::is_floating_point_v<T>) {
            value = node.Text() == "infinity" ? std::numeric_limits<T>::infinity() : static_cast<T>(node.Double());
        } else {
            if (!std::in_range<T>(node.Int())) node.Fail("the number is out of range");
            value = static_cast<T>(node.Int());
        }
    }
    static std::string Inspect(T value) { return Detail::JsonNumber(static_cast<double>(value)); }
};

// By member name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Node& node, E& value, const LoadContext&) {
        value = static_cast<E>(Detail::ReadEnum(node, EnumMembers<E>()));
    }
    static std::string Inspect(E value) { return Detail::JsonText(EnumName(value)); }
};

template <>
struct Codec<std::string> {
    static void Read(const Node& node, std::string& value, const LoadContext&) { value = node ? node.Text() : ""; }
    static std::string Inspect(const std::string& value) { return Detail::JsonText(value); }
};

// Kept as written, for the component to read later.
template <>
struct Codec<Node> {
    static void Read(const Node& node, Node& value, const LoadContext&) { value = node; }
};

// [x, y, z], or one number for all.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Node& node, glm::vec<N, T>& value, const LoadContext&) {
        std::array<float, N> numbers;
        Detail::ReadNumbers(node, numbers);
        for (int i = 0; i < N; ++i) value[i] = static_cast<T>(numbers[i]);
    }
    static std::string Inspect(glm::vec<N, T> value) {
        return Detail::JsonList(std::span(&value[0], N), Detail::JsonNumber);
    }
};

// As Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const Node& node, Quat& value, const LoadContext&);
    static std::string Inspect(Quat value);
};

// [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(const Node& node, Rect& value, const LoadContext&);
};

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a], or a name of the palette. A text may go on with *0.8 (darker),
// +0.3 (towards white) and /0.5 (alpha): "magenta*0.8/0.5".
template <>
struct Codec<Color> {
    static void Read(const Node& node, Color& value, const LoadContext&);
    static std::string Inspect(Color value);
};

// One number, or keys: [time, value] joined by straight lines, [time, value, in, out] with tangents, or those and the
// two weights.
template <>
struct Codec<Curve> {
    static void Read(const Node& node, Curve& value, const LoadContext&);
};

template <>
struct Codec<Layer> {
    static void Read(const Node& node, Layer& value, const LoadContext&);
    static std::string Inspect(Layer value) { return Detail::JsonText(value.Name()); }
};

// A layer, a list of layers, "all", or {except: layers}.
template <>
struct Codec<LayerMask> {
    static void Read(const Node& node, LayerMask& value, const LoadContext&);
};

template <class T>
struct Codec<std::vector<T>> : Detail::SequenceCodec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& items, const LoadContext& context) {
        items.clear();
        for (const Node& item : node.Items()) items.push_back(ReadValue<T>(item, context));
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : Detail::SequenceCodec<std::array<T, N>> {
    static void Read(const Node& node, std::array<T, N>& items, const LoadContext& context) {
        if (node.Items().size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) Codec<T>::Read(node.Items()[i], items[i], context);
    }
};

template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    using Map = std::map<Key, T, Compare>;

    static void Read(const Node& node, Map& map, const LoadContext& context) {
        map.clear();
        for (const auto& [key, value] : node.Members()) {
            map.emplace(ReadValue<Key>(Node::Scalar(key, value), context), ReadValue<T>(value, context));
        }
    }
    static void Remap(Map& map, const CloneMap& clones) {
        for (auto& entry : map) RemapValue(entry.second, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const LoadContext& context) {
        value = node ? std::optional(ReadValue<T>(node, context)) : std::nullopt;
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) RemapValue(*value, clones);
    }
    static std::string Inspect(const std::optional<T>& value) { return value ? InspectValue(*value) : "null"; }
};

// A scene object, its Transform or one of its components: see LoadContext.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const LoadContext& context) {
        if (!node) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = &context.ResolveObject(node);
        } else if constexpr (std::is_same_v<T, Transform>) {
            value = &context.ResolveObject(node).Pose();
        } else {
            value = As<T>(context.ResolveComponent(node, Detail::IsA<T>, typeid(T)));
        }
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto found = clones.find(value.Get()); found != clones.end()) value = static_cast<T*>(found->second);
    }
    static std::string Inspect(const Ref<T>& value) {
        if (!value) return "null";
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Detail::JsonText(value->Path());
        } else {
            return Detail::JsonText(value->Object().Path());
        }
    }
};

// An asset by name; a described type, or one with a ReadInPlace, may also be written in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Asset = std::remove_const_t<T>;

    static void Read(const Node& node, std::shared_ptr<T>& value, const LoadContext& context) {
        if constexpr (requires { Asset::ReadInPlace(node); }) {
            if (node.IsMap()) {
                value = Asset::ReadInPlace(node);
                return;
            }
        } else if constexpr (Described<Asset>) {
            if (node.IsMap()) {
                auto asset = std::make_shared<Asset>();
                Codec<Asset>::Read(node, *asset, context);
                value = std::move(asset);
                return;
            }
        }
        try {
            value = node ? Resources::Load<Asset>(node.Text()) : nullptr;
        } catch (const ContentError& cause) {
            Detail::FailAt(node, cause);
        }
    }
};

}  // namespace Engine

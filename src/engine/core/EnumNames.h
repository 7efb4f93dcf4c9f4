// The names of an enum class's members, taken from the compiler so that they are never written twice.
// Values from -1 to 127 are seen; declare `constexpr Engine::EnumRange RangeOf(E)` beside an enum that needs others.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct EnumRange {
    int min = -1;
    int max = 127;
};

struct EnumMember {
    int value;
    std::string_view name;
};

namespace Detail {

std::vector<EnumMember> ParseEnumMembers(std::string_view signature, int firstValue);

template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class E>
constexpr EnumRange RangeFor() {
    if constexpr (requires { RangeOf(E{}); }) {
        return RangeOf(E{});
    } else {
        return {.min = std::is_signed_v<std::underlying_type_t<E>> ? EnumRange{}.min : 0};
    }
}

template <class E, int... Offsets>
std::vector<EnumMember> ListMembers(std::integer_sequence<int, Offsets...>) {
    constexpr int first = RangeFor<E>().min;
    return ParseEnumMembers(SignatureWith<static_cast<E>(first + Offsets)...>(), first);
}

}  // namespace Detail

// In the order of their values.
template <class E>
std::span<const EnumMember> EnumMembers() {
    constexpr EnumRange range = Detail::RangeFor<E>();
    static const auto members = Detail::ListMembers<E>(std::make_integer_sequence<int, range.max - range.min + 1>{});
    return members;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

template <class E>
int EnumCount() {
    return static_cast<int>(EnumMembers<E>().size());
}

// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

template <class E>
std::optional<E> EnumFromInt(int value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == value) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace Engine

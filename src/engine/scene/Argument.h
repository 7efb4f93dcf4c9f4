// The one value that can go with a call by name.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/scene/Ref.h"

namespace Engine {

using Argument = std::variant<std::monostate, bool, int, float, std::string, std::array<int, 2>, Ref<Referable>>;

// A value that fits none of the kinds becomes an empty argument, which MethodCall::Run treats as
// none given.
template <class T>
Argument ToArgument(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_convertible_v<T, Referable*>) {
        return Ref<Referable>(value);
    } else if constexpr (std::is_constructible_v<Argument, T>) {
        return value;
    } else {
        return {};
    }
}

// Throws when the argument is of another kind.
template <class T>
T FromArgument(const Argument& argument) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromArgument<int>(argument));
    } else if constexpr (std::is_pointer_v<T>) {
        // An object of another class gives null here; an argument that holds no reference throws.
        return dynamic_cast<T>(FromArgument<Ref<Referable>>(argument).Get());
    } else {
        using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
        // The kind must match exactly: a held int is refused where a float is asked for. A
        // string_view points into the argument, and lasts no longer than it does.
        if (const Stored* value = std::get_if<Stored>(&argument)) return *value;
        throw std::invalid_argument("a method was called without the kind of argument that it takes");
    }
}

}  // namespace Engine

// JSON documents whose members keep the order in which they were added or read.
#pragma once

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

// For a text from outside: null when it is no JSON, or is nested so deeply that copying it could overflow the stack.
Json ParseJson(std::string_view text);

// A JSON whole number that T can hold; nothing for any other value, a fraction or a bool among them.
template <std::integral T>
std::optional<T> IntegerOf(const Json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(number);
}

}  // namespace Engine

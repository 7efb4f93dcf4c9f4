// The typed values that players share: as properties of a player or a room, and as the arguments of a remote call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Protocol {

using Value = std::variant<bool, int32_t, float, double, std::string>;
using Values = std::vector<Value>;

// Nothing when the value is missing or of another type.
template <class T>
std::optional<T> ValueAt(std::span<const Value> values, size_t index) {
    const T* const value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

struct Property {
    std::string key;
    Value value;

    bool operator==(const Property&) const = default;
};

struct Properties {
    static constexpr size_t kMaxCount = 16;

    // Nothing when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const Value* const value = Find(key);
        return value ? ValueAt<T>({value, 1}, 0) : std::nullopt;
    }
    const Value* Find(std::string_view key) const;

    // A key beyond the most that are allowed is left out.
    void Merge(const Properties& changes);

    std::vector<Property> entries;
};

}  // namespace Protocol

// Turns values into bytes or bytes into values, by the same calls, so that a message is declared once for both
// directions. A value outside its range fails the whole transfer, whether it is read or written.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Protocol {

class Wire {
public:
    // For writing.
    Wire() = default;
    // For reading.
    explicit Wire(std::string_view bytes) : unread(bytes), isReading(true) {}

    // Nothing failed, and nothing is left to read.
    bool IsComplete() const { return isSound && unread.empty(); }
    std::string TakeBytes() { return std::move(written); }

    template <std::integral T>
    void Integer(T& value, int64_t min = std::numeric_limits<T>::min(), int64_t max = std::numeric_limits<T>::max()) {
        Bytes(&value, sizeof value);
        Require(value >= min && value <= max);
    }

    // Clamped to the limit on either side of zero. What is no number becomes zero.
    template <std::floating_point T>
    void Real(T& value, std::type_identity_t<T> limit) {
        Bytes(&value, sizeof value);
        value = std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
    }

    void Flag(bool& value);
    // UTF-8 without control characters.
    void Text(std::string& text, size_t minBytes, size_t maxBytes);

    template <class E>
    void Enum(E& value) {
        auto number = static_cast<uint8_t>(value);
        Integer(number);
        const auto member = Engine::EnumFromInt<E>(number);
        Require(member.has_value());
        value = member.value_or(E{});
    }

    template <class T, class Each>
    void List(std::vector<T>& items, size_t maxCount, Each each) {
        items.resize(Count(items.size(), maxCount));
        for (T& item : items) each(item);
    }

    // Which alternative the variant holds, and then that alternative.
    template <class... Types, class Each>
    void Variant(std::variant<Types...>& value, Each each) {
        auto index = static_cast<uint8_t>(value.index());
        Integer(index, 0, sizeof...(Types) - 1);
        if (!isSound) return;
        if (isReading) {
            constexpr void (*kMakers[])(std::variant<Types...>&) = {
                [](auto& made) { made.template emplace<Types>(); }...};
            kMakers[index](value);
        }
        std::visit(each, value);
    }

    void Require(bool condition) { isSound &= condition; }

private:
    void Bytes(void* data, size_t size);
    // Zero once anything has failed, so that a bad packet makes no work.
    size_t Count(size_t count, size_t maxCount);

    std::string written;
    std::string_view unread;
    bool isReading = false, isSound = true;
};

// As much of the text's beginning as fits, less what the wire would refuse in it.
std::string FitText(std::string_view text, size_t maxBytes);

}  // namespace Protocol

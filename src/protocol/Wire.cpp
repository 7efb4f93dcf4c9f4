/*
 * Moves raw bytes in or out and checks texts, counts and flags on the way. All of it goes through
 * Bytes, and a failure clears isSound for good.
 */
#include "protocol/Wire.h"

#include <bit>
#include <cstring>

namespace Protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers travel as they lie in memory");

// The bytes of the printable character that the text begins with; 0 if it begins with none.
size_t PrintableLength(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    if (lead >= ' ' && lead <= '~') return 1;
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) return 0;

    // Drops the length marks from the lead byte: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (const char follower : text.substr(1, length - 1)) {
        if ((follower & 0xC0) != 0x80) return 0;
        code = code << 6 | (follower & 0x3F);
    }
    // Refuses codes written longer than they need be, and with 0xA0 also the control characters
    // from 0x80 to 0x9F.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeastOfLength[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

}  // namespace

std::string FitText(std::string_view text, size_t maxBytes) {
    std::string fitted;
    while (!text.empty()) {
        const size_t length = PrintableLength(text);
        if (fitted.size() + length > maxBytes) break;
        fitted += text.substr(0, length);
        // An unprintable byte has length 0 but must still be stepped over, or the loop would never
        // end.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return fitted;
}

void Wire::Bytes(void* data, size_t size) {
    if (!isReading) {
        written.append(static_cast<const char*>(data), size);
    } else if (size <= unread.size()) {
        std::memcpy(data, unread.data(), size);
        unread.remove_prefix(size);
    } else {
        isSound = false;
    }
}

// In reading, the number from the wire replaces the count passed in. maxCount must fit in 16 bits.
size_t Wire::Count(size_t count, size_t maxCount) {
    Require(count <= maxCount);
    auto number = static_cast<uint16_t>(count);
    Integer(number, 0, static_cast<int64_t>(maxCount));
    return isSound ? number : 0;
}

void Wire::Flag(bool& value) {
    uint8_t number = value;
    Integer(number, 0, 1);
    value = number != 0;
}

void Wire::Text(std::string& text, size_t minBytes, size_t maxBytes) {
    text.resize(Count(text.size(), maxBytes));
    Bytes(text.data(), text.size());
    // FitText leaves out what is refused, so an equal size means that nothing was.
    Require(text.size() >= minBytes && FitText(text, maxBytes).size() == text.size());
}

}  // namespace Protocol

/*
 * Decodes a name from UTF-8 to code points, then checks their number and each one against a table
 * of refused ranges. The decoder lets encoded surrogates and values above Unicode through; the
 * table catches them.
 */
#include "engine/core/NameRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kMinLength = 3;
constexpr size_t kMaxLength = 15;

// Controls, blanks, marks of no width or of direction, surrogates, and what lies beyond Unicode.
constexpr std::pair<char32_t, char32_t> kRefusedRanges[]{
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x1680, 0x1680}, {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xDFFF}, {0xFEFF, 0xFEFF}, {0x110000, 0x1FFFFF}};

// Nothing for a sequence that is cut short, overlong or not UTF-8 at all.
std::optional<std::u32string> DecodeStrictly(std::string_view text) {
    // Indexed by sequence length: the least code point that needs so many bytes. C0 80 decodes to
    // 0, below 0x80, so it is overlong.
    constexpr std::array<char32_t, 5> kLeastByLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    while (!text.empty()) {
        const auto lead = static_cast<uint8_t>(text.front());
        const size_t ones = std::countl_one(lead);
        const size_t length = std::max<size_t>(ones, 1);
        // The count of leading one bits is the sequence's length, with none for ASCII. Exactly one
        // marks a trail byte, which cannot come first.
        if (ones == 1 || length >= kLeastByLength.size() || length > text.size()) return std::nullopt;
        // For C3 A9, `ones` is 2: C3 & 1F leaves 3, and 3 << 6 | 29 gives U+00E9.
        char32_t letter = lead & (0x7F >> ones);
        for (const char byte : text.substr(1, length - 1)) {
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            letter = letter << 6 | (byte & 0x3F);
        }
        if (letter < kLeastByLength[length]) return std::nullopt;
        letters += letter;
        text.remove_prefix(length);
    }
    return letters;
}

bool IsRefused(char32_t letter) {
    return std::ranges::any_of(kRefusedRanges,
                               [&](const auto& range) { return letter >= range.first && letter <= range.second; });
}

}  // namespace

std::optional<NameFault> FaultOfName(std::string_view name) {
    const std::optional<std::u32string> letters = DecodeStrictly(name);
    if (!letters) return NameFault::Blank;
    // Counts code points, not bytes, so a separate combining accent counts as one more.
    if (letters->size() < kMinLength || letters->size() > kMaxLength) return NameFault::Length;
    if (std::ranges::any_of(*letters, IsRefused)) return NameFault::Blank;
    return std::nullopt;
}

}  // namespace Engine

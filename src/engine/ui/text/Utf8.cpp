/*
 * Converts by counting the leading one bits of a byte, which in UTF-8 tell its role: none for
 * ASCII, one for a tail byte, two to four for the first byte of a longer sequence.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace Engine {
namespace {

constexpr int kBitsPerTail = 6;
constexpr char32_t kTailMask = 0x3F, kTailMark = 0x80, kLastCharacter = 0x10FFFF;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        const int length = LeadingOnes(text[at]);
        // The shift leaves just the payload bits of a first byte: with length 2 the mask is 0x1F,
        // with length 3 it is 0x0F.
        char32_t character = static_cast<unsigned char>(text[at++]) & (0x7F >> length);
        int read = 1;
        // Stops at a byte that is no tail without consuming it, so a cut-off sequence gives its
        // question mark and the next character is still read.
        for (; read < length && at < text.size() && LeadingOnes(text[at]) == 1; ++read) {
            character = character << kBitsPerTail | (text[at++] & kTailMask);
        }
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= kLastCharacter);
        decoded += sound ? character : U'?';
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast to char keeps the low byte of the lead. U+00E9 has one tail: 0xFF << 6 ends in
        // 0xC0, which with 0xE9 >> 6 = 3 gives 0xC3, and the tail is 0xA9.
        const char32_t lead = tails == 0 ? 0 : 0xFF << (7 - tails);
        encoded += static_cast<char>(lead | character >> (tails * kBitsPerTail));
        for (int tail = tails - 1; tail >= 0; --tail) {
            encoded += static_cast<char>(kTailMark | (character >> (tail * kBitsPerTail) & kTailMask));
        }
    }
    return encoded;
}

}  // namespace Engine

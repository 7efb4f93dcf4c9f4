/*
 * Trims, splits, replaces and changes case byte by byte. `Trim` returns a view into the caller's
 * text, which must outlive it, while replacing and changing case build new strings. A change of
 * case never alters the length in bytes.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {
namespace {

// In ASCII and in Latin-1, a small letter lies this far above its capital.
constexpr int kCaseDistance = 0x20;
// The UTF-8 lead byte of U+00C0 to U+00FF, and the trail bytes of that block's capitals.
constexpr unsigned char kLatinLead = 0xC3;
constexpr int kFirstLatinCapital = 0x80;
// The sharp s (C3 9F) and the small y with diaeresis (C3 BF) lie outside the range in either
// direction, so they stay as they are.
constexpr int kLastLatinCapital = 0x9E;
// Sits among the capitals without being a letter. Leaving it out also spares the division sign,
// 0x20 above it.
constexpr int kMultiplicationSign = 0x97;

bool IsCapital(int byte, bool afterLatinLead) {
    if (!afterLatinLead) return byte >= 'A' && byte <= 'Z';
    return byte >= kFirstLatinCapital && byte <= kLastLatinCapital && byte != kMultiplicationSign;
}

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string result(text);
    bool afterLatinLead = false;
    for (char& c : result) {
        const int byte = static_cast<unsigned char>(c);
        // A byte is a small letter if the one 0x20 below is a capital, so one test serves both
        // directions. In C3 A9, A9 - 20 = 89 is a capital, which gives C3 89.
        if (IsCapital(toUpper ? byte - kCaseDistance : byte, afterLatinLead)) {
            c = static_cast<char>(toUpper ? byte - kCaseDistance : byte + kCaseDistance);
        }
        afterLatinLead = byte == kLatinLead;
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        // Skips the separator too: "a,,b" gives "a", "" and "b", and an empty text gives one empty
        // piece.
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searches only the text that is left, never a replacement, so "a" can become "aa". An empty
    // `from` would match without end, so it replaces nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

bool IsWebAddress(std::string_view url) {
    const std::string start = ToLower(url.substr(0, std::string_view("https://").size()));
    return (start.starts_with("http://") || start.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace Engine

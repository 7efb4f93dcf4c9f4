/*
 * Keeps a flag and a time of change in the preferences, and weighs that time against the backend's
 * copy to tell which progress is newer.
 */
#include "app/backend/UnsentProgress.h"

#include <charconv>
#include <string>

#include "app/PreferenceKeys.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez::UnsentProgress {

void MarkChanged() {
    Prefs().SetInt(PreferenceKeys::kSaveUnacknowledged, 1);
    Prefs().SetString(PreferenceKeys::kSaveChangedAt, std::to_string(DateTime::UtcNow().ticks));
}

// Leaves the time of change in place; IsNewerThan looks at the flag first.
void Acknowledge() {
    Prefs().SetInt(PreferenceKeys::kSaveUnacknowledged, 0);
}

bool IsHeld() {
    return Prefs().GetInt(PreferenceKeys::kSaveUnacknowledged) == 1;
}

bool IsNewerThan(std::optional<DateTime> stored) {
    if (!IsHeld()) return false;
    const std::string changed = Prefs().GetString(PreferenceKeys::kSaveChangedAt);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(changed.data(), changed.data() + changed.size(), ticks);
    // A time that is missing or not wholly a number counts as newer, so the progress here is kept.
    if (error != std::errc() || end != changed.data() + changed.size()) return true;
    return !stored || ticks > stored->ticks;
}

std::optional<DateTime> ParseStoredAt(std::string_view text) {
    const size_t point = text.find('.');
    std::optional<DateTime> time = DateTime::Parse(text.substr(0, point));
    if (!time || point == std::string_view::npos) return time;
    std::string_view fraction = text.substr(point + 1);
    if (fraction.ends_with('Z')) fraction.remove_suffix(1);
    // Each digit is worth a tenth of the one before: ".25" adds two tenths of a second and five
    // hundredths. Digits finer than a tick add 0.
    int64_t tick = DateTime::Span(std::chrono::seconds(1)).count();
    for (const char digit : fraction) {
        if (digit < '0' || digit > '9') return std::nullopt;
        tick /= 10;
        time->ticks += (digit - '0') * tick;
    }
    return time;
}

}  // namespace ZurazUdez::UnsentProgress

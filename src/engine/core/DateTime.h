// A date and a time of day as the save and ghost files keep them: ticks of 100 ns since the year 1, with no zone.
// Values compare by their ticks alone, whichever clock they were read from.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    enum class Kind : uint8_t { Unspecified, Utc, Local };
    using Span = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    // The last tick of the year 9999.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    // Both read the WallClock; Now() is in the system's time zone.
    static DateTime Now();
    static DateTime UtcNow();

    // Reads "MM/dd/yyyy HH:mm:ss", or "yyyy-MM-dd HH:mm:ss" with a blank or a T, an optional fraction and Z.
    static std::optional<DateTime> Parse(std::string_view text);
    // For dates kept in the save, where a text that is no date counts as long past.
    static DateTime ParseOrLongAgo(std::string_view text) { return Parse(text).value_or(DateTime{}); }

    // "MM/dd/yyyy HH:mm:ss", in every language.
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss".
    std::string ToIsoString() const;

    // Midnight of the same day.
    DateTime Date() const;
    Span TimeOfDay() const;
    DayOfWeek Weekday() const;

    DateTime operator+(Span span) const { return {ticks + span.count(), kind}; }
    DateTime operator-(Span span) const { return {ticks - span.count(), kind}; }
    Span operator-(DateTime other) const { return Span(ticks - other.ticks); }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }
};

}  // namespace Engine

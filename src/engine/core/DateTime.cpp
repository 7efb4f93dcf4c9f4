/*
 * Converts between tick counts, calendar parts and text, using the chrono calendar with the first
 * day of the year 1 as zero. Reading matches text against fixed patterns and checks the date
 * before any ticks are computed; writing splits the ticks into day and clock parts first. The
 * current time comes from WallClock and is moved from its epoch to that first day.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/WallClock.h"

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / January / 1;

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

sys_days DayOf(DateTime time) {
    // floor, not a plain cast, which would round towards zero: one tick before the first day
    // belongs to the day before it.
    return kFirstDay + floor<days>(DateTime::Span(time.ticks));
}

Parts Split(DateTime time) {
    const year_month_day date(DayOf(time));
    const hh_mm_ss clock(floor<seconds>(time.TimeOfDay()));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

// Each letter of the pattern stands for one digit of its part; anything else stands for itself.
std::optional<DateTime> Match(std::string_view text, std::string_view pattern) {
    // Equal lengths let one index serve both strings, and mean that each part has exactly as many
    // digits as its pattern.
    if (text.size() != pattern.size()) return std::nullopt;
    constexpr std::string_view kLetters = "yMdHms";
    Parts parts;
    int* const fields[] = {&parts.year, &parts.month, &parts.day, &parts.hour, &parts.minute, &parts.second};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t field = kLetters.find(pattern[i]);
        if (field == std::string_view::npos) {
            if (text[i] != pattern[i]) return std::nullopt;
        } else {
            // Digits build up from the left: 2, 20, 202, 2024.
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            *fields[field] = *fields[field] * 10 + (text[i] - '0');
        }
    }
    const year_month_day date = year(parts.year) / parts.month / parts.day;
    // ok() knows the month lengths and leap years, so 30 February is refused here, before the
    // conversion to sys_days.
    if (!date.ok() || parts.year < 1 || parts.hour > 23 || parts.minute > 59 || parts.second > 59) return std::nullopt;
    return DateTime{} + (sys_days(date) - kFirstDay) + hours(parts.hour) + minutes(parts.minute) +
           seconds(parts.second);
}

// The Z has to go first, or it would be the last non-digit and hide the fraction. "10:15:30.25Z"
// becomes "10:15:30"; without a fraction the last non-digit is a colon and nothing more is cut.
std::string_view WithoutFractionAndZone(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    const size_t last = text.find_last_not_of("0123456789");
    return last != std::string_view::npos && text[last] == '.' ? text.substr(0, last) : text;
}

}  // namespace

DateTime DateTime::UtcNow() {
    return DateTime{0, Kind::Utc} + (WallClock::Now() - kFirstDay);
}

DateTime DateTime::Now() {
    const WallClock::TimePoint now = WallClock::Now();
    const std::time_t sinceEpoch = floor<seconds>(now.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&sinceEpoch, &local);
    // tm_gmtoff is the offset from UTC in force at this moment, summer time included. Adding it to
    // `now`, not to the floored seconds, keeps the fraction.
    return DateTime{0, Kind::Local} + (now - kFirstDay) + seconds(local.tm_gmtoff);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Tried before the trimming, so this form takes neither a fraction nor a Z.
    if (const auto time = Match(text, "MM/dd/yyyy HH:mm:ss")) return time;
    text = WithoutFractionAndZone(text);
    if (const auto time = Match(text, "yyyy-MM-ddTHH:mm:ss")) return time;
    return Match(text, "yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString() const {
    // Fractions of a second and the kind are not written, so parsing the text again gives whole
    // seconds of unspecified kind.
    const Parts p = Split(*this);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute, p.second);
}

std::string DateTime::ToIsoString() const {
    const Parts p = Split(*this);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

DateTime::Span DateTime::TimeOfDay() const {
    // Flooring keeps this from 0 up to, but not including, 24 hours, even for negative ticks.
    return Span(ticks) - floor<days>(Span(ticks));
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding counts from Sunday as 0, which the order of DayOfWeek has to match.
    return static_cast<DayOfWeek>(weekday(DayOf(*this)).c_encoding());
}

}  // namespace Engine

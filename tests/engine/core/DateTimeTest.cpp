/*
 * Checks that dates in several written forms parse to the same moment, and that impossible dates
 * are refused.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, ReadsTheSavesFormAndTheServers) {
    // The quarter second of the last form is dropped, so all three give equal ticks.
    for (const char* text : {"12/20/2026 10:00:05", "2026-12-20 10:00:05", "2026-12-20T10:00:05.250Z"}) {
        const DateTime time = DateTime::ParseOrLongAgo(text);
        EXPECT_EQ(time.ticks, 639'333'576'050'000'000) << text;
        EXPECT_EQ(time.ToString(), "12/20/2026 10:00:05");
        EXPECT_EQ(time.Weekday(), DayOfWeek::Sunday);
        EXPECT_EQ((time.Date() + std::chrono::days(12)).ToIsoString(), "2027-01-01T00:00:00");
    }
    // Month 20, 30 February and hour 24 are refused rather than carried over.
    for (const char* text : {"", "20/12/2026 10:00:05", "02/30/2026 10:00:05", "12/20/2026 24:00:00", "soon"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Engine

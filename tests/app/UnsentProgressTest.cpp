// Progress that the backend has not acknowledged stays ahead of any older copy that the backend hands out.
#include "app/backend/UnsentProgress.h"

#include "app/PreferenceKeys.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

class UnsentProgressTest : public EngineTest {
protected:
    UnsentProgressTest() { Engine::WallClock::Set(Engine::WallClock::Now()); }
    ~UnsentProgressTest() override { Engine::WallClock::FollowSystem(); }
};

TEST_F(UnsentProgressTest, TheBackendsTimeIsReadToTheTick) {
    const DateTime second = *DateTime::Parse("2027-01-06T10:00:00Z");
    const struct {
        std::string_view text;
        std::optional<DateTime> time;
    } cases[]{
        {"2027-01-06T10:00:00Z", second},
        {"2027-01-06T10:00:00.000001Z", second + std::chrono::microseconds(1)},
        {"2027-01-06T10:00:00.25Z", second + std::chrono::milliseconds(250)},
        {"", std::nullopt},
        {"2027-01-06T10:00:00.2x5Z", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(UnsentProgress::ParseStoredAt(text), time) << text;
}

TEST_F(UnsentProgressTest, OnlyUnacknowledgedProgressIsNewerThanTheBackendsCopy) {
    UnsentProgress::MarkChanged();
    const DateTime changed = DateTime::UtcNow();
    const DateTime::Span tick(1);
    EXPECT_TRUE(UnsentProgress::IsNewerThan(changed - tick));
    EXPECT_FALSE(UnsentProgress::IsNewerThan(changed));
    EXPECT_TRUE(UnsentProgress::IsNewerThan(std::nullopt));

    UnsentProgress::Acknowledge();
    EXPECT_FALSE(UnsentProgress::IsHeld());
    EXPECT_FALSE(UnsentProgress::IsNewerThan(changed - tick));
    EXPECT_FALSE(UnsentProgress::IsNewerThan(std::nullopt));

    // Marked, but with a time that cannot be read: the progress here is kept rather than lost.
    UnsentProgress::MarkChanged();
    Prefs().SetString(PreferenceKeys::kSaveChangedAt, "soon");
    EXPECT_TRUE(UnsentProgress::IsNewerThan(changed + tick));
}

}  // namespace
}  // namespace ZurazUdez

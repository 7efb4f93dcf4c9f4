// A reward marked in the preferences and paid into the save counts as taken only once the save holds it.
#include "app/wallet/MarkedReward.h"

#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageFaults.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

constexpr std::string_view kMark = "RewardPaid";
constexpr Reward kReward{100, CurrencyType::Coins};

class Marked : public EngineTest {
protected:
    Marked() { Add<DataManager>(); }
    ~Marked() override { Engine::StorageFaults::Disarm(); }
};

TEST_F(Marked, ARewardWhoseSaveWasNotWrittenIsOfferedAgainAndPaidOnce) {
    // The preferences are written first, in four calls; then the save.
    constexpr int kPreferencesCalls = 4;
    for (const int failAt : {1, kPreferencesCalls + 1}) {
        DataManager::NewGame();
        Prefs().DeleteKey(kMark);
        Restart();
        Engine::StorageFaults::Arm({.failAt = failAt, .forGood = true});
        MarkedReward::Pay(kMark, kReward, "test");
        EXPECT_TRUE(MarkedReward::IsPaid(kMark, kReward.currency));
        EXPECT_EQ(DataManager::LocalData().coins, 200);
        // As a game that is killed before it can write anything more.
        Restart();
        Engine::StorageFaults::Disarm();
        EXPECT_EQ(DataManager::LocalData().coins, 100) << failAt;
        EXPECT_FALSE(MarkedReward::IsPaid(kMark, kReward.currency)) << failAt;
        EXPECT_FALSE(TakeErrors().empty());

        MarkedReward::Pay(kMark, kReward, "test");
        Restart();
        EXPECT_EQ(DataManager::LocalData().coins, 200) << failAt;
        EXPECT_EQ(DataManager::LocalData().playerStatistics->totalCoins, 200) << failAt;
        EXPECT_TRUE(MarkedReward::IsPaid(kMark, kReward.currency)) << failAt;
    }
}

}  // namespace
}  // namespace ZurazUdez

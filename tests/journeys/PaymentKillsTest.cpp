// A veteran's purchases and rewards with the game killed at each file write of the payment, as by a power cut: the
// relaunch finds the save from before the payment or the one after it, never the price without the goods or a reward
// that can be taken again.
#include <gmock/gmock.h>

#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "engine/core/Strings.h"
#include "engine/storage/StorageFaults.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDate = "2027-01-06T10:00:00Z";

struct Payment {
    const char* name;
    // Played once, to make the folder that each run of the payment starts from.
    std::string setUp;
    // Up to the tap that pays, and the payment with what it shows.
    std::string reach, pay;
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

// A quick race and the way back to the menu's first screen. The offer of coins greets the player after the first.
std::string QuickRace(bool isFirst) {
    return std::string(R"(press OpenQuickRace
press ChooseSingleRace
press PickPimbopulco
press RaceNow
autopilot on
until control Continue 400
autopilot off
press Continue
home
wait 1
)") + (isFirst ? "press DeclineCoins\n" : "") +
           "press \"Main Back\"\npress \"Main Back\"\npress \"Main Back\"\nwait 1\n";
}

const Payment kPayments[]{
    {"a kart sticker", "home\n", "home\npress OpenKart\npress KartItem_0\npress BuyItem\n",
     "press ConfirmPurchase\nwait 3\n"},
    {"a card pack", "home\n", "home\npress OpenShop\npress BuyCardSanValentin\n",
     "press ConfirmPurchase\nwait 3\ntap TapPack\nwait 2\n"},
    {"a coin pack", "home\n", "home\npress AddCoins\npress BuyCoinPack_A\n", "press ConfirmPurchase\nwait 3\n"},
    {"a missed day", "home\n", "home\npress OpenChampionship\nwait 2\n", "press \"Day 1/BuyDay\"\nwait 2\n"},
    {"a trade of cards", "home\n",
     "home\npress OpenTeam\npress \"Tab Tires\"\npress TradeSpareCards\npress MoreCards\npress MoreCards\n"
     "press TradeChosen\n",
     "press ConfirmCards\nwait 3\n"},
    {"a mission's reward", "home\n" + QuickRace(true) + QuickRace(false), "home\npress OpenMissions\nwait 1\n",
     "press \"Mission 2/Claim\"\nwait 3\n"},
};

// The save as the next start finds it.
Json SaveIn(const fs::path& folder) {
    const auto bytes = ReadFile(folder / DataManager::kFileName);
    return bytes ? SaveToJson(DecodeSave(*bytes)) : Json();
}

DriverOptions At(const fs::path& folder) {
    DriverOptions options{.date = std::string(kDate), .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"};
    options.game.dataFolder = folder;
    return options;
}

class PaymentKills : public testing::TestWithParam<Payment> {
protected:
    ~PaymentKills() override { Engine::StorageFaults::Disarm(); }

    FailOnErrors failOnErrors;
};

TEST_P(PaymentKills, EachRelaunchHoldsThePaymentWholeOrNotAtAll) {
    const Payment& payment = GetParam();
    const TemporaryFolder start;
    {
        Driver driver(At(start.Path()));
        Play(driver, payment.setUp);
    }

    // Without a fault: the calls made up to the tap that pays, and those of the payment and of the quitting after it.
    const TemporaryFolder whole;
    fs::copy(start.Path(), whole.Path(), fs::copy_options::recursive);
    Engine::StorageFaults::Arm({});
    Json before, after;
    int reached = 0;
    {
        DriverOptions options = At(whole.Path());
        options.save.clear();
        Driver driver(options);
        Play(driver, payment.reach);
        reached = Engine::StorageFaults::CallsCounted();
        before = SaveIn(whole.Path());
        Play(driver, payment.pay);
    }
    const int calls = Engine::StorageFaults::CallsCounted();
    Engine::StorageFaults::Disarm();
    after = SaveIn(whole.Path());
    ASSERT_NE(before, after) << "the payment changed nothing";

    for (int call = reached + 1; call <= calls; ++call) {
        const TemporaryFolder folder;
        fs::copy(start.Path(), folder.Path(), fs::copy_options::recursive);
        ASSERT_TRUE(PlayKilledAt(payment.reach + payment.pay, kDate, folder.Path(), call))
            << "the game was not killed at call " << call;
        const Json kept = SaveIn(folder.Path());
        EXPECT_TRUE(kept == before || kept == after)
            << "killed at call " << call << " of " << calls << ": against the save before, "
            << Json::diff(before, kept).dump() << "; against the save after, " << Json::diff(after, kept).dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentKills, testing::ValuesIn(kPayments), [](const auto& info) {
    std::string name;
    for (const char c : std::string_view(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

}  // namespace
}  // namespace ZurazUdez::Drive

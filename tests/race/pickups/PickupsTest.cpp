/*
 * Puts parked karts onto coins, flag gates and booster pads and checks what is counted and when
 * each pickup recovers. StartAtRest comes first, so that no kart reaches a pickup unless Touch
 * carries it there. The tests then run the clock to either side of a moment and compare the two
 * states.
 */
#include "engine/render/Renderer.h"
#include "race/pickups/Coin.h"
#include "race/pickups/Flags.h"
#include "race/pickups/SpeedBooster.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

class PickupsTest : public RaceTest {
protected:
    void StartAtRest(ERaceMode mode = ERaceMode::WinTheRace) {
        StartRace(mode);
        for (BaseKart* kart : Race().Karts()) Park(*kart);
    }

    // Two frames on the pickup let the contact register. The kart then goes back to where it was,
    // so it is not still there when the pickup returns.
    void Touch(BaseKart& kart, const Component& pickup) {
        const Vec3 from = kart.Pose().Position();
        kart.Pose().SetPosition(pickup.Pose().Position() + kUp);
        RunFrames(2);
        kart.Pose().SetPosition(from);
    }

    // Null when no dropped coin lies about, so a caller has to drop one before using the result.
    static Coin* DroppedCoin() {
        const auto coins = FindComponents<Coin>();
        const auto found = std::ranges::find_if(coins, &Coin::dropped);
        return found == coins.end() ? nullptr : *found;
    }
};

TEST_F(PickupsTest, ACoinCountsWhenItsFlightEndsAndComesBackToItsPlace) {
    StartAtRest();
    Coin& coin = *FindComponent<Coin>();
    const Vec3 place = coin.Pose().Position();
    // The second round shows that a coin that has come back can be taken again.
    for (const int count : {1, 2}) {
        Touch(Player(), coin);
        RunSeconds(0.9f);
        // The coin counts between 0.9 s and 1.1 s after the touch. It is still away at 4.8 s and
        // back in place by 7.3 s.
        EXPECT_EQ(Stats().coins, count - 1);
        RunSeconds(0.2f);
        EXPECT_EQ(Stats().coins, count);
        RunSeconds(3.7f);
        EXPECT_FALSE(coin.Object().IsActive());
        RunSeconds(2.5f);
        EXPECT_TRUE(coin.model->IsActive());
        EXPECT_LT(Distance(coin.Pose().Position(), place), 0.01f);
        EXPECT_EQ(coin.model->GetLayer(), Layer());
    }
}

TEST_F(PickupsTest, ARivalsCoinIsGoneForFiftySeconds) {
    StartAtRest();
    Coin& coin = *FindComponent<Coin>();
    Touch(Kart(1), coin);
    RunSeconds(50);
    EXPECT_FALSE(coin.Object().IsActive());
    RunSeconds(3);
    EXPECT_TRUE(coin.Object().IsActive());
    EXPECT_NEAR(coin.Pose().LocalScale().x, 1, 0.01);
    // Stats holds the player's coins, so a rival's coin must not show there.
    EXPECT_EQ(Stats().coins, 0);
}

TEST_F(PickupsTest, ADroppedCoinEludesItsKartWhileItHopsAndIsTakenForGood) {
    StartAtRest(ERaceMode::TimeTrial);
    const size_t onTheRoad = FindComponents<Coin>().size();
    Player().DropCoin();
    Coin& coin = *DroppedCoin();
    RunSeconds(0.9f);
    // The kart is parked where it dropped the coin, yet must not pick it up during these 0.9 s.
    EXPECT_FALSE(coin.collector);

    RunSeconds(0.2f);
    Touch(Player(), coin);
    // Longer than the 7.3 s in which a coin of the road is back, so a dropped one that returned as
    // well would show in the count below.
    RunSeconds(8);
    EXPECT_EQ(Stats().coins, 1);
    EXPECT_EQ(FindComponents<Coin>().size(), onTheRoad);
}

TEST_F(PickupsTest, AGateAnswersOnlyToThePlayerAndTurnsRedAgain) {
    StartAtRest(ERaceMode::PassTheFlags);
    const Flags& gate = *FindComponent<Flags>();
    Touch(Kart(1), gate);
    EXPECT_FALSE(gate.IsPassed());
    Touch(Player(), gate);
    EXPECT_EQ(Stats().flagsCount, 1);
    // The gate stays passed for about 11 s: still so at 10.8 s, no longer at 11.2 s.
    RunSeconds(10.8f);
    EXPECT_TRUE(gate.IsPassed());
    RunSeconds(0.4f);
    EXPECT_FALSE(gate.IsPassed());
}

TEST_F(PickupsTest, AGateCountsOnceALapHoweverOftenItIsDrivenThrough) {
    StartAtRest(ERaceMode::PassTheFlags);
    const auto gates = FindComponents<Flags>();
    ASSERT_GE(gates.size(), 2u);
    // Out of the gate again each time, so that the next touch is a new pass.
    const auto pass = [&](const Flags& gate) {
        Touch(Player(), gate);
        RunFrames(2);
    };
    for (int i = 0; i < 3; ++i) pass(*gates[0]);
    EXPECT_EQ(Stats().flagsCount, 1);
    pass(*gates[1]);
    EXPECT_EQ(Stats().flagsCount, 2);
    // Takes the player on to the next lap, where the first gate counts once more, but again only
    // for the first of two passes.
    Carry(Player(), 1);
    pass(*gates[0]);
    pass(*gates[0]);
    EXPECT_EQ(Stats().flagsCount, 3);
    EXPECT_EQ(Stats().globalStatistics[static_cast<size_t>(StatisticSlot::PassedFlags)], 3);
}

TEST_F(PickupsTest, APadLightsUpUnderAKartAndFadesBack) {
    StartAtRest();
    const SpeedBooster& pad = *FindComponent<SpeedBooster>();
    const Material& material = *pad.RequireComponent<Renderer>().OwnMaterial();
    // A copy of the colour, while the material is a reference and shows each later change.
    const Color atRest = material.GetColor();
    Touch(Kart(1), pad);
    EXPECT_NE(material.GetColor(), atRest);
    RunSeconds(1.1f);
    EXPECT_EQ(material.GetColor(), atRest);
}

}  // namespace
}  // namespace ZurazUdez

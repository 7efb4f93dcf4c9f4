/*
 * Uses each item in a running race and compares what happens with a table. The test runs for four
 * seats: player or rival, first or last. For each row, Arrange places the karts, Try uses the item
 * and watches for nine seconds, and ExpectUnchanged checks that no effect is left on a kart. The
 * rows share one race, so each must clean up before the next begins.
 */
#include "engine/render/Renderer.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/control/KartRaceUserController.h"
#include "support/ItemRaceTest.h"

namespace ZurazUdez {
namespace {

using enum EPowerUps;

// What an item does to the mark, a kart that stands `distance` ahead of a user who is last, or behind one who is first.
enum class Effect { None, Hit, HitAll, Confused, Swapped, UserFaster, UserShielded, UserGetsItem };
using enum Effect;

struct Row {
    EPowerUps kind;
    float distance;
    // The first applies when the user is last and the mark is ahead, the second when the user
    // leads and the mark is behind.
    Effect fromLast, fromFirst;
    // How many copies stay on the road.
    int leftFromLast = 0, leftFromFirst = 0;
    // The name the hit is reported under, where it differs from the enum name; Calavera, for one,
    // reports "Rocket".
    std::string_view hitName = {};
};

// Marbles show how to read a row: used from last place they miss the mark 5 ahead and one stays on
// the road; used from first place they hit the mark 5 behind and none stays.
const Row kRows[] = {
    {Balero, 4, Hit, Hit},
    {Ball, 20, Hit, None},
    {BoxingGlove, 14, Hit, None, 0, 0, "Boxing Glove"},
    {CottonCandy, 3, UserShielded, UserShielded},
    {Cupcake, 32, Hit, None, 0, 1},
    {Flowers, 4, Hit, Hit},
    {GasTank, 36, Hit, None, 0, 0, "Gas Tank"},
    {Horn, 8, Hit, Hit},
    {IronSkillet, 3.5f, Hit, Hit},
    {Marbles, 5, None, Hit, 1, 0},
    {Newspaper, 31, Confused, None, 0, 1},
    {Pinata, 37, Hit, None, 0, 2},
    {Potion, 20, HitAll, HitAll},
    {RentMoney, 20, UserFaster, UserFaster},
    {Rocket, 35, Hit, None, 0, 1},
    {SuperTorta, 20, UserFaster, UserFaster},
    {Torta, 20, UserFaster, UserFaster},
    {Trompo, 3, Hit, Hit},
    {ConfusingBirds, 20, HitAll, None},
    {Stomp, 12, Hit, Hit},
    {Calavera, 30, Hit, None, 0, 3, "Rocket"},
    {Pumpkin, 33, Hit, None, 0, 3},
    {Chipote, 32, Hit, None},
    {GoldShield, 3, Hit, Hit},
    {SurpriseBox, 20, UserGetsItem, UserGetsItem},
    // Last, because they carry a kart through gates, which it never gives back.
    {Yoyo, 30, Swapped, None},
    {Chancla, 30, Hit, None, 0, 1},
};

struct Seat {
    bool isPlayer, isFirst;
};

class EveryItem : public ItemRaceTest, public testing::WithParamInterface<Seat> {
protected:
    // Karts 0 and 1 trade the two roles; kart 0 is the player's.
    RaceKart& User() { return Kart(GetParam().isPlayer ? 0 : 1); }
    RaceKart& Mark() { return Kart(GetParam().isPlayer ? 1 : 0); }

    // The rest of the field stands at the road's edges, far from both.
    void Arrange(const Row& row) {
        const bool isFirst = GetParam().isFirst;
        // A user in last place is at 10 with these karts at 88 to 100; a user in first place is at
        // 80 with them at 8 to 20. The longest distance in the table, 37, thus keeps the mark
        // between user and field.
        for (int i = 2; i < 6; ++i) Put(Kart(i), (isFirst ? 0 : 80) + i * 4, i % 2 ? 12 : -12);
        Put(User(), isFirst ? 80 : 10);
        RunSeconds(0.1f);
        PutAhead(Mark(), User(), isFirst ? -row.distance : row.distance);
        // At 150 the mark is ahead of the whole field, so Chancla has to pass the others to reach
        // it.
        if (row.kind == Chancla && !isFirst) Put(Mark(), 150);
        RunSeconds(0.5f);
        ASSERT_EQ(User().GetRank(), isFirst ? 0 : 5);
        // Drops the blows recorded so far, so that Try sees only those of this row's item.
        hits.clear();
    }

    // As each would: the player through the roulette and the button.
    void GetAndUse(EPowerUps kind) {
        KartPowerupUsage& hand = *User().PowerupUsage();
        hand.SetupItemPool(true);
        hand.AssignSpecificItem(kind);
        Await([&] { return hand.PowerupPrefab(); });
        // Read before the use, so that the check below proves the item really left the hand,
        // whichever way it was triggered.
        const int usesBefore = hand.ItemsUsed();
        User().IsPlayer() ? PowerUpButton::PressIfArmed() : hand.UsePowerup();
        ASSERT_EQ(hand.ItemsUsed(), usesBefore + 1);
    }

    void Try(const Row& row) {
        const bool isFirst = GetParam().isFirst;
        const Effect effect = isFirst ? row.fromFirst : row.fromLast;
        // Taken before the use, because a swap is recognised by the user ending up where the mark
        // stood.
        const Vec3 markWas = Mark().Pose().Position();
        GetAndUse(row.kind);

        bool wasConfused = false, wasShielded = false, wasFaster = false;
        // Confusion, shield and boost can be over before the nine seconds are, so they are looked
        // for in each frame and remembered.
        for (int frame = 0; frame < 9 * Time::kFramesPerSecond; ++frame) {
            RunFrames(1);
            wasConfused |= IsConfused(Mark());
            wasShielded |= User().IsInvulnerable();
            // Its top speed is 0 here: the driver's pose shows the boost.
            wasFaster |= User().characterAnimator->GetFloat("SpeedBoost") > 0.2f;
        }

        // A set, so a kart hit twice counts as one victim.
        std::set<const BaseKart*> victims;
        for (const auto& [victim, name] : hits) {
            victims.insert(victim);
            EXPECT_EQ(name, row.hitName.empty() ? EnumName(row.kind) : row.hitName);
        }
        // A ball that misses may come back at anyone.
        if (row.kind != Ball || !isFirst) {
            // HitAll means the five karts other than the user. Otherwise the comparison gives 1
            // for Hit and 0 for the rest.
            EXPECT_EQ(victims.size(), effect == HitAll ? 5 : effect == Hit);
            EXPECT_EQ(victims.contains(&Mark()), effect == HitAll || effect == Hit);
        }
        EXPECT_EQ(wasConfused, effect == Confused);
        EXPECT_EQ(Distance(User().Pose().Position(), markWas) < 2, effect == Swapped);
        // Boost and shield are checked one way only: an item with another main effect may cause
        // them as well.
        EXPECT_TRUE(wasFaster || effect != UserFaster);
        EXPECT_TRUE(wasShielded || effect != UserShielded);
        EXPECT_EQ(User().PowerupUsage()->PowerupPrefab() != nullptr, effect == UserGetsItem);
        EXPECT_FALSE(User().PowerupUsage()->PowerupInstance());

        const auto left = FindComponents<PowerupBase>();
        EXPECT_EQ(left.size(), isFirst ? row.leftFromFirst : row.leftFromLast);
        // Leftovers would be counted again, or hit somebody, in the next row.
        for (PowerupBase* item : left) DestroyNow(&item->Object());
        User().PowerupUsage()->DestroyPowerup();
    }

    // A kart with user controls shows confusion as inverted steering, which doesn't count while it
    // is being hit. A kart without them shows it as a speed multiplier of exactly 0.7.
    static bool IsConfused(BaseKart& kart) {
        const auto* controls = kart.GetComponent<KartRaceUserController>();
        return controls ? controls->invertControls && !kart.IsHit() : kart.PowerupSpeedMultiplier() == 0.7f;
    }

    static void ExpectUnchanged(BaseKart& kart) {
        EXPECT_FALSE(kart.IsInvulnerable() || IsConfused(kart) || kart.Collisions()->ignoreWallCollisionDownsides);
        EXPECT_EQ(kart.PowerupSpeedMultiplier(), 1);
        EXPECT_EQ(kart.BumpStrength(), BaseKart::DEFAULT_BUMP_STRENGTH);
        EXPECT_EQ(kart.modelTransform->LocalScale(), Vec3(1));
        EXPECT_NE(kart.kartAnimator->Object().GetComponentInChildren<Renderer>()->SharedMaterial(),
                  Resources::Load<Material>("Materials/Gold"));
    }
};

TEST_P(EveryItem, DoesItsWorkAndLeavesTheKartsAsTheyWere) {
    // An item added to the prefabs without a row here fails at once.
    ASSERT_EQ(std::size(kRows), Powerups::Prefabs().size());
    const int user = GetParam().isPlayer ? 0 : 1;
    // Karts are listed from the front of the grid to the back, so the user starts in the place
    // that the seat asks for.
    StartStillRace(GetParam().isFirst ? std::array{user, 1 - user, 2, 3, 4, 5}
                                      : std::array{5, 4, 3, 2, 1 - user, user});
    for (const Row& row : kRows) {
        SCOPED_TRACE(EnumName(row.kind));
        // A failed ASSERT leaves only the helper it is in; this wrapper ends the test too, before
        // later rows run on a bad setup.
        ASSERT_NO_FATAL_FAILURE(Arrange(row));
        ASSERT_NO_FATAL_FAILURE(Try(row));
        for (BaseKart* kart : Race().Karts()) ExpectUnchanged(*kart);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, EveryItem,
                         testing::Values(Seat{true, true}, Seat{true, false}, Seat{false, true}, Seat{false, false}),
                         [](const auto& info) {
                             return fmt::format("{}{}", info.param.isPlayer ? "Player" : "Rival",
                                                info.param.isFirst ? "First" : "Last");
                         });

}  // namespace
}  // namespace ZurazUdez

/*
 * Plays out single item situations in a race whose karts stand still until a test moves them. Most
 * tests set the order of the karts, give or use items, let time run, then read the recorded blows,
 * sounds, events and hands. They cover barrels and the roulette, when rivals may use an item, how
 * items counter each other, and what happens when an item, its owner or the scene ends early.
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "framework/gameplay/Health.h"
#include "framework/pooling/PoolManager.h"
#include "race/items/boxes/Barrel.h"
#include "support/EventRecorder.h"
#include "support/ItemRaceTest.h"

namespace ZurazUdez {
namespace {

using Items = ItemRaceTest;
using Event = EZurazUdezEvent;

// The race must contain a barrel of the wanted colour, since the search result is dereferenced
// unchecked.
Barrel& FirstBarrel(bool isRed) {
    const auto barrels = FindComponents<Barrel>();
    return **std::ranges::find(barrels, isRed, &Barrel::isRedBarrel);
}

// The name of the cell that the roulette shows; empty for none.
std::string ShownCell() {
    SceneObject& strip = *PowerUpButton::Current()->Object().FindDescendant("Strip");
    const float height = strip.Parent()->RequireComponent<RectTransform>().Size().y;
    // The strip moves up by one window height per cell, so an offset of twice the height shows
    // cell 2. Below zero, no cell is in view.
    const float cell = strip.RequireComponent<RectTransform>().AnchoredPosition().y / height;
    return cell < 0 ? "" : strip.FindChild("Cells")->Children().at(std::lround(cell))->Name();
}

TEST_F(Items, ABarrelSpinsTheRouletteAndComesBackAndTheKeyUsesThePrize) {
    StartStillRace();
    const auto barrels = FindComponents<Barrel>();
    // One barrel in four is red.
    EXPECT_EQ(std::ranges::count(barrels, true, &Barrel::isRedBarrel) * 4, barrels.size());
    const Ref<Barrel> barrel = &FirstBarrel(false);
    const Vec3 place = barrel->Pose().Position();
    KartPowerupUsage& hand = *Player().PowerupUsage();

    Put(Player(), place, {});
    Await([] { return PowerUpButton::Current()->IsSpinning(); }, 1);
    // Moves the player away, so that the barrel isn't broken again when it comes back.
    Put(Player(), 140);
    RunSeconds(0.7f);
    EXPECT_FALSE(barrel->Object().IsActive());
    Await([&] { return hand.PowerupPrefab(); }, 1.5f);
    EXPECT_TRUE(barrel->Object().IsActive());
    EXPECT_LT(Distance(barrel->Pose().Position(), place), 0.01f);
    // The cell on show must match the prize in the hand, not just be some cell.
    EXPECT_EQ(ShownCell(), fmt::format("Powerup ({})", hand.PowerupPrefab()->Object().Name()));

    // With a full hand, a barrel gives nothing.
    barrel->GetBrokenBy(Player());
    EXPECT_FALSE(PowerUpButton::Current()->IsSpinning());
    EXPECT_EQ(Steps("Barrels_Break"), 1);

    Input().PostKeyPress(Key::Space);
    RunFrames(3);
    EXPECT_EQ(hand.ItemsUsed(), 1);
    EXPECT_EQ(ShownCell(), "");
}

TEST_F(Items, ARedBarrelIsRedAndGivesTheDriversOwnItemOnlyFromThirdPlaceBack) {
    // The player starts second, which is too far forward for the red barrel to work as one.
    StartStillRace({1, 0, 2, 3, 4, 5});
    EventRecorder events{Event::PlayerHitBarrel, Event::PlayerHitRedBarrel};
    Barrel& barrel = FirstBarrel(true);
    const SceneObject& red = *barrel.Object().FindDescendant("Red");
    EXPECT_FALSE(red.IsActive());
    barrel.GetBrokenBy(Player());
    EXPECT_EQ(events.Take(), std::vector{Event::PlayerHitBarrel});

    // A restart in mid-spin must not jam the roulette.
    EventManager::TriggerEvent(Event::Restart);
    // Kart 2 overtakes, which drops the player from rank 1 to rank 2, the third place, and the
    // barrel turns red.
    Put(Kart(2), 128);
    RunSeconds(1.2f);
    ASSERT_EQ(Player().GetRank(), 2);
    EXPECT_TRUE(red.IsActive());
    barrel.GetBrokenBy(Player());
    EXPECT_EQ(events.Take(), std::vector{Event::PlayerHitRedBarrel});
    Await([] { return Player().PowerupUsage()->PowerupPrefab(); }, 2.5f);
    EXPECT_TRUE(Player().PowerupUsage()->PowerupPrefab()->IsSpecialFor(Player().character));
}

TEST_F(Items, ARunnerUpLeftFarBehindGetsARocketAndRivalsWaitForTheirMoment) {
    StartStillRace();
    KartPowerupUsage& hand = *Kart(1).PowerupUsage();
    Carry(Player(), 0.35f);
    FirstBarrel(false).GetBrokenBy(Kart(1));
    // No waiting here: a rival has its prize as soon as the barrel breaks, without a roulette.
    EXPECT_EQ(hand.PowerupPrefab(), &Prefab(EPowerUps::Rocket));

    // Long enough for the rival's own delay before using an item to run out.
    RunSeconds(30);
    EXPECT_TRUE(hand.CanUsePowerup());
    hand.SetPowerupPrefab(Prefab(EPowerUps::Horn));
    // A horn needs somebody near. It is held back until kart 2 is put 14 behind.
    EXPECT_FALSE(hand.CanUsePowerup());
    PutAhead(Kart(2), Kart(1), -14);
    EXPECT_TRUE(hand.CanUsePowerup());
    Use(Kart(1), EPowerUps::Torta);
    hand.SetPowerupPrefab(Prefab(EPowerUps::Torta));
    // While one Torta is still at work, the next has to wait.
    EXPECT_FALSE(hand.CanUsePowerup());
}

TEST_F(Items, ARocketWarnsThePlayerAndIsStoppedByAShieldOrAHorn) {
    // The player is second with kart 1 right behind, so a rocket from kart 1 meets the player
    // first.
    StartStillRace({2, 0, 1, 3, 4, 5});
    Use(Player(), EPowerUps::CottonCandy);
    RunSeconds(0.6f);
    Use(Kart(1), EPowerUps::Rocket);
    EXPECT_TRUE(FindObject("PowerUpWarning"));
    RunSeconds(1);
    // The warning goes away with the rocket that the shield has stopped.
    EXPECT_FALSE(FindObject("PowerUpWarning"));
    EXPECT_EQ(Steps("CottonCandy_Defend"), 1);

    // The shield must be gone, or it would stop the second rocket before the horn could.
    Player().PowerupUsage()->PowerupInstance()->DestroySelf();
    RunFrames(1);
    Use(Player(), EPowerUps::Horn);
    RunSeconds(0.4f);
    Use(Kart(1), EPowerUps::Rocket);
    RunSeconds(1);
    EXPECT_EQ(Steps("Horn_Destroy_Rocket"), 1);
    EXPECT_EQ(hits, std::vector<Blow>{});
}

TEST_F(Items, AHomingItemPassesOthersAndReturnsToTheGatesWhenItsTargetGetsAway) {
    StartStillRace();
    const Ref<PowerupBase> chancla = Use(Kart(5), EPowerUps::Chancla);
    Await([&] { return Distance(chancla->Pose().Position(), Player().Pose().Position()) < 25; }, 2);
    // The target jumps away when the item is almost there, so the item has to find its way along
    // the track again.
    Put(Player(), 400);
    // A parent means that the item has caught its target and fastened itself to it. The boost then
    // checks that it stays within 1 of a moving kart.
    Await([&] { return chancla->Object().Parent(); }, 6);
    Player().SpeedBoost()->SetMaxSpeed(30);
    RunSeconds(1);
    EXPECT_LT(Distance(chancla->Pose().Position(), Player().Pose().Position()), 1);
    // The reference turns empty once the item is destroyed.
    Await([&] { return !chancla; }, 1);
    EXPECT_EQ(hits, (std::vector<Blow>{{&Player(), "Chancla"}}));
}

TEST_F(Items, OnlyGoldKeepsOffBirdsWhoTakeTheHeldItemAndStayLongestWithTheLeader) {
    StartStillRace();
    Use(Kart(1), EPowerUps::GoldShield);
    Use(Kart(2), EPowerUps::CottonCandy);
    Player().PowerupUsage()->SetPowerupPrefab(Prefab(EPowerUps::Pumpkin));
    Use(Kart(4), EPowerUps::ConfusingBirds);

    const std::string name = "ConfusingBirds";
    // The birds go for the karts ahead of their user, kart 4, so kart 5 is spared. Gold protects
    // kart 1, but CottonCandy doesn't protect kart 2.
    EXPECT_EQ(hits, (std::vector<Blow>{{&Player(), name}, {&Kart(2), name}, {&Kart(3), name}}));
    EXPECT_FALSE(Player().PowerupUsage()->PowerupPrefab());
    RunSeconds(2);
    // After two seconds the leader is still slowed to half, while kart 3 is back to normal.
    EXPECT_EQ(Player().PowerupSpeedMultiplier(), 0.5f);
    EXPECT_EQ(Kart(3).PowerupSpeedMultiplier(), 1);
}

TEST_F(Items, AnItemThatEndsEarlyOrLateUndoesOnlyItsOwnWork) {
    StartStillRace();
    Renderer& body = *Kart(1).kartAnimator->Object().GetComponentInChildren<Renderer>();
    const auto paint = body.SharedMaterial();
    const Ref<PowerupBase> gold = Use(Kart(1), EPowerUps::GoldShield);
    EXPECT_NE(body.SharedMaterial(), paint);
    const Ref<PowerupBase> newer = Use(Kart(1), EPowerUps::SuperTorta);
    // The shield ends after a newer item has taken its place. It must give back the paint but
    // leave the kart's current item alone.
    gold->DestroySelf();
    RunFrames(1);
    EXPECT_EQ(body.SharedMaterial(), paint);
    EXPECT_EQ(Kart(1).PowerupUsage()->PowerupInstance(), newer);
}

TEST_F(Items, ABallReboundsFromAWallAndAThrowFallsShortOfIt) {
    StartStillRace();
    // Turned by 70 degrees, the player faces a wall at the side of the road.
    Put(Player(), Player().Pose().Position(), AngleAxis(70, kUp) * Player().Pose().Rotation());
    RunSeconds(0.3f);
    const Vec3 across = Player().Forward();
    const float wall =
        Physics::Raycast({Player().Pose().Position(), across}, kInfinity, LayerMask::Named({"Walls"}))->distance;
    const Ref<PowerupBase> cake = Use(Player(), EPowerUps::Cupcake);
    RunSeconds(1);
    // The cake must come to rest at the wall, within 1 of the measured distance, and not beyond
    // it.
    EXPECT_NEAR(Distance(cake->Pose().Position(), Player().Pose().Position()), wall, 1);
    // Otherwise the search below could find the cake instead of the ball.
    DestroyNow(&cake->Object());

    Use(Player(), EPowerUps::Ball);
    RunSeconds(0.5f);
    // A negative dot product means that the ball now flies back from the wall.
    EXPECT_LT(Dot(FindComponent<PowerupBase>()->Pose().Forward(), across), 0);
}

TEST_F(Items, HealthGivesBackAThird) {
    StartStillRace();
    auto& health = Player().Object().AddComponent<Health>();
    RunFrames(1);
    health.ApplyDamage(0.5f);
    Use(Player(), EPowerUps::Health);
    RunSeconds(1.4f);
    // 0.5 left after the damage, plus a third, makes 0.833.
    EXPECT_NEAR(health.Value(), 0.833f, 0.01f);
    EXPECT_FALSE(Player().PowerupUsage()->PowerupInstance());
}

// What fails here is an error in the log.
TEST_F(Items, AllOutliveTheirOwnersAndTheirScene) {
    StartStillRace();
    // Starts all the items in one go, with no time for one to finish before the next.
    const auto useAll = [](BaseKart& kart) {
        for (const PowerupBase* item : Powerups::Prefabs()) Use(kart, item->powerUp);
    };
    Race().SetEnabled(false);
    useAll(Kart(5));
    DestroyNow(&Kart(5).Object());
    // The items go on without their owner until their time is up.
    RunSeconds(9);

    useAll(Kart(4));
    useAll(Player());
    RunFrames(5);
    // This time the scene goes away while the items are at work, and neither they nor their pool
    // may remain.
    Scenes::Load("Launcher");
    RunFrames(3);
    EXPECT_FALSE(FindComponent<PowerupBase>());
    EXPECT_FALSE(FindComponent<PoolManager>());
}

}  // namespace
}  // namespace ZurazUdez

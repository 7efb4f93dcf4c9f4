/*
 * Checks the roster of characters, karts and tires against the rules and the models that use it:
 * the points of a team, the speeds they stand for, the bones that the animations need, the fitting
 * of wheels, and the reading of saved customisations. Parts are looked up in the one shared
 * TeamComponents, and models are instantiated from its entries.
 */
#include "engine/animation/Animator.h"
#include "engine/model/ModelRenderer.h"
#include "progression/hub/Unlockables.h"
#include "race/data/PlayerTeam.h"
#include "race/data/StatRangesData.h"
#include "race/data/TeamComponents.h"
#include "race/kart/KartReferences.h"
#include "support/EngineTest.h"

using namespace ZurazUdez;

namespace {

class RosterTest : public EngineTest {
protected:
    static const TeamComponents& Roster() { return *TeamComponents::Instance(); }
};

}  // namespace

TEST_F(RosterTest, ATeamRacesWithTheMeanOfItsUpgradedPoints) {
    // The ids are those of the character, the kart and the tires. The -1 stands for no choice of
    // tires and falls back to the default ones, whose id is 0.
    const PlayerTeam team{"111", "218", "-1"};
    TeamComponentData& driver = *Roster().Equipped(team, CardType::Character);
    TeamComponentData& kart = *Roster().Equipped(team, CardType::Kart);
    TeamComponentData& tires = *Roster().Equipped(team, CardType::Tires);
    EXPECT_EQ(driver.teamName, "WrestlerDelna Character");
    EXPECT_EQ(tires.id, "0");

    const int base = driver.baseVelocity + kart.baseVelocity + tires.baseVelocity;
    kart.SetUpgradeInformation({.acceleration = 5, .velocity = 1});
    // The one velocity upgrade counts as a point in the sum before it is divided by three. The
    // five of acceleration must not leak into the velocity.
    EXPECT_FLOAT_EQ(TeamPoints(driver, kart, tires, EStat::Velocity), (base + 1) / 3.f);

    const StatRangesData& ranges = *StatRangesData::Instance();
    // 2.5 points give 42.5, while 12 points are held at the top speed of 50. Handling runs the
    // other way, so more points mean a smaller number.
    EXPECT_FLOAT_EQ(ranges.GetVelocity(2.5f), 42.5f);
    EXPECT_FLOAT_EQ(ranges.GetVelocity(12), 50);
    EXPECT_LT(ranges.GetHandling(10), ranges.GetHandling(0));
}

TEST_F(RosterTest, EveryModelHasTheBonesThatItsAnimatorMoves) {
    for (const CardType kind : {CardType::Character, CardType::Kart}) {
        for (const auto& entry : Roster().OfKind(kind)) {
            // Nothing is compared here. Advancing by no time applies the animation to the model
            // once, and a bone that is missing has to show itself there.
            Instantiate(*entry->meshObject).GetComponentInChildren<Animator>()->Advance(0);
        }
    }
}

TEST_F(RosterTest, WheelsFaceOutwardAndReplaceTheOldOnes) {
    auto& kart = Instantiate(*Roster().Get(MiniKarts::Pimbo)->meshObject).RequireComponent<KartReferences>();
    kart.SetupWheels(static_cast<int>(MiniTires::Gold), false);
    // The second call comes with the first set still on the kart. A wheel that was not removed
    // would leave two children on a pivot, and -1 again means the default tires.
    kart.SetupWheels(-1, true);
    for (const Transform* pivot : kart.tires) {
        ASSERT_EQ(pivot->Object().Children().size(), 1);
        SceneObject& wheel = *pivot->Object().Children()[0];
        auto& renderer = wheel.RequireComponent<ModelRenderer>();
        EXPECT_EQ(renderer.GetModel(), Resources::Load<Model>("Roster/Tires/Default Tires").get());
        EXPECT_EQ(renderer.SharedMaterial(), Resources::Load<Material>("Materials/Locked"));
        // Its painted side is its -x, and it stands on the ground.
        EXPECT_NEAR(-wheel.Pose().Right().x, Sign(pivot->Position().x), 1e-4);
        // A wheel whose centre is as high as its radius just touches the ground at height 0. The
        // scale counts, because the bounds are those of the unscaled model.
        EXPECT_NEAR(wheel.Pose().Position().y, renderer.GetModel()->RoughBounds().max.z * wheel.Pose().Scale().y, 0.03);
    }
}

TEST_F(RosterTest, ASavedCustomisationOutOfRangeIsThePlainOne) {
    // Only the left side has a sticker that exists. A number that names none, below zero or too
    // high, must give no sticker on its side, and an unknown drift skin gives the default, just as
    // an empty map does.
    const KartCustomizationMap odd{{0, 36}, {1, 35}, {2, -7}, {kDriftSkinKey, 30}};
    EXPECT_EQ(StickerOn(odd, StickerPosition::Left), ESticker::Zorbetto_Corazon);
    for (const StickerPosition side : {StickerPosition::Front, StickerPosition::Back, StickerPosition::Right}) {
        EXPECT_EQ(StickerOn(odd, side), std::nullopt);
    }
    EXPECT_EQ(DriftSkinOf(odd), DriftSkin::Smoke_Default);
    EXPECT_EQ(DriftSkinOf({}), DriftSkin::Smoke_Default);
}

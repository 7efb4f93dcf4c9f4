/*
 * Checks how an avatar's skin is stored as a string and how that skin, the body type and the hat
 * show up in the scene. The string tests change the shared default skin and read it back through
 * Variations, so a change made by one call is what the next call starts from. The scene tests
 * build an avatar from its template, then drive it through the inventory event or directly.
 */
#include "app/save/DataManager.h"
#include "collection/avatar/HSVColor.h"
#include "collection/avatar/PlayerAvatar.h"
#include "engine/core/Base64.h"
#include "engine/render/Renderer.h"
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"

using namespace ZurazUdez;
using testing::ElementsAre;

namespace {

class AvatarTest : public EngineTest {
protected:
    static std::vector<int> Variations() {
        std::vector<int> indexes;
        for (const auto& feature : AvatarSkin::Default()->features) indexes.push_back(feature->VariationIndex());
        return indexes;
    }

    static PlayerAvatar& MakeAvatar() {
        return Instantiate(Resources::Template("Avatar Standing")).RequireComponent<PlayerAvatar>();
    }
};

}  // namespace

TEST_F(AvatarTest, TheSkinStringReadsAndWritesFourBytesAFeature) {
    AvatarSkin& skin = *AvatarSkin::Default();
    ASSERT_TRUE(skin.SetSerializedFeatures(kDefaultAvatarSkin));
    EXPECT_THAT(Variations(), ElementsAre(0, -1, 5, -1, 0));
    EXPECT_EQ(skin.GetFeature("Hair")->GetColor(), Color::FromBytes(116, 84, 23));
    EXPECT_EQ(skin.GetSerializedFeatures(), kDefaultAvatarSkin);

    skin.features[0]->SetColor({1.7f, 0.5f, -0.2f});
    skin.features[0]->SetVariationIndex(2);
    skin.features[1]->SetColor(Color::Black());
    // The first eight bytes cover the two features changed above, at four bytes apiece.
    EXPECT_EQ(FromBase64(skin.GetSerializedFeatures())->substr(0, 8), FromBase64("/4AAAwAAAAA="));
}

TEST_F(AvatarTest, OddStringsChangeOnlyWhatTheyCanName) {
    AvatarSkin& skin = *AvatarSkin::Default();
    // The fourth byte of a group is the variation index plus one, so \3 reads as 2 and a zero byte
    // means that nothing is worn.
    ASSERT_TRUE(skin.SetSerializedFeatures(ToBase64("rgb\3rgb\3rgb\3rgb\3rgb\3")));
    for (const char* malformed : {"AAAAAAAA", "not base64!!", "////Af8"}) {
        EXPECT_FALSE(skin.SetSerializedFeatures(malformed)) << malformed;
    }
    // A refused string must leave the skin untouched, so the indexes are still those set before
    // the loop.
    EXPECT_THAT(Variations(), ElementsAre(2, 2, 2, 2, 2));
    // No shirt, which cannot be; glasses that do not exist; the last hair; and nothing on the other two.
    ASSERT_TRUE(skin.SetSerializedFeatures(ToBase64({"rgb\0rgb\x09rgb\x08", 12})));
    EXPECT_THAT(Variations(), ElementsAre(0, -1, 7, 2, 2));
}

TEST_F(AvatarTest, TheSavedSkinAndBodyGoOnWhenTheInventoryLoads) {
    auto& inventory = *(DataManager::LocalData().inventory = std::make_shared<PlayerInventory>());
    inventory.bodyType = 1;
    PlayerAvatar& avatar = MakeAvatar();
    // A second avatar is made and destroyed first, so the event is raised with one avatar gone and
    // has to reach the survivor.
    DestroyNow(&MakeAvatar().Object());
    EventManager::TriggerEvent(EZurazUdezEvent::InventoryLoaded);

    EXPECT_EQ(FindObject("Child 1"), nullptr);
    ASSERT_TRUE(FindObject("Hair_6"));
    // Object names count from one: body type 1 is Child 2, and hair index 5 is Hair_6.
    EXPECT_TRUE(FindObject("Hair_6")->IsWithin(*FindObject("Child 2")));
    EXPECT_EQ(FindObject("Hair_6")->RequireComponent<Renderer>().SharedMaterial()->GetColor(),
              Color::FromBytes(116, 84, 23));

    // An unknown body is reported as an error and the current one stays.
    avatar.SetBodyType(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Body index not found! - 3"));
    EXPECT_EQ(avatar.currentBodyType, 1);
}

TEST_F(AvatarTest, AHatRidesOnWhicheverHairIsShown) {
    PlayerAvatar& avatar = MakeAvatar();
    avatar.SetSerializedSkinInGameplay(kDefaultAvatarSkin);
    avatar.SetFatureVariation(*avatar.skin().GetFeature("Hat"), 0);
    for (const auto& [hair, pivot] : {std::pair(4, "Crown"), {AvatarSkinFeature::kOff, "Bare Crown"}}) {
        avatar.SetFatureVariation(*avatar.skin().GetFeature("Hair"), hair);
        // The hat's position is compared after a frame has run with the new hair.
        RunFrames(1);
        EXPECT_EQ(FindObject("Hat")->Pose().LocalPosition(), FindObject(pivot)->Pose().LocalPosition());
    }
}

TEST(HSVColorTest, HuesAreDegreesAndANegativeOneIsBlack) {
    EXPECT_NEAR(HSVColor::FromColor({0, 0, 1}).h, 240, 1e-3);
    EXPECT_EQ(HSVColor({360, 1, 1}).ToColor(), Color({1, 0, 0}));
    // A negative hue does not wrap round to 330 degrees.
    EXPECT_EQ(HSVColor({-30, 1, 1}).ToColor(), Color::Black());
}

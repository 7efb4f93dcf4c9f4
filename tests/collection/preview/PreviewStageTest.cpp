/*
 * Exercises the stage that renders characters and karts into a picture for the menus. Images take
 * turns holding that picture, and models are asked for by index and shown one at a time. Locks and
 * stickers can be requested before their model or decal is ready, so the tests check that the
 * request still reaches the right one.
 */
#include "app/save/DataManager.h"
#include "collection/cards/TeamPart.h"
#include "collection/preview/AvatarRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/Decal.h"
#include "engine/ui/RawImage.h"
#include "race/kart/KartReferences.h"
#include "support/UiTest.h"

namespace ZurazUdez {
namespace {

class PreviewStageTest : public UiTest {
protected:
    static bool IsLocked(SceneObject& model) {
        // A model counts as locked when its first renderer shares the very material that Resources
        // gives out, so the materials are compared by identity.
        return model.GetComponentInChildren<Renderer>()->SharedMaterial() ==
               Resources::Load<Material>("Materials/Locked");
    }

    AvatarRenderer& stage = Build("use: Preview/Avatar Renderer").RequireComponent<AvatarRenderer>();
};

TEST_F(PreviewStageTest, MovesItsPictureFromImageToImage) {
    Show(R"(
        - {name: Usual, RectTransform: {size: [100, 50]}, RawImage: {}}
        - {name: Other, RectTransform: {size: 80}, RawImage: {}}
        - {name: Flat, RectTransform: {anchor: Center, size: [80, 0.5]}, RawImage: {}})");
    RawImage &usual = Get<RawImage>("Usual"), &other = Get<RawImage>("Other");
    stage.SetTargetRawImage(&usual, true);
    stage.SetTargetRawImage(&Get<RawImage>("Flat"), true);
    // The image half a unit high is passed over, so Usual keeps the picture. At 100 by 50 it gets
    // a texture four times as large each way, and the camera takes its aspect of 2.
    EXPECT_EQ(usual.texture->Size(), Vec2i(400, 200));
    EXPECT_EQ(Get<Camera>("Stage Camera").Aspect(), 2);

    stage.SetTargetRawImage(&other, false);
    EXPECT_FALSE(usual.texture);
    // The previous image is Usual, not Flat, because Flat was not taken as a target.
    stage.SetPreviousTargetRawImage();
    EXPECT_TRUE(usual.texture);
    EXPECT_FALSE(other.texture);
}

TEST_F(PreviewStageTest, OnlyMinusOneLeavesTheLoadingPoseStanding) {
    stage.SetLoadingSetup(false);
    stage.ChangeDisplayCharacter(-1);
    EXPECT_TRUE(FindObject("Host"));
    // Other negative indexes do clear the loading pose, unlike -1.
    stage.ChangeDisplayKart(-1000);
    EXPECT_FALSE(FindObject("Host"));

    stage.ChangeDisplayCharacter(0);
    stage.ChangeDisplayCharacter(3);
    EXPECT_TRUE(stage.Character(3).IsActive());
    EXPECT_FALSE(stage.Character(0).IsActive());
    // One past the last index shows no character and still hides the current one.
    stage.ChangeDisplayCharacter(stage.CharacterCount());
    EXPECT_FALSE(stage.Character(3).IsActive());
}

TEST_F(PreviewStageTest, LocksHoldWhetherOrNotTheModelWasMadeYet) {
    // The unlock comes before the model is first asked for, so it has to be remembered until then.
    stage.UnlockCharacterMaterial(1);
    EXPECT_FALSE(IsLocked(stage.Character(1)));
    EXPECT_TRUE(IsLocked(stage.Character(2)));
    stage.LockAllCharacter();
    stage.UnlockCharacterMaterial(2);
    // Character 0 stays unlocked even after everything was locked.
    EXPECT_FALSE(IsLocked(stage.Character(0)));
    EXPECT_TRUE(IsLocked(stage.Character(1)));
    EXPECT_FALSE(IsLocked(stage.Character(2)));
}

TEST_F(PreviewStageTest, AStickerLandsOnTheKartThatItWasMeantFor) {
    const auto hasSticker = [&](int kart) {
        // The decal's own flag is read because kart 2 is no longer on display when it is checked.
        return stage.Kart(kart).DecalOf(StickerPosition::Back).Object().IsActiveSelf();
    };
    // With game time stopped, the stickers must still arrive.
    Time::SetScale(0);
    stage.ChangeDisplayKart(2);
    stage.ChangeDisplaySticker(ESticker::Churros, StickerPosition::Back);
    stage.ChangeDisplayKart(3);
    RunSeconds(0.5f);
    EXPECT_TRUE(hasSticker(2));
    EXPECT_FALSE(hasSticker(3));

    stage.ChangeDisplayKart(2);
    stage.LoadKartStickers({{2, 9999}});
    RunSeconds(0.5f);
    EXPECT_FALSE(hasSticker(2));

    stage.ChangeDisplaySticker(ESticker::Churros, StickerPosition::Back);
    stage.DisableAllStickers();
    // The wait gives a late sticker the chance to appear, which would show that the removal had
    // not cancelled it.
    RunSeconds(0.5f);
    EXPECT_FALSE(hasSticker(2)) << "it was taken off while on its way";
}

TEST_F(PreviewStageTest, TheLoadingPoseFollowsTheEquippedTeam) {
    for (const TeamPart kart : {MiniKarts::Train, MiniKarts::Combi}) {
        stage.ChangeDisplayKart(0);
        DataManager::LocalData().equippedTeam->kartID = kart.TeamId();
        stage.SetLoadingSetup(false);
        // The exact match means that the second round fails if the first round's kart is still
        // under Player.
        EXPECT_THAT(FindObject("Player")->GetComponentsInChildren<KartReferences>(),
                    testing::ElementsAre(&FindObject(kart.Name())->RequireComponent<KartReferences>()));
    }
}

}  // namespace
}  // namespace ZurazUdez

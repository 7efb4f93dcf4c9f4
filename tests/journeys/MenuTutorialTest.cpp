// A new player who taps the words of the menu tutorial's hints: a hint that points at a control stays up and presses
// nothing until that control is pressed where the hint marks it, and one that only explains goes on at a tap.
#include <gmock/gmock.h>

#include "app/save/DataManager.h"
#include "collection/kart/KartCustomization.h"
#include "engine/ui/RectTransform.h"
#include "progression/hub/PlayerLevelData.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

class MenuTutorialWords : public testing::Test {
protected:
    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    static bool IsShown(std::string_view hint) {
        const SceneObject* panel = FindObject(fmt::format("Hint {}", hint));
        return panel && panel->IsActive();
    }

    // A tap in the middle of the shown hint's words.
    void TapWords(std::string_view hint) {
        driver->Until([&] { return IsShown(hint) && driver->CanReach("Tap"); }, hint);
        driver->Wait(1);
        const auto corners = RectTransform::Of(Driver::FindByPath("Speech/Body")).WorldCorners();
        driver->TapAt(Driver::Flipped((Vec2(corners[0]) + Vec2(corners[2])) * 0.5f));
        driver->Wait(1);
    }

    // What a press for the player would change: the wallet, the cards and upgrades, the looks and the progress.
    static std::string Belongings() {
        const SaveGame& save = DataManager::LocalData();
        int cards = 0;
        for (const auto* kind :
             {&save.inventory->CharacterCards, &save.inventory->KartCards, &save.inventory->TiresCards}) {
            for (const Card& card : *kind) cards += card.quantity;
        }
        int upgrades = 0;
        for (const Unlockables& owned : save.levelData->unlockedCharacters) upgrades += owned.velocity;
        return fmt::format("{} coins, {} gems, {} cards, {} upgrades, look {} {}, progress {}", save.coins, save.gems,
                           cards, upgrades, save.inventory->avatarSkin, save.inventory->serializedKartCustomization,
                           save.FTUE_Progress);
    }

    // Of a control that a hint marks, so much may lie under its words: the edge of a big tile, never what to tap.
    static constexpr float kMostCovered = 0.25f;

    static Rect BoxOf(std::string_view path) {
        const auto corners = RectTransform::Of(Driver::FindByPath(path)).WorldCorners();
        return {glm::min(Vec2(corners[0]), Vec2(corners[2])), glm::max(Vec2(corners[0]), Vec2(corners[2]))};
    }

    // Its words leave the hint up and the save as it was, and lie clear of the control; the control, where the spot
    // is, goes on.
    void PointsAt(std::string_view hint) {
        SCOPED_TRACE(hint);
        driver->Until([&] { return IsShown(hint) && driver->CanReach("Spot"); }, hint);
        driver->Wait(1);
        const Rect spot = BoxOf("Spot"), covered = BoxOf("Speech").Intersection(spot);
        const auto area = [](const Rect& box) { return box.IsEmpty() ? 0.0f : box.Size().x * box.Size().y; };
        EXPECT_LT(area(covered), kMostCovered * area(spot)) << "the words cover the control";
        const std::string before = Belongings();
        TapWords(hint);
        EXPECT_TRUE(IsShown(hint));
        EXPECT_EQ(Belongings(), before);
        driver->Press("Spot");
    }

    // Return goes on from a hint that only explains, as a tap does, and presses nothing for the player.
    void PressReturnOn(std::string_view hint) {
        driver->Until([&] { return IsShown(hint) && driver->CanReach("Tap"); }, hint);
        driver->Wait(1);
        driver->PressKey(Key::Return);
        driver->Wait(1);
    }

    void Explains(std::string_view hint) {
        SCOPED_TRACE(hint);
        TapWords(hint);
        EXPECT_FALSE(IsShown(hint));
    }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver{std::in_place, DriverOptions{.date = "2027-01-06T10:00:00Z"}};
};

TEST_F(MenuTutorialWords, PressNothingThatTheHintPointsAt) {
    Play(R"(include NewPlayer.drive
            include Tutorial.drive
            home
            press Close)");
    PointsAt("CupSelect");
    PointsAt("TrackSelect");
    Play(R"(press StartRace
            include Race.drive
            press NameLater
            press CollectLevel
            press CollectReward)");
    for (const char* hint : {"GetCardPack", "WaitToOpenCard", "GetCoins"}) Explains(hint);
    PointsAt("OpenCardPack");
    Play("include OpenPack.drive\nwait 3.5");
    PointsAt("Upgrade");
    Explains("Team");
    for (const char* hint : {"SelectCard", "UpgradeButton", "UpgradeVelocity"}) PointsAt(hint);
    // The words of "Ready? Confirm..." spend no cards.
    PointsAt("UpgradeVelocityConfirmation");
    Play(R"(press CloseStatUp
            press Close
            press Back
            press "Main Back")");
    Explains("GetGems");
    PointsAt("StoreButton");
    Explains("BuyCardPack");
    // Nor do those of "Your first pack!" open the purchase.
    PointsAt("BuyCardPackButton");
    Play(R"(expect control ConfirmPurchase
            press CancelPurchase
            press Back
            press CupA
            press "Race 1"
            press StartRace
            include Race.drive
            press NameLater)");
    PointsAt("Avatar_TeamView");
    PointsAt("Avatar_EditButton");
    Explains("Avatar_TutorialText");
    PointsAt("Avatar_SelectHair");
    // The hairdo to try on is one that the player owns, and not the empty one.
    const std::string skinBefore = DataManager::LocalData().inventory->avatarSkin;
    PointsAt("Avatar_EquipItem");
    PointsAt("Avatar_SaveChanges");
    const std::string skinAfter = DataManager::LocalData().inventory->avatarSkin;
    EXPECT_NE(skinAfter, skinBefore);
    Play("key Escape press");
    PointsAt("Kart_EditButton");
    Explains("Kart_TutorialNext");
    // The sticker marked is one that the player owns, and not the empty one: the kart wears it, and Save keeps it.
    PointsAt("Kart_SelectSticker");
    PointsAt("Kart_SaveChanges");
    const std::string& kart = DataManager::LocalData().inventory->serializedKartCustomization;
    EXPECT_EQ(StickerOn(KartCustomizationMap::FromJson(kart), StickerPosition::Front), ESticker::Barril);
    PressReturnOn("Kart_TabToParticles");
    EXPECT_TRUE(IsShown("Kart_TabToParticles"));
    PointsAt("Kart_TabToParticles");
    PressReturnOn("Kart_TutorialParticles");
    EXPECT_FALSE(IsShown("Kart_TutorialParticles"));
    Play("expect save.FTUE_Progress 8");
}

}  // namespace
}  // namespace ZurazUdez::Drive

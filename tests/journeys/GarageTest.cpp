// The team screen, the two editors, the profile and the team offer, played by taps with the veteran's save.
#include <gmock/gmock.h>

#include "app/menu/BackStack.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "collection/avatar/AvatarSkin.h"
#include "collection/team/TeamOffer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/InputField.h"
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostRecord.h"
#include "progression/hub/LevelManager.h"
#include "progression/upgrades/CardRules.h"
#include "race/data/TeamComponents.h"
#include "race/flow/TrackData.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

using testing::ElementsAre;

// Tests start in the menu with the veteran's save, whose 48'350 coins are the balance that the
// expected sums are worked out from. The driver is optional because its options are filled in
// before it can be built.
class Garage : public testing::Test {
protected:
    Garage() {
        DriverOptions options;
        options.save = ProjectFolder() / "tests/fixtures/veteran.pimbo";
        driver.emplace(options);
        EnterMenu();
    }

    void EnterMenu() { Play(*driver, "include Menu.drive"); }

    // Unlike a crash, this does not load the save back first, so the game may still write on its
    // way out. The steps into the menu then have to be run again.
    void Restart() {
        driver->Restart();
        EnterMenu();
    }

    void Press(std::initializer_list<std::string_view> controls) { Drive::Press(*driver, controls); }
    void PressTwice(std::string_view control) { Drive::PressTwice(*driver, control); }

    void Back() { driver->PressKey(Key::Escape); }
    // Expects an item that is not yet owned to be selected. The double tap on ConfirmPurchase must
    // pay once, which the tests see from the coins, and CollectReward clears the popup away for
    // the next press.
    void BuyItem() {
        Press({"BuyItem"});
        PressTwice("ConfirmPurchase");
        Press({"CollectReward"});
    }

    void StartCampaignRace() { Press({"OpenCampaign", "CupA", "Race 1", "StartRace"}); }

    static SaveGame& Save() { return DataManager::LocalData(); }
    static PlayerInventory& Inventory() { return *LevelManager::Instance()->GetPlayerInventory(); }
    // The screen must have a descendant called Preview that carries a RawImage; only its texture
    // may be missing, and that is what the answer tells.
    static bool HasPreview(std::string_view screen) {
        return Driver::FindByPath(screen).FindDescendant("Preview")->RequireComponent<RawImage>().texture != nullptr;
    }

    // Of the saved look, in the order shirt, glasses, hair, hat, trousers.
    static std::vector<int> SavedVariations() {
        // The saved string is read back through an AvatarSkin, so the tests compare variations and
        // not the format of the text. A string that cannot be read fails the test here.
        AvatarSkin& skin = *AvatarSkin::Default();
        EXPECT_TRUE(skin.SetSerializedFeatures(Inventory().avatarSkin));
        std::vector<int> variations;
        for (const auto& feature : skin.features) variations.push_back(feature->VariationIndex());
        return variations;
    }

    // Gives one number for each key from 0 up to and including kDriftSkinKey, so the drift comes
    // last, after the sticker positions. A position without a sticker gives -1.
    static std::vector<int> SavedDecorations() {
        std::vector<int> values;
        for (int key = 0; key <= kDriftSkinKey; ++key) values.push_back(Inventory().kartCustomization.GetOr(key));
        return values;
    }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

TEST_F(Garage, WhatIsBoughtAndEquippedRacesAfterARestartAndSoDoesItsGhost) {
    const int gems = Save().gems;
    Press({"OpenTeam", "NextOption", "BuyWithGems"});
    PressTwice("ConfirmCardPurchase");
    Press({"CollectReward", "Equip", "Tab Kart", "NextOption"});
    PressTwice("UnlockWithCards");
    Press({"CollectReward", "Equip", "Tab Tires", "NextOption", "BuyWithGems"});
    PressTwice("ConfirmCardPurchase");
    Press({"CollectReward", "Equip"});
    Press({"CustomizeKart", "Tab Back", "KartItem_6"});
    BuyItem();
    Press({"Tab Drifts", "KartItem_1"});
    BuyItem();
    Press({"SaveChanges"});

    Restart();
    EXPECT_EQ(*Save().equippedTeam, (PlayerTeam{"112", "217", "324"}));
    EXPECT_THAT(SavedDecorations(), ElementsAre(-1, -1, 6, -1, 1));
    // Coins pay for the sticker and the drift, gems for the character and the tires, and the kart
    // takes cards, of which none are left. Each confirming tap came twice, so a second charge
    // would show in these sums.
    EXPECT_EQ(Save().coins, 48'350 - 150 - 2000);
    EXPECT_EQ(Save().gems, gems - 150 - 140);
    EXPECT_EQ(CardsHeld(Inventory(), MiniKarts::Train), 0);
    EXPECT_EQ(Save().customizablesBought, 2);

    Press({"OpenQuickRace", "ChooseTimeTrial", "PickPimbopulco", "RaceNow"});
    driver->SetAutopilot(true);
    // Continue comes only once the autopilot has finished the race, hence the long limit of 400.
    driver->Press("Continue", 400);
    const auto ghost =
        GhostRecord::Read(DataManager::GhostFile(TrackData::Find()->track, TrackData::Find()->variation));
    ASSERT_TRUE(ghost);
    // The ghost has its own numbers for the parts: 11, 17 and 25 stand beside the saved team's
    // 112, 217 and 324.
    EXPECT_EQ(std::tuple(ghost->character, ghost->kart, ghost->tires), std::tuple(11, 17, 25));
}

TEST_F(Garage, TheTeamScreenWrapsRoundAndTradesOnlyTheCardsOfWhatItShows) {
    Press({"OpenTeam", "Tab Tires", "NextOption", "NextOption"});
    EXPECT_FALSE(driver->CanReach("TradeSpareCards"));
    Press({"Equip"});
    EXPECT_EQ(Save().equippedTeam->tiresID, "-1");

    Press({"PreviousOption", "PreviousOption", "TradeSpareCards", "MoreCards", "TradeChosen", "ConfirmCards",
           "CollectReward"});
    // The number sold is worked out from the 12 cards held at the start instead of being assumed.
    // It must be above 0, or the sums below would hold without any trade. Each card brings 20
    // coins, to the wallet and to the lifetime total alike.
    const int sold = 12 - Inventory().TiresCards.at(0).quantity;
    EXPECT_GT(sold, 0);
    EXPECT_EQ(Save().coins, 48'350 + 20 * sold);
    EXPECT_EQ(Save().playerStatistics->totalCoins, 52'100 + 20 * sold);

    Press({"Tab Character"});
    EXPECT_FALSE(driver->CanReach("TradeSpareCards")) << "there are no cards of this one";
    Press({"PreviousOption", "PreviousOption", "UpgradeStats", "UpgradeHandling", "ConfirmCards"});
    driver->Wait(1);
    EXPECT_EQ(Save().levelData->FindOwned(MiniCharacters::Tulso)->handling, 1);
    EXPECT_EQ(Inventory().CharacterCards.at(0).quantity, 2);
}

TEST_F(Garage, TheAvatarIsSavedOnlyInWhatThePlayerOwns) {
    Press({"OpenAvatar", "AvatarItem_3"});
    BuyItem();
    Press({"Tabs/Shirt", "AvatarItem_2"});
    EXPECT_FALSE(driver->CanReach("SaveChanges"));
    // The shirt just tried on is not owned and blocks saving while it is selected. Saving from the
    // hair tab must leave it out and keep the shirt worn before.
    Press({"Tabs/Hair", "AvatarItem_1", "CycleBodyType", "SaveChanges"});
    EXPECT_FALSE(driver->CanReach("SaveChanges"));
    const std::string saved = Inventory().avatarSkin;
    // Tried on after the save and left by Escape, so neither may reach the saved look.
    Press({"AvatarItem_6", "Hues/Swatch_3"});
    Back();

    Restart();
    EXPECT_EQ(Inventory().avatarSkin, saved);
    // Variations count from 0 and the controls from 1: the hat's AvatarItem_3 is saved as 2 and
    // the hair's AvatarItem_1 as 0. The shirt is still 0, not the 1 of the AvatarItem_2 that was
    // tried.
    EXPECT_THAT(SavedVariations(), ElementsAre(0, -1, 0, 2, 0));
    EXPECT_EQ(Inventory().bodyType, 1);
    EXPECT_EQ(Save().coins, 48'350 - 400);
    EXPECT_EQ(Save().missionProgress.GetOr("Customize_Avatar"), 2) << "leaving counts as well";
}

TEST_F(Garage, TheNameOnTheAvatarCanBeTypedOnlyWhileItsPencilIsOn) {
    Press({"OpenAvatar"});
    const InputField& name = Driver::FindByPath("Name Plate").RequireComponent<InputField>();
    EXPECT_FALSE(driver->CanReach("Name Plate"));
    Press({"EditName"});
    EXPECT_TRUE(name.IsEditing());
    Play(*driver, "type Zed");
    EXPECT_TRUE(driver->CanReach("SaveChanges"));

    // A second tap on the pencil ends the editing and drops the typed name with it, so there is
    // nothing left to save.
    Press({"EditName"});
    EXPECT_FALSE(driver->CanReach("Name Plate"));
    EXPECT_FALSE(driver->CanReach("SaveChanges"));

    Press({"EditName"});
    driver->PressKey(Key::Return);
    EXPECT_FALSE(driver->CanReach("Name Plate")) << "Return ends the editing as the pencil does";
    EXPECT_NE(Save().displayName, "Zed") << "this screen keeps no typed name";
}

TEST_F(Garage, AStickerThatWasOnlyTriedOnIsNotSavedWithTheOthers) {
    // KartItem_0 goes on the front and is not owned, so it must be dropped when the owned sticker
    // on the left is saved.
    Press({"OpenKart", "KartItem_0", "Tab Left", "KartItem_1", "Tab Drifts", "KartItem_2", "Tab Right", "SaveChanges"});
    EXPECT_THAT(SavedDecorations(), ElementsAre(-1, 1, -1, -1, 25));
    // KartItem_-1 is the empty choice: it takes the left sticker off, whose value goes from 1 back
    // to -1.
    Press({"Tab Left", "KartItem_-1", "SaveChanges"});
    EXPECT_THAT(SavedDecorations(), ElementsAre(-1, -1, -1, -1, 25));
}

TEST_F(Garage, WithTooFewCoinsNothingIsBought) {
    // Adding the difference sets the balance to exactly 149 whatever it was; from 48'350 that
    // means adding -48'201.
    EconomyManager::AddCurrency(CurrencyType::Coins, 149 - Save().coins, "Test");
    Press({"OpenKart", "KartItem_0", "BuyItem", "ConfirmPurchase"});
    EXPECT_TRUE(driver->Shows("don't have enough"));
    EXPECT_EQ(Save().coins, 149);
    EXPECT_FALSE(PlayerInventory::IsItemInKartVault(0, 0));
}

TEST_F(Garage, EachStepBackUndoesOneStepInAndGivesThePreviewBack) {
    // Takes one step back and checks that the screen beneath is active and that its preview has a
    // texture again after another screen was open over it.
    const auto backTo = [&](std::string_view screen) {
        Back();
        EXPECT_TRUE(Driver::FindByPath(screen).IsActive() && HasPreview(screen)) << screen;
    };
    Press({"OpenTeam", "Tab Kart", "CustomizeKart"});
    backTo("TeamView");
    EXPECT_FALSE(driver->CanReach("Tab Kart"));
    Back();
    // The count shows what an active screen would not: an entry left behind would make a later
    // step back do nothing visible.
    EXPECT_EQ(BackStack::Count(), 0);

    Press({"OpenCards", "CardSelector_Tulso/MoreInfo"});
    EXPECT_TRUE(driver->Shows("Tulso") && driver->CanReach("UpgradeStats"));
    Back();
    Back();

    Press({"OpenProfile", "ProfileCustomize"});
    backTo("ProfileView");
    Press({"ProfileFriends"});
    backTo("ProfileView");
    EXPECT_TRUE(driver->Shows("251300"));
    Back();
    EXPECT_EQ(BackStack::Count(), 0);
    EXPECT_TRUE(driver->CanReach("OpenTeam"));
}

// The campaign's way back is the top bar's, which comes in front with an editor's wallet.
TEST_F(Garage, AnEditorOpenedOverTheCampaignShowsItsOwnWayBackAndGivesTheCampaignItsOwnOnLeaving) {
    // Just one of the two ways back may be reachable at a time. The editor's is named by its full
    // path, which tells it from other controls called Back.
    const auto expectOwnBack = [&](std::string_view editor) {
        EXPECT_TRUE(driver->CanReach(std::string(editor) + "/Root/Header/Back")) << editor;
        EXPECT_FALSE(driver->CanReach("Main Back")) << editor;
    };
    Press({"OpenCampaign"});
    // Has to hold before the editor opens, or finding the button out of reach later would prove
    // nothing.
    ASSERT_TRUE(driver->CanReach("Main Back"));
    Press({"OpenAvatar"});
    expectOwnBack("Avatar Editor");
    Back();
    EXPECT_TRUE(driver->CanReach("Main Back") && driver->CanReach("CupA"));

    Press({"OpenTeam", "Tab Kart", "CustomizeKart"});
    expectOwnBack("Kart Editor");
    Press({"Kart Editor/Root/Header/Back"});
    EXPECT_TRUE(driver->CanReach("CustomizeKart"));
    Back();
    EXPECT_TRUE(driver->CanReach("Main Back") && driver->CanReach("CupA"));
}

TEST_F(Garage, ALentKartIsInOneRaceOnlyAndTheOfferRestsForADay) {
    Press({"OpenKart", "KartItem_1", "SaveChanges"});
    Back();
    const PlayerTeam team = *Save().equippedTeam;
    StartCampaignRace();
    // The offer must outlast both of these answers, since BorrowKart is pressed right after them.
    for (const int skip : {-1, 50}) {
        FindComponent<TeamOffer>()->WaitForAd();
        EventManager::TriggerEvent(EZurazUdezEvent::PremiumAd, skip);
    }
    Press({"BorrowKart"});
    driver->Until([&] { return driver->Shows("Ready!"); }, "the loan");
    Press({"StartOfferedRace"});

    const TrackData& ticket = *TrackData::Find();
    // The order is character, kart, tires, so only the kart is on loan. It is not owned, yet it
    // wears the sticker that the player saved at the start.
    EXPECT_THAT(ticket.testedTeam, ElementsAre(false, true, false));
    EXPECT_FALSE(Save().levelData->FindOwned(ticket.kartSelection->Part()));
    EXPECT_EQ(StickerOn(ticket.kartSelection->KartCustomization, StickerPosition::Front), ESticker::Barril);

    Restart();
    // The loan must not have found its way into the saved team, and the restart must not make the
    // offer due again.
    EXPECT_EQ(*Save().equippedTeam, team);
    EXPECT_FALSE(TeamOffer::IsDue());
}

TEST_F(Garage, ABundleLendsEveryKindThatHasSomethingLeft) {
    PlayerLevelData& level = *LevelManager::Instance()->GetPlayerData();
    // Owning every kart that could be offered leaves the bundle with only a character and tires to
    // lend, which gives true, false, true below.
    for (const TeamPart kart : OfferCandidates(level, CardType::Kart)) level.unlockedKarts.push_back({kart.Name()});
    StartCampaignRace();
    FindComponent<TeamOffer>()->Setup(true);
    EXPECT_FALSE(driver->CanReach("BorrowTires"));
    // One button stands for the whole bundle: pressing it lends the tires too, though they have no
    // button of their own.
    Press({"BorrowCharacter"});
    driver->Until([&] { return driver->Shows("Ready!"); }, "the loan");
    EXPECT_THAT(TrackData::Find()->testedTeam, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace ZurazUdez::Drive

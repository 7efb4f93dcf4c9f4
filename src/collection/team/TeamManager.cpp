/*
 * Runs the team screen, where the player browses characters, karts and tires and equips, unlocks,
 * upgrades or trades them. The part on view is held in shown; GoTo sets it, and LoadStats redraws
 * the bars, stage, description and buttons from it. Actions on cards change the hub's live
 * inventory, then save and redraw through SaveAndRedraw. The preview stage is shared with other
 * screens, so it has to be claimed again whenever this one comes back.
 */
#include "collection/team/TeamManager.h"

#include "app/PreferenceKeys.h"
#include "app/ads/AdsManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "collection/cards/CardsView.h"
#include "collection/preview/AvatarRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/upgrades/CardRules.h"
#include "progression/upgrades/UpgradeManager.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {
namespace {

const Registered<TeamManager> registered;

// The day of play on which a player who has neither bought nor watched anything is shown an advert.
constexpr int kAdvertDay = 2;

LevelManager& Hub() {
    return *LevelManager::Instance();
}

const TeamComponentData& EntryOf(TeamPart part) {
    return *TeamComponents::Instance()->Get(part);
}

// Looked up in the hub on every call, so the answer follows a new selection as soon as the team is
// saved.
TeamPart Equipped(CardType kind) {
    return TeamPart::FromTeamId(kind, Hub().GetPlayerTeam().IdOf(kind));
}

// The avatar's own character, kart and tires go by the player's name.
const std::string& NameOf(TeamPart part) {
    const std::string& playerName = DataManager::LocalData().displayName;
    // Compared by member name, not by type, so one test serves a part of any kind. While the
    // player still has the default name, a localized one stands in for it.
    if (part.MemberName() != EnumName(MiniCharacters::Avatar)) return EntryOf(part).DisplayName();
    return playerName == kDefaultDisplayName ? Localization::GetLocalizedString("CHARACTERS_AVATAR", "CHARACTERS")
                                             : playerName;
}

// The points at which a bar is full. StatBarFill divides by them, so none may be 0.
UpgradeInformation FullBars(CardType kind) {
    switch (kind) {
        case CardType::Character: return {11, 11, 12};
        case CardType::Kart: return {9, 10, 10};
        default: return {10, 11, 9};
    }
}

EAnalyticsEvent_Team UnlockEventOf(CardType kind) {
    switch (kind) {
        case CardType::Character: return EAnalyticsEvent_Team::T_Unlock_Character;
        case CardType::Kart: return EAnalyticsEvent_Team::T_Unlock_Kart;
        default: return EAnalyticsEvent_Team::T_Unlock_Tires;
    }
}

bool IsAdvertDue() {
    using namespace PreferenceKeys;
    return Prefs().GetInt(kTwoDays) == kAdvertDay && Prefs().GetInt(kPurchases) == 0 &&
           Prefs().GetInt(kAdsWatched) == 0;
}

// Unlocking and upgrading are handed both the inventory and the player data, so both are stored.
void SaveCollection() {
    Hub().SetPlayerLevelData();
    Hub().SavePlayerInventory();
}

}  // namespace

float StatBarFill(CardType kind, EStat stat, int points) {
    constexpr int kSteps = 10;
    // The integer division rounds down to whole tenths: 7 points of 11 give 70 / 11 = 6, so 0.6.
    // Points above the full mark are not capped here: 13 of 11 give 1.1.
    return static_cast<float>(points * kSteps / FullBars(kind).Points(stat)) / kSteps;
}

void TeamManager::Describe(Schema<TeamManager>& schema) {
    schema.Required("characterTabButton", &TeamManager::characterTabButton)
        .Required("kartTabButton", &TeamManager::kartTabButton)
        .Required("tiresTabButton", &TeamManager::tiresTabButton)
        .Required("characterNameBanner", &TeamManager::characterNameBanner)
        .Required("BannerIMG", &TeamManager::BannerIMG)
        .Required("ContainerIMG", &TeamManager::ContainerIMG)
        .Required("PowerupBoxIMG", &TeamManager::PowerupBoxIMG)
        .Required("powerup", &TeamManager::powerup)
        .Required("powerupName", &TeamManager::powerupName)
        .Required("powerupDescription", &TeamManager::powerupDescription)
        .Required("powerupIcon", &TeamManager::powerupIcon)
        .Required("partPicture", &TeamManager::partPicture)
        .Required("customizeButton", &TeamManager::customizeButton)
        .Required("customizeKartButton", &TeamManager::customizeKartButton)
        .Required("avatarRawImage", &TeamManager::avatarRawImage)
        .Required("topBar", &TeamManager::topBar)
        .Required("homeView", &TeamManager::homeView)
        .Required("tradeCardsButton", &TeamManager::tradeCardsButton)
        .Required("cardsQuantity", &TeamManager::cardsQuantity)
        .Required("velocityPointsBar", &TeamManager::velocityPointsBar)
        .Required("accelerationPointsBar", &TeamManager::accelerationPointsBar)
        .Required("handlingPointsBar", &TeamManager::handlingPointsBar)
        .Required("selectButton", &TeamManager::selectButton)
        .Required("improveButton", &TeamManager::improveButton)
        .Required("cardsUnlockButton", &TeamManager::cardsUnlockButton)
        .Field("upgradeButton", &TeamManager::upgradeButton)
        .Field("unlockButton", &TeamManager::unlockButton)
        .Required("buyButton", &TeamManager::buyButton)
        .Required("buyButtonText", &TeamManager::buyButtonText)
        .Required("cardsView", &TeamManager::cardsView);
    schema.Method("LoadTeamView", &TeamManager::LoadTeamView)
        .Method("HideTeamView", &TeamManager::HideTeamView)
        .Method("ChangeTab", &TeamManager::ChangeTab)
        .Method("NextOption", &TeamManager::NextOption)
        .Method("PreviousOption", &TeamManager::PreviousOption)
        .Method("SelectOption", &TeamManager::SelectOption)
        .Method("BuyWithGems", &TeamManager::BuyWithGems)
        .Method("UnlockCard", &TeamManager::UnlockCard)
        .Method("UpgradeCard", &TeamManager::UpgradeCard)
        .Method("TradeForCoins", &TeamManager::TradeForCoins);
}

void TeamManager::OnCreate() {
    cardsView->collectionChanged.Add(this, [this] {
        // A hidden screen must not redraw, since LoadStats would also change what the shared stage
        // shows. Both ways of bringing the screen back redraw it anyway.
        if (Object().IsActive()) LoadStats();
    });
}

void TeamManager::OnEnable() {
    homeView->SetActive(false);
}

// However the screen goes, the menu is not left without its home.
void TeamManager::OnDisable() {
    // During teardown the objects switched on below may already be gone.
    if (Scenes::IsTearingDown()) return;
    topBar->SetActive(true);
    homeView->SetActive(true);
}

void TeamManager::LoadTeamView() {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    Object().SetActive(true);
    AvatarRenderer::Instance()->SetTargetRawImage(avatarRawImage, true);
    topBar->SetActive(false);
    // The screen opens on the equipped character, whatever was on view before. This also reports a
    // tab event, as a press on the tab would.
    ChangeTab(CardType::Character);
    MenuManager::Instance()->ShowScreenOnTop(Object(), false);
    // The editors come back through here, with the entry of the first opening still on the stack.
    BackStack::PopDelete(this, &TeamManager::HideTeamView);
    BackStack::Push(this, &TeamManager::HideTeamView);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
}

// Unlike LoadTeamView, this keeps the part that was on view and leaves the back stack alone.
void TeamManager::RestoreRenderedView() {
    Object().SetActive(true);
    topBar->SetActive(false);
    AvatarRenderer::Instance()->SetTargetRawImage(avatarRawImage, true);
    LoadStats();
}

void TeamManager::ChangeTab(CardType kind) {
    AnalyticsManager::ReportAnalyticsEvent_Team(EAnalyticsEvent_Team::T_Tabs_Button,
                                                {{"tab_selected", std::string(EnumName(kind))}});
    // A tab opens on the equipped part of its kind, not on the one last browsed there.
    GoTo(Equipped(kind));
}

void TeamManager::ChangeOption(int sign) {
    const int count = static_cast<int>(TeamComponents::Instance()->OfKind(shown.Kind()).size());
    // Adding count keeps the sum from going negative, so both ends wrap. With 8 parts, a step back
    // from 0 gives (0 - 1 + 8) % 8 = 7, and a step on from 7 gives 16 % 8 = 0.
    GoTo(TeamPart::FromIndex(shown.Kind(), (shown.Index() + sign + count) % count));
}

void TeamManager::GoTo(TeamPart part) {
    // Set before LoadStats, which reads the part from here. The button of the open tab is then
    // disabled.
    shown = part;
    characterTabButton->SetInteractable(part.Kind() != CardType::Character);
    kartTabButton->SetInteractable(part.Kind() != CardType::Kart);
    tiresTabButton->SetInteractable(part.Kind() != CardType::Tires);
    LoadStats();
}

void TeamManager::LoadStats() {
    // Null for a part that is not owned. The bars then show the base points alone, and the pointer
    // passes as false to the stage and the buttons.
    const Unlockables* owned = Hub().GetUpgradeInfo(shown);
    const auto fill = [&](Image& bar, EStat stat) {
        // An owned character with 5 base points and 2 upgrades has 7; against a full mark of 11
        // the bar fills to 0.6.
        const int points = EntryOf(shown).GetBaseInformationByType(stat) + (owned ? UpgradesOf(*owned, stat) : 0);
        bar.SetFillAmount(StatBarFill(shown.Kind(), stat, points));
    };
    fill(*velocityPointsBar, EStat::Velocity);
    fill(*accelerationPointsBar, EStat::Acceleration);
    fill(*handlingPointsBar, EStat::Handling);
    ShowOnStage(owned);
    ShowDescription();
    ShowActions(owned);
}

void TeamManager::ShowOnStage(bool isOwned) {
    AvatarRenderer& stage = *AvatarRenderer::Instance();
    if (shown.Kind() == CardType::Character) {
        stage.ShowCharacter(shown.Index());
        // An unowned character keeps the locked look that the stage gives by default, so only the
        // owned case needs a call.
        if (isOwned) stage.UnlockCharacterMaterial(shown.Index());
        return;
    }
    const bool isKart = shown.Kind() == CardType::Kart;
    // Kart and tires appear together, so the one that is not being browsed is taken from the
    // equipped team.
    const TeamPart kart = isKart ? shown : Equipped(CardType::Kart);
    const TeamPart tires = isKart ? Equipped(CardType::Tires) : shown;
    stage.ShowKart(kart.Index(), tires.Value(), !isOwned);
}

void TeamManager::ShowDescription() {
    const TeamComponentData& entry = EntryOf(shown);
    characterNameBanner->SetText(NameOf(shown));
    for (Image* tinted : {BannerIMG, ContainerIMG, PowerupBoxIMG}) tinted->SetColor(entry.characterColor);

    const bool isCharacter = shown.Kind() == CardType::Character;
    powerup->SetActive(isCharacter);
    partPicture->Object().SetActive(!isCharacter);
    // Leaves early for karts and tires. The powerup texts keep their last values, unseen, because
    // their box was switched off above.
    if (!isCharacter) return partPicture->SetSprite(entry.card);
    powerupName->SetText(entry.GetPowerupName());
    powerupDescription->SetText(entry.GetPowerupDescription());
    powerupIcon->SetSprite(entry.powerupIcon);
}

// Ownership splits the buttons into two sets: select, trade and improve for an owned part, unlock
// and buy for one that is not. Buttons that apply but cannot be used now stay visible and are only
// disabled.
void TeamManager::ShowActions(bool isOwned) {
    PlayerInventory& inventory = *Hub().GetPlayerInventory();
    const int cards = CardsHeld(inventory, shown);
    // The default tires have no cards, so trading and improving are hidden for them even though
    // they are owned.
    const bool canHaveCards = shown != MiniTires::Default;
    cardsQuantity->SetText(std::to_string(cards));

    customizeButton->SetActive(shown == MiniCharacters::Avatar);
    customizeKartButton->SetActive(isOwned && shown.Kind() != CardType::Character);
    tradeCardsButton->Object().SetActive(isOwned && canHaveCards);
    tradeCardsButton->SetInteractable(cards > 0);
    improveButton->Object().SetActive(isOwned && canHaveCards);
    // Needs only a card record, which can exist with a quantity of 0; trading needs at least one
    // card in hand.
    improveButton->SetInteractable(FindCard(inventory, shown));
    cardsUnlockButton->Object().SetActive(!isOwned);
    cardsUnlockButton->SetInteractable(cards >= kCardsPerStep);
    for (const Ref<Button>& hidden : {upgradeButton, unlockButton}) {
        // These two are optional in the schema, so either may be null.
        if (hidden) hidden->Object().SetActive(false);
    }

    selectButton->Object().SetActive(isOwned);
    // The part already equipped cannot be selected again.
    selectButton->SetInteractable(shown != Equipped(shown.Kind()));
    buyButton->Object().SetActive(!isOwned);
    buyButtonText->SetText(Localization::Format("STORE_BUYTEAM", "STORE", EntryOf(shown).priceInGems));
}

void TeamManager::SelectOption() {
    if (shown.Kind() == CardType::Character) AvatarRenderer::Instance()->SelectCharacterAnimation(shown.Index());
    // Changes one id in a copy of the team and saves the whole, so the other two parts stay as
    // they are.
    PlayerTeam team = Hub().GetPlayerTeam();
    team.IdOf(shown.Kind()) = shown.TeamId();
    Hub().SavePlayerTeam(std::move(team));
    // Only the button is updated. A full LoadStats would show the character afresh and put the
    // turntable back to its starting angle.
    selectButton->SetInteractable(false);

    // Comes after the save, so the selection is already handed over when the advert starts.
    if (IsAdvertDue()) Object().RequireComponent<AdsManager>().StartAdByName("video");
    if (cardsView->Object().IsActive()) cardsView->ShowCards(shown.Kind());
}

void TeamManager::BuyWithGems() {
    // The name is taken from the banner, so the avatar's parts go by the player's name in the
    // window too.
    cardsView->ShowConfirmationWindow(shown, characterNameBanner->GetText());
}

void TeamManager::UnlockCard() {
    // A refusal ends here, before the unlock is announced, reported or saved.
    if (!UnlockWithCards(*Hub().GetPlayerInventory(), *Hub().GetPlayerData(), shown)) return;
    UpgradeManager::Instance()->UnlockItem(shown);
    AnalyticsManager::ReportAnalyticsEvent_Team(UnlockEventOf(shown.Kind()), {{"unlocked", shown.Name()}});
    SaveAndRedraw();
}

void TeamManager::UpgradeCard() {
    if (!FindCard(*Hub().GetPlayerInventory(), shown)) return;
    UpgradeManager::Instance()->SetUpgradesCount(shown,
                                                 [this, part = shown](EStat stat) { ConfirmUpgrade(part, stat); });
}

void TeamManager::ConfirmUpgrade(TeamPart upgradeableItem, EStat stat) {
    if (!UpgradeWithCards(*Hub().GetPlayerInventory(), *Hub().GetPlayerData(), upgradeableItem, stat)) return;
    AnalyticsManager::ReportAnalyticsEvent_Team(EAnalyticsEvent_Team::T_UpgradeStats,
                                                {{"stat", std::string(EnumName(stat))},
                                                 {"character", upgradeableItem.Name()},
                                                 {"team_type", std::string(EnumName(upgradeableItem.Kind()))}});
    SaveAndRedraw();
}

// Saves first, then redraws whatever part is on view now, which need not be the one that changed.
// An open card list is rebuilt too, as it shows the same inventory.
void TeamManager::SaveAndRedraw() {
    SaveCollection();
    LoadStats();
    if (cardsView->Object().IsActive()) cardsView->ShowCards(shown.Kind());
}

void TeamManager::TradeForCoins() {
    UpgradeManager::Instance()->TradeCards(shown, [this](int coins, const Card& card, int quantity) {
        ConfirmTradeForCoins(coins, card, quantity);
        // Runs even if the trade was refused, in which case it saves and redraws an unchanged
        // collection.
        SaveAndRedraw();
    });
}

void TeamManager::ConfirmTradeForCoins(int coins, const Card& card, int quantity) {
    const std::optional<TeamPart> part = TeamPart::FromCardId(card.id);
    Card* held = part ? FindCard(*Hub().GetPlayerInventory(), *part) : nullptr;
    // Checked against the stock at the moment of confirming: with 3 cards held, a trade of 5 does
    // nothing, so the quantity cannot go below 0. A card id that belongs to no part also ends
    // here.
    if (!held || held->quantity < quantity) return;
    // Named so that it lives until the method returns and spans both the card save and the coins;
    // an unnamed temporary would end on this line.
    const ServerManager::SavedTogether together;
    // The cards are taken and saved before the coins are added.
    held->quantity -= quantity;
    AnalyticsManager::ReportAnalyticsEvent_Cards(EAnalyticsEvent_Cards::C_Cards_TradeCards, {{"card", card.name}});
    SaveCollection();
    EconomyManager::AddCurrency(CurrencyType::Coins, coins, "Card trade");
    LevelManager::CountReward({coins, CurrencyType::Coins});
    UpgradeManager::Instance()->RewardCurrency(CurrencyType::Coins, coins);
}

}  // namespace ZurazUdez

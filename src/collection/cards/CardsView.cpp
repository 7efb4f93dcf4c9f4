/*
 * Shows the cards of one kind as a list of tiles and carries out what their buttons ask. ShowCards
 * rebuilds the list, and AddTile decides from the hub's data what each tile offers. Buying and
 * unlocking both end in Celebrate, while an upgrade goes through ConfirmUpgrade. Both paths reach
 * SaveAndRedraw, so the list is drawn from data that has already changed.
 */
#include "collection/cards/CardsView.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/wallet/EconomyManager.h"
#include "collection/cards/CardSelector.h"
#include "collection/team/TeamManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/upgrades/CardRules.h"
#include "progression/upgrades/UpgradeManager.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {
namespace {

const Registered<CardsView> registered;

LevelManager& Hub() {
    return *LevelManager::Instance();
}

template <class T>
T ByKind(CardType kind, T character, T kart, T tires) {
    return kind == CardType::Character ? character : kind == CardType::Kart ? kart : tires;
}

// Fixed keys, not text for the player: ChangeFrame matches tabs against them and the upgrade event
// reports them, so they stay untranslated.
std::string TabName(CardType kind) {
    return ByKind<std::string>(kind, "Characters", "Karts", "Tires");
}

int PriceOf(TeamPart part) {
    return TeamComponents::Instance()->Get(part)->priceInGems;
}

}  // namespace

void CardsView::Describe(Schema<CardsView>& schema) {
    using C = CardsView;
    schema.Required("characterTabButton", &C::characterTabButton)
        .Required("kartTabButton", &C::kartTabButton)
        .Required("tiresTabButton", &C::tiresTabButton);
    schema.Required("frameIMG", &C::frameIMG)
        .Required("characterFrame", &C::characterFrame)
        .Required("kartFrame", &C::kartFrame)
        .Required("tiresFrame", &C::tiresFrame);
    schema.Required("cardSelector", &C::cardSelector).Required("cardsContainer", &C::cardsContainer);
    schema.Required("list", &C::list).Required("ownedText", &C::ownedText);
    schema.Required("confirmWindow", &C::confirmWindow).Required("confirmButton", &C::confirmButton);
    schema.Required("confirmText", &C::confirmText).Required("confirmFace", &C::confirmFace);
    schema.Required("teamManager", &C::teamManager);
    schema.Method("LoadCardsView", &C::LoadCardsView).Method("ChangeFrame", &C::ChangeFrame);
}

void CardsView::LoadCardsView() {
    // Done before the tiles are drawn, as they count their cards from this inventory.
    if (RefileCards(*Hub().GetPlayerInventory())) Hub().SavePlayerInventory();
    // The screen has to be active before ShowCards, which otherwise returns without drawing.
    Object().SetActive(true);
    ShowCards(CardType::Character);
    BackStack::PopDelete(this, &CardsView::HideCardsView);
    BackStack::Push(this, &CardsView::HideCardsView);
    BackStack::ShowBackButton(true);
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
}

void CardsView::HideCardsView() {
    Object().SetActive(false);
}

// A name that matches no kind leaves the shown tab as it is.
void CardsView::ChangeFrame(const std::string& tab) {
    for (const CardType kind : kCardTypes) {
        if (TabName(kind) == tab) ShowCards(kind);
    }
}

void CardsView::ShowCards(CardType kind) {
    currentTypeOfCards = kind;
    // Opening draws it anyway.
    if (!Object().IsActive()) return;
    // The button of the tab on show is disabled, and the other two can be pressed.
    characterTabButton->SetInteractable(kind != CardType::Character);
    kartTabButton->SetInteractable(kind != CardType::Kart);
    tiresTabButton->SetInteractable(kind != CardType::Tires);
    frameIMG->SetColor(ByKind(kind, characterFrame, kartFrame, tiresFrame));

    while (!cardsContainer->Children().empty()) DestroyNow(cardsContainer->Children().back());
    const std::vector<TeamPart> parts = PartsWithCards(kind);
    for (const TeamPart part : parts) AddTile(part);
    MarkEquipped();
    // The hub gives null for an item that the player does not own, so this counts the owned ones.
    const auto owned = std::ranges::count_if(parts, [](TeamPart part) { return Hub().GetUpgradeInfo(part); });
    ownedText->SetText(fmt::format("{}/{}", owned, parts.size()));
    list->SetVerticalNormalizedPosition(1);
}

void CardsView::AddTile(TeamPart part) {
    const Unlockables* owned = Hub().GetUpgradeInfo(part);
    const int count = CardsHeld(*Hub().GetPlayerInventory(), part);

    CardSelector& tile = Instantiate(*cardSelector, cardsContainer);
    tile.Object().SetName(fmt::format("CardSelector_{}", part.MemberName()));
    tile.SetCardData(part, count, owned);
    // Each owned tile goes to the very front, so owned items come before locked ones and in
    // reverse order: with A and C owned, A, B, C ends as C, A, B.
    if (owned) tile.Object().SetSiblingIndex(0);

    // The order of the cases matters: a finished item must not offer an upgrade, however many
    // cards are held. With 5 cards, an owned item can be upgraded and another unlocked; with 4,
    // the tile gets no upgrade role.
    if (owned && owned->IsFullyUpgraded()) {
        tile.SetFullyUpgraded();
    } else if (owned && count >= kCardsPerStep) {
        tile.SetUpgradeText();
        tile.upgradeButton->onClick.Add(this, [=, this] { UpgradeCard(part); });
    } else if (count >= kCardsPerStep) {
        tile.SetUnlockText();
        tile.upgradeButton->onClick.Add(this, [=, this] { UnlockCard(part); });
    }
    tile.RequireComponent<Button>().onClick.Add(this, [=, this] { SelectTeam(part); });
    tile.moreInfo->onClick.Add(this, [=, this] { GoToTeam(part); });
    tile.buyBtn->onClick.Add(
        this, [=, this] { ShowConfirmationWindow(part, TeamComponents::Instance()->Get(part)->DisplayName()); });
}

// Marks the equipped item and moves its tile ahead of the other owned ones, which is why ShowCards
// calls it after the last tile is in place.
void CardsView::MarkEquipped() {
    const TeamPart equipped = TeamComponents::Instance()->Equipped(Hub().GetPlayerTeam(), currentTypeOfCards)->Part();
    for (CardSelector* tile : cardsContainer->GetComponentsInChildren<CardSelector>()) {
        tile->SetSelected(tile->Part() == equipped);
        if (tile->Part() == equipped) tile->Object().SetSiblingIndex(0);
    }
}

void CardsView::SelectTeam(TeamPart part) {
    // Changes one id in a copy of the team, so the parts of the other kinds are saved as they
    // were. The save must come before MarkEquipped, which asks the hub what is equipped.
    PlayerTeam team = Hub().GetPlayerTeam();
    team.IdOf(part.Kind()) = part.TeamId();
    Hub().SavePlayerTeam(std::move(team));
    MarkEquipped();
    list->SetVerticalNormalizedPosition(1);
}

void CardsView::GoToTeam(TeamPart part) {
    teamManager->LoadTeamView();
    teamManager->ChangeTab(part.Kind());
    teamManager->GoTo(part);
}

void CardsView::ShowConfirmationWindow(TeamPart part, std::string_view name) {
    confirmFace->Show(part);
    confirmText->SetText(Localization::Format("STORE_BUYTEAMCONF", "STORE",
                                              fmt::format("{} {}", KindWord(part.Kind()), name), PriceOf(part)));
    // The window serves all tiles. Without this, the handler of an item that was asked about and
    // declined would still be there, and confirming would buy that one too.
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(this, [=, this] {
        confirmWindow->SetActive(false);
        BuyCard(part);
    });
    confirmWindow->SetActive(true);
}

void CardsView::BuyCard(TeamPart part) {
    // Lives until the method returns, so it spans the payment, the new item and the saves that
    // Celebrate makes.
    const ServerManager::SavedTogether together;
    // Ownership is tested first, and the test stops there, so an item already owned is never paid
    // for. A payment that does not go through also ends the purchase, before anything is added.
    if (Hub().GetUpgradeInfo(part) ||
        !EconomyManager::RemoveCurrency(CurrencyType::Hard_Currency, PriceOf(part), "Buy team " + part.CardId())) {
        return;
    }
    Hub().GetUnlockablesOfType(part.Kind()).push_back({part.Name()});
    Celebrate(part);
}

void CardsView::UnlockCard(TeamPart part) {
    // When the cards do not allow it, nothing is reported, saved or redrawn.
    if (UnlockWithCards(*Hub().GetPlayerInventory(), *Hub().GetPlayerData(), part)) Celebrate(part);
}

// The item must be in the hub's data by now, because the redraw looks it up there to show its tile
// as owned.
void CardsView::Celebrate(TeamPart unlocked) {
    using enum EAnalyticsEvent_Cards;
    AnalyticsManager::ReportAnalyticsEvent_Cards(
        ByKind(unlocked.Kind(), C_Cards_Characters, C_Cards_Karts, C_Cards_Tires), {{"card", unlocked.Name()}});
    SaveAndRedraw();
    UpgradeManager::Instance()->UnlockItem(unlocked);
}

void CardsView::UpgradeCard(TeamPart part) {
    // The stat to raise comes back through the callback, and only then are cards spent. The item
    // is captured by value, so the callback does not depend on the tile that was clicked.
    UpgradeManager::Instance()->SetUpgradesCount(part, [=, this](EStat stat) { ConfirmUpgrade(part, stat); });
}

void CardsView::ConfirmUpgrade(TeamPart part, EStat stat) {
    if (!UpgradeWithCards(*Hub().GetPlayerInventory(), *Hub().GetPlayerData(), part, stat)) return;
    AnalyticsManager::ReportAnalyticsEvent_Cards(
        EAnalyticsEvent_Cards::C_UpgradeStats,
        {{"stat", std::string(EnumName(stat))}, {"card", part.Name()}, {"team_type", TabName(part.Kind())}});
    SaveAndRedraw();
}

void CardsView::SaveAndRedraw() {
    // Player data and inventory are both stored, since unlocking and upgrading work on the two
    // together. The signal comes last, so its listeners find the change already made and drawn.
    Hub().SetPlayerLevelData();
    Hub().SavePlayerInventory();
    ShowCards(currentTypeOfCards);
    collectionChanged();
}

}  // namespace ZurazUdez

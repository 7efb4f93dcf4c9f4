/*
 * Runs the card popup, whose windows share one root and are switched by ShowOnly. The upgrade and
 * trade windows each keep the item in part and the opener's handler, ask through one confirmation
 * dialogue, call the handler on a yes, and then read the inventory again to refresh their figures.
 * The handler must therefore have changed the records by the time it returns. The reveal window is
 * only opened here and filled through UnlockingBehavior.
 */
#include "progression/upgrades/UpgradeManager.h"

#include "collection/cards/CardFace.h"
#include "engine/core/Strings.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/LevelUpScreen.h"
#include "progression/missions/MissionManager.h"
#include "progression/rewards/UnlockingBehavior.h"
#include "progression/upgrades/CardRules.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {
namespace {

const Registered<UpgradeManager> registered;

constexpr std::array kStats = {EStat::Velocity, EStat::Acceleration, EStat::Handling};
// A bar is full at 12 points, and its first fill moves in tenths.
constexpr int kPointsOfFullBar = 12, kStepsOfBar = 10;
constexpr float kOpeningDelay = 0.25f;

PlayerInventory& Inventory() {
    return *LevelManager::Instance()->GetPlayerInventory();
}

// Only for an item that is owned, as the result is not checked. SetUpgradesCount turns others away
// before the window can open.
const Unlockables& Owned(TeamPart part) {
    return *LevelManager::Instance()->GetUpgradeInfo(part);
}

// Velocity, for example, is looked up as TEAM_VELOCITY.
std::string StatWord(EStat stat) {
    return ToUpper(Localization::GetLocalizedString("TEAM_" + ToUpper(EnumName(stat)), "TEAM"));
}

const std::string& UpgradeText(std::string_view key) {
    return Localization::GetLocalizedString(key, "TEAM_UPGRADESTAT");
}

}  // namespace

void UpgradeManager::StatLine::Describe(Schema<StatLine>& schema) {
    schema.Required("value", &StatLine::value).Required("upgrade", &StatLine::upgrade);
    schema.Required("count", &StatLine::count).Required("button", &StatLine::button);
}

void UpgradeManager::Describe(Schema<UpgradeManager>& schema) {
    using U = UpgradeManager;
    schema.Required("root", &U::root)
        .Required("unlockWindow", &U::unlockWindow)
        .Required("unlockingBehavior", &U::unlockingBehavior);
    schema.Required("upgradeWindow", &U::upgradeWindow)
        .Required("upgradeFace", &U::upgradeFace)
        .Required("cardQuantityText", &U::cardQuantityText)
        .Required("stats", &U::stats)
        .Required("statUpScreen", &U::statUpScreen)
        .Required("statUpFace", &U::statUpFace);
    schema.Required("tradeWindow", &U::tradeWindow)
        .Required("tradeFace", &U::tradeFace)
        .Required("cardsQuantity_Trade", &U::cardsQuantity_Trade)
        .Required("cardsToTrade_Trade", &U::cardsToTrade_Trade)
        .Required("money_Trade", &U::money_Trade)
        .Required("tradeButton", &U::tradeButton);
    schema.Required("confirmationContainer", &U::confirmationContainer)
        .Required("confirmationDescriptionText", &U::confirmationDescriptionText)
        .Required("yesButton", &U::yesButton);
    schema.Method("Close", &U::Close)
        .Method("UpgradeStat", &U::UpgradeStat)
        .Method("AddCardsToTrade", &U::AddCardsToTrade)
        .Method("SubsCardsToTrade", &U::SubsCardsToTrade)
        .Method("CallConfirmTradeDialog", &U::CallConfirmTradeDialog)
        .Method("HideConfirmationDialogue", &U::HideConfirmationDialogue);
}

std::map<std::string, UpgradeInformation> UpgradeManager::GetBaseStatsInfo() {
    std::map<std::string, UpgradeInformation> baseStatsInfo;
    for (const CardType kind : kCardTypes) {
        for (const TeamComponents::Entry& entry : TeamComponents::Instance()->OfKind(kind)) {
            // Entries are keyed by name, so of two with the same name the later one would remain.
            baseStatsInfo[entry->teamName] = {entry->baseVelocity, entry->baseAcceleration, entry->baseHandling};
        }
    }
    return baseStatsInfo;
}

// Stops a stats window still waiting out its delay, which would otherwise replace this one. An
// unanswered confirmation is dropped too, since it belongs to the window before.
void UpgradeManager::ShowOnly(SceneObject& window) {
    StopAllRoutines();
    HideConfirmationDialogue();
    for (SceneObject* each : {upgradeWindow.Get(), unlockWindow.Get(), tradeWindow.Get()}) {
        each->SetActive(each == &window);
    }
    root->SetActive(true);
}

void UpgradeManager::Close() {
    root->SetActive(false);
}

// Opens the window before the caller fills it, and takes down the loading screen that may have
// covered the wait for a pack.
UnlockingBehavior& UpgradeManager::SetOpenCardPackView() {
    ShowOnly(*unlockWindow);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, false);
    return *unlockingBehavior;
}

void UpgradeManager::PrepareCardPackView(PackType look) {
    unlockingBehavior->PreparePack(look);
}

void UpgradeManager::UnlockItem(TeamPart item) {
    SetOpenCardPackView().SetupUnlockedView(item);
}

void UpgradeManager::RewardCurrency(CurrencyType type, int amount, bool canDouble) {
    // A single reward, with the two other lists empty and no pack to open.
    SetOpenCardPackView().SetupView(EUnlockType::Currency, {{amount, type}}, {}, {}, PackType::None, canDouble);
}

void UpgradeManager::GenericCelebration(std::shared_ptr<const Sprite> thumbnail, std::string_view title,
                                        std::string_view bannerText) {
    SetOpenCardPackView().GenericSetup(std::move(thumbnail), title, bannerText);
}

void UpgradeManager::SetUpgradesCount(TeamPart item, UpgradeHandler confirmUpgrade) {
    if (!LevelManager::Instance()->GetUpgradeInfo(item)) return;
    part = item;
    onUpgrade = std::move(confirmUpgrade);
    // A second call within the opening delay replaces the first, so only the latest item is shown.
    StopAllRoutines();
    StartRoutine(SetStatsView());
}

// The item's base value plus the upgrades bought. It is read afresh each time, so it follows what
// the handler changes.
int UpgradeManager::Points(EStat stat) const {
    return TeamComponents::Instance()->Get(part)->GetBaseInformationByType(stat) + UpgradesOf(Owned(part), stat);
}

Routine UpgradeManager::SetStatsView() {
    co_await Seconds(kOpeningDelay);
    upgradeFace->Show(part);
    for (const EStat stat : kStats) {
        const StatLine& line = stats.at(static_cast<size_t>(stat));
        // Integer division rounds down to whole tenths: 7 points give 70 / 12 = 5, a bar half
        // full. Multiplying first matters, since 7 / 12 alone would be 0.
        const int wholeSteps = Points(stat) * kStepsOfBar / kPointsOfFullBar;
        line.value->SetFillAmount(static_cast<float>(wholeSteps) / kStepsOfBar);
        // Clears the gain left from an earlier opening.
        line.upgrade->SetFillAmount(0);
    }
    SetButtonInteractability();
    // Comes last because ShowOnly stops all routines, this one among them.
    ShowOnly(*upgradeWindow);
}

// Covers all three lines even after a single upgrade: the cards are shared, and raising one stat
// may free or block the others.
void UpgradeManager::SetButtonInteractability() {
    const int held = CardsHeld(Inventory(), part);
    cardQuantityText->SetNumber(held);
    for (const EStat stat : kStats) {
        const StatLine& line = stats.at(static_cast<size_t>(stat));
        line.count->SetText(fmt::format("{}/{}", UpgradesOf(Owned(part), stat), Unlockables::kMaxUpgrades));
        line.button->SetInteractable(held >= kCardsPerStep && CanRaise(Owned(part), stat));
    }
}

// The name comes as text from the button. An unknown one, or too few cards, does nothing; whether
// the stat may rise was settled when the button was enabled.
void UpgradeManager::UpgradeStat(const std::string& stat) {
    const std::optional<EStat> statToUpgrade = ParseEnum<EStat>(stat);
    if (!statToUpgrade || CardsHeld(Inventory(), part) < kCardsPerStep) return;
    // The stat is captured by value, because the local is gone when the player answers.
    ConfirmationSetup(fmt::format("{}\n\n{} + 1", UpgradeText("TEAM_UPGRADECONF"), StatWord(*statToUpgrade)),
                      [this, chosen = *statToUpgrade] { ConfirmUpgradeStat(chosen); });
}

void UpgradeManager::ConfirmUpgradeStat(EStat statToUpgrade) {
    // Before the screen saves, so that the count is saved too.
    MissionManager::IncrementMission(MissionType::Upgrade_Stat);
    onUpgrade(statToUpgrade);

    const StatLine& line = stats.at(static_cast<size_t>(statToUpgrade));
    // Not rounded to tenths, unlike the first bar: going from 7 to 8 points fills this one to 8 /
    // 12, about 0.67, behind which the first stays at 0.5.
    line.upgrade->SetFillAmount(static_cast<float>(Points(statToUpgrade)) / kPointsOfFullBar);
    SetButtonInteractability();

    AudioManager::Instance()->Play2DClip(LevelManager::Instance()->festejoClip);
    statUpFace->Show(part);
    statUpScreen->bannerTitle->SetText(StatWord(statToUpgrade) + " " + ToUpper(UpgradeText("TEAM_UPGRADEDSTAT")));
    statUpScreen->Object().SetActive(true);
}

void UpgradeManager::TradeCards(TeamPart item, TradeHandler confirmTradeForCoins) {
    // An entry with no cards left still opens the window, with the trade button disabled.
    if (!FindCard(Inventory(), item)) return;
    part = item;
    onTrade = std::move(confirmTradeForCoins);
    tradeFace->Show(part);
    // Sets the count back from the last trade, and needs part to be set already.
    ChooseCardsToTrade(0);
    ShowOnly(*tradeWindow);
}

void UpgradeManager::ChooseCardsToTrade(int count) {
    const int held = CardsHeld(Inventory(), part);
    // Kept between 0 and what is held, so the plus and minus buttons need no checks: with 3 held,
    // asking for 4 gives 3, and asking for -1 gives 0.
    num_cardsToTrade = std::max(std::min(count, held), 0);
    cardsQuantity_Trade->SetNumber(held);
    cardsToTrade_Trade->SetNumber(num_cardsToTrade);
    // MoneyTrade reads the count just set; 3 cards at 20 each make 60.
    money_Trade->SetNumber(MoneyTrade());
    tradeButton->SetInteractable(num_cardsToTrade > 0);
}

void UpgradeManager::CallConfirmTradeDialog() {
    ConfirmationSetup(Localization::Format("TEAM_TRADECONF", "TEAM_UPGRADESTAT", num_cardsToTrade, MoneyTrade()),
                      [this] { ConfirmTrade(); });
}

void UpgradeManager::ConfirmTrade() {
    // The card carries the quantity held before the trade, and the number sold goes separately.
    // With 8 held and 3 chosen, the handler gets 60 coins, a card of 8, and 3.
    onTrade(MoneyTrade(), MakeCard(part, CardsHeld(Inventory(), part)), num_cardsToTrade);
    // The handler has taken the cards, so this shows the new stock and starts the next choice at
    // none.
    ChooseCardsToTrade(0);
}

void UpgradeManager::ConfirmationSetup(std::string_view description, std::function<void()> onYes) {
    SetConfirmationDescription(description);
    // The dialogue is shared, so an action left from an earlier question must not run with this
    // one.
    yesButton->onClick.Clear();
    yesButton->onClick.Add(this, [this, onYes = std::move(onYes)] {
        HideConfirmationDialogue();
        onYes();
    });
    confirmationContainer->SetActive(true);
}

void UpgradeManager::SetConfirmationDescription(std::string_view description) {
    confirmationDescriptionText->SetText(description);
}

// Drops the pending action along with the window, so that a question left unanswered cannot be
// answered later.
void UpgradeManager::HideConfirmationDialogue() {
    yesButton->onClick.Clear();
    confirmationContainer->SetActive(false);
}

}  // namespace ZurazUdez

/*
 * Shows rewards, cards, avatar items and team parts as a run of pages in one popup. A setup method
 * stores what is to be shown, calls Begin to reset the state and fills the first page; NextReward
 * moves on through FillInformation, which closes the popup after the last. The pages are all built
 * on ShowPage, which hides the optional parts, so icons and quantities have to be set after it.
 * Card packs go to the lootbox view instead. Doubling a reward runs beside this, from
 * WaitForDouble to the event that ends in SetDoubleCurrency.
 */
#include "progression/rewards/UnlockingBehavior.h"

#include "app/backend/ServerManager.h"
#include "app/wallet/EconomyManager.h"
#include "collection/cards/CardFace.h"
#include "collection/cards/LootboxView.h"
#include "engine/core/Strings.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/upgrades/CardRules.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {
namespace {

const Registered<UnlockingBehavior> registered;

// Entries of `characterColors`.
constexpr size_t kGemColor = 0, kItemColor = 1, kCoinColor = 2;
// From the showing of a card until another sets off to join it, and from then until it counts.
constexpr float kCardRestSeconds = 1.1f, kCardFlightSeconds = 2.1f;

std::string Capitals(std::string_view key, std::string_view sheet = "MAIN_MENU") {
    return ToUpper(Localization::GetLocalizedString(key, sheet));
}

// A card that names nothing is shown as the avatar's.
TeamPart PartOf(const Card& card) {
    return TeamPart::FromCardId(card.id).value_or(MiniCharacters::Avatar);
}

}  // namespace

void UnlockingBehavior::Describe(Schema<UnlockingBehavior>& schema) {
    using U = UnlockingBehavior;
    schema.Required("parentRoot", &U::parentRoot).Required("page", &U::page).Required("lootboxView", &U::lootboxView);
    schema.Required("itemName", &U::itemName).Required("itemIcon", &U::itemIcon);
    schema.Required("cardIcon", &U::cardIcon).Required("cardIcon_Movable", &U::cardIcon_Movable);
    schema.Required("upgradeBanner", &U::upgradeBanner).Required("bannerText", &U::bannerText);
    schema.Required("quantityContainer", &U::quantityContainer).Required("quantityText", &U::quantityText);
    schema.Required("youHaveText", &U::youHaveText).Required("characterColors", &U::characterColors);
    schema.Required("collectButton", &U::collectButton).Required("buttonText", &U::buttonText);
    schema.Required("doubleRewardButton", &U::doubleRewardButton);
    schema.Required("coinIMG", &U::coinIMG).Required("gemIMG", &U::gemIMG).Required("ticketIMG", &U::ticketIMG);
    schema.Required("showCard", &U::showCard).Required("collect", &U::collect);
    schema.Method("NextReward", &U::NextReward).Method("WaitForDouble", &U::WaitForDouble);
}

void UnlockingBehavior::Begin(EUnlockType type, size_t pages) {
    // A ShowCard still waiting from the previous view would otherwise wake up and write into the
    // new pages.
    StopAllRoutines();
    unlockType = type;
    pageCount = pages;
    rewardsIndex = 0;
    doubleRewardButton->Object().SetActive(false);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, false);
    // Its large drawings are painted on threads, and it shows a frame or two later, when they are done.
    Shared<CanvasPainter>().HoldUntilPainted(Object());
}

void UnlockingBehavior::SetupView(EUnlockType eUnlock, std::vector<Reward> newRewards, std::vector<Card> cards,
                                  std::vector<int> previousCards, PackType packType, bool canDouble) {
    rewards = std::move(newRewards);
    generatedCards = std::move(cards);
    previousCardQuantity = std::move(previousCards);
    // Missing counts become 0. ShowCard reads this list by the card's index without a check, so
    // both lists must be equally long.
    previousCardQuantity.resize(generatedCards.size());
    const bool showsCards = eUnlock == EUnlockType::Cards;
    // A pack has a reveal of its own.
    if (showsCards && packType != PackType::None) return OpenPack(packType);
    Begin(eUnlock, showsCards ? generatedCards.size() : rewards.size());
    // Begin has just hidden the button, so this must follow it. Only currency can be doubled,
    // hence not on card pages.
    doubleRewardButton->Object().SetActive(canDouble && !showsCards);
    FillInformation(0);
}

void UnlockingBehavior::SetupItemView(const Feature& item, std::vector<Reward> newRewards) {
    rewards = std::move(newRewards);
    avatarItem = item.icon;
    // Page 0 is the first reward and page 1 the item. Without a reward the view starts at page 1,
    // so that the empty list is not read; further rewards are not shown.
    Begin(EUnlockType::AvatarItem, 2);
    FillInformation(rewards.empty() ? 1 : 0);
}

void UnlockingBehavior::SetupAvatarItemBoughtView(const Feature& item) {
    avatarItem = item.icon;
    // With a single page the next tap asks for index 1 and closes the popup.
    Begin(EUnlockType::AvatarItem, 1);
    ShowAvatarItem("AVATAR_BOUGHT");
}

void UnlockingBehavior::GenericSetup(std::shared_ptr<const Sprite> icon, std::string_view title,
                                     std::string_view banner) {
    // The type of the previous view is kept. It has no effect here, since FillInformation closes a
    // view of one page before it looks at the type.
    Begin(unlockType, 1);
    ShowPage(title, characterColors.at(kItemColor), banner);
    ShowIcon(std::move(icon));
}

void UnlockingBehavior::SetupUnlockedView(TeamPart item) {
    Begin(unlockType, 1);
    // Tires take the plural form of the word for "new".
    const std::string isNew = Capitals(item.Kind() == CardType::Tires ? "MAINMENU_NEWPLU" : "MAINMENU_NEW");
    ShowTeamPart(item, isNew + " " + ToUpper(KindWord(item.Kind())));
    ShowIcon(TeamComponents::Instance()->Get(item)->card);
}

void UnlockingBehavior::PreparePack(PackType packType) {
    lootboxView->Prepare(packType);
}

void UnlockingBehavior::NextReward() {
    AudioManager::Instance()->Play2DClip(collect);
    doubleRewardButton->Object().SetActive(false);
    // The index goes up by one here, and FillInformation stores it only if that page exists.
    FillInformation(rewardsIndex + 1);
}

void UnlockingBehavior::Close() {
    parentRoot->SetActive(false);
}

void UnlockingBehavior::FillInformation(size_t index) {
    // This check also guards the list reads below, as pageCount is the length of the list shown;
    // for an avatar item, index 0 is used only when there is a reward.
    if (index >= pageCount) return Close();
    rewardsIndex = index;
    if (unlockType == EUnlockType::Cards) {
        StartRoutine(ShowCard(index));
    } else if (unlockType == EUnlockType::AvatarItem && index > 0) {
        ShowAvatarItem("AVATAR_AVAILABLE");
    } else {
        ShowReward(rewards[index]);
    }
}

void UnlockingBehavior::ShowPage(std::string_view name, Color color, std::string_view banner) {
    // The page is off while its parts change and comes back on at the end, so a half-filled page
    // is not seen.
    page->SetActive(false);
    itemName->SetText(name);
    itemName->SetColor(color);
    bannerText->SetText(banner);
    // An empty banner text hides the banner altogether.
    upgradeBanner->SetActive(!banner.empty());
    for (SceneObject* optional :
         {&itemIcon->Object(), &cardIcon->Object(), &cardIcon_Movable->Object(), quantityContainer.Get()}) {
        optional->SetActive(false);
    }
    buttonText->SetText(Capitals("MAINMENU_NEXT"));
    collectButton->SetInteractable(true);
    page->SetActive(true);
    AudioManager::Instance()->Play2DClip(showCard);
}

void UnlockingBehavior::ShowIcon(std::shared_ptr<const Sprite> icon) {
    itemIcon->SetSprite(std::move(icon));
    // Without a sprite the icon stays hidden, so no blank picture appears.
    itemIcon->Object().SetActive(itemIcon->GetSprite() != nullptr);
}

void UnlockingBehavior::ShowQuantity(std::string_view captionKey, std::string_view quantity) {
    youHaveText->SetText(Capitals(captionKey));
    quantityText->SetText(quantity);
    // It springs in anew.
    quantityContainer->SetActive(false);
    quantityContainer->SetActive(true);
}

// Each currency picks its name, colour and picture, and the shared lambda does the rest in the
// order that ShowPage needs. Tickets borrow the colour of the coins.
void UnlockingBehavior::ShowReward(Reward reward) {
    const auto show = [&](std::string_view nameKey, size_t color, const std::shared_ptr<const Sprite>& icon) {
        ShowPage(Capitals(nameKey, "STORE"), characterColors.at(color));
        ShowIcon(icon);
        ShowQuantity("MAIN_MENU_WON", std::to_string(reward.quantity));
    };
    switch (reward.currency) {
        case CurrencyType::Coins: return show("STORE_COINS", kCoinColor, coinIMG);
        case CurrencyType::Hard_Currency: return show("STORE_GEMS", kGemColor, gemIMG);
        case CurrencyType::TicketWSC: Log::Debug("UNLOCK TICKET"); return show("STORE_TICKET", kCoinColor, ticketIMG);
    }
}

void UnlockingBehavior::ShowAvatarItem(std::string_view bannerKey) {
    ShowPage(Capitals("AVATAR_ITEM", "AVATAR"), characterColors.at(kGemColor), Capitals(bannerKey, "AVATAR"));
    ShowIcon(avatarItem);
}

void UnlockingBehavior::ShowTeamPart(TeamPart item, std::string_view banner) {
    const TeamComponentData& entry = *TeamComponents::Instance()->Get(item);
    // Paler, so that dark colours read on the dark ground.
    ShowPage(entry.DisplayName(), Lerp(entry.characterColor, Color::White(), 0.4f), banner);
    // Replaces the caption that ShowPage has just set, so it has to come after it.
    buttonText->SetText(Capitals("MAINMENU_CLAIM"));
}

// Plays one card in three steps: the old holding with the card at rest, then a second copy that
// flies to it, then the new holding. Begin can cut it off at either wait.
Routine UnlockingBehavior::ShowCard(size_t cardsIndex) {
    const TeamPart item = PartOf(generatedCards[cardsIndex]);
    ShowTeamPart(item, {});
    // Both faces get the same part now, though only the resting one is visible until the flight
    // begins.
    for (CardFace* face : {cardIcon.Get(), cardIcon_Movable.Get()}) face->Show(item);
    cardIcon->Object().SetActive(true);
    ShowQuantity("MAIN_MENU_HAVE", HoldingText(previousCardQuantity[cardsIndex]));
    // ShowPage has enabled the button. It is locked until the new count stands, so that a tap on
    // it cannot turn the page while this routine still has to write to it.
    collectButton->SetInteractable(false);
    co_await Seconds(kCardRestSeconds);
    CallCardMovingAnimation();
    co_await Seconds(kCardFlightSeconds);
    CallAddCardAnimation(cardsIndex);
}

void UnlockingBehavior::CallCardMovingAnimation() {
    cardIcon_Movable->Object().SetActive(true);
}

void UnlockingBehavior::CallAddCardAnimation(size_t cardsIndex) {
    // The card's quantity is used as the total now held, not as the number won; the earlier total
    // is in previousCardQuantity.
    const int held = generatedCards[cardsIndex].quantity;
    collectButton->SetInteractable(true);
    ShowQuantity("MAIN_MENU_HAVE", HoldingText(held));
    bannerText->SetText(Capitals("LEVELUP_UPGRADE", "LEVELUP"));
    // The text is set in any case, but the banner shows only when the holding reaches a full step.
    upgradeBanner->SetActive(held >= kCardsPerStep);
    buttonText->SetText(Capitals(cardsIndex + 1 < pageCount ? "MAINMENU_CLAIM" : "MAINMENU_NEXT"));
}

void UnlockingBehavior::OpenPack(PackType packType) {
    // The lootbox is set up before the cards are handed over and played only when it has them all.
    // This popup then closes, as the reveal happens there.
    lootboxView->InitializeLootbox();
    for (const Card& card : generatedCards) lootboxView->AddCardToSpawn(card.quantity, PartOf(card));
    lootboxView->Play(packType);
    Close();
}

void UnlockingBehavior::WaitForDouble() {
    // A copy, because the page or the whole list may have changed by the time the ad ends.
    rewardToDouble = rewards.at(rewardsIndex);
    // Removing the listener first keeps a second tap from registering it twice, which would pay
    // the reward twice.
    EventManager::StopListening(EZurazUdezEvent::DoubleRewardAd, this, &UnlockingBehavior::SetDoubleCurrency);
    EventManager::StartListening(EZurazUdezEvent::DoubleRewardAd, this, &UnlockingBehavior::SetDoubleCurrency);
}

void UnlockingBehavior::SetDoubleCurrency(bool wasWatched) {
    // Stops listening whatever the outcome, so one wait pays at most once. An ad that was not
    // watched leaves the page and its button as they are, and the player can try again.
    EventManager::StopListening(EZurazUdezEvent::DoubleRewardAd, this, &UnlockingBehavior::SetDoubleCurrency);
    if (!wasWatched) return;
    {
        // The inner block ends this object's life once the currency is added and counted, before
        // the page is redrawn.
        const ServerManager::SavedTogether together;
        EconomyManager::AddCurrency(rewardToDouble.currency, rewardToDouble.quantity, "Double Reward");
        LevelManager::CountReward(rewardToDouble);
    }
    doubleRewardButton->Object().SetActive(false);
    // The page shows the doubled amount although only the single one was added above: for a reward
    // of 50, 50 more are paid and 100 are shown.
    ShowReward({2 * rewardToDouble.quantity, rewardToDouble.currency});
}

}  // namespace ZurazUdez

// The hub's part that grants cards. Each grant draws and saves in the frame of its payment, so that quitting in the
// middle of the reveal loses nothing.
#include "app/notifications/NotificationSystem.h"
#include "collection/cards/CardCreator.h"
#include "framework/events/EventManager.h"
#include "progression/grants/PackLook.h"
#include "progression/hub/LevelManager.h"
#include "progression/rewards/UnlockingBehavior.h"
#include "progression/upgrades/CardRules.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {
namespace {

// Seconds between preparing the pack's view and opening it.
constexpr float kPackRevealDelay = 1, kBundleRevealDelay = 0.5f;
// Owning more than this of every kind opens the whole roster to the draws.
constexpr size_t kStarterItems = 2;

}  // namespace

void LevelManager::OpenLevelCardPack() {
    NotificationSystem::Instance().CancelNotifications(ENotificationType::CardPack);
    CardLevelUp();
}

void LevelManager::CardLevelUp() {
    // The level counts from 0, so the initial cards go to the player whose level is shown as 2. At
    // any other level one draw is made for each kind of card.
    CardCreator& cardCreator = BeginGrant();
    if (GetPlayerLevel() == 1) {
        cardCreator.CreateInitialCards();
    } else {
        // Every kind must have at least three unlocked items; a single kind with two keeps the
        // roster closed for this whole grant. It is set before the draws because they follow from
        // it.
        cardCreator.SetUnlocked(std::ranges::all_of(
            kCardTypes, [&](CardType kind) { return GetUnlockablesOfType(kind).size() > kStarterItems; }));
        for (const CardType kind : kCardTypes) cardCreator.CreateLevelUpCards(kind);
    }
    SavePlayerInventory();
    StartRoutine(RevealGrant(PackType::LevelUp, kPackRevealDelay));
}

void LevelManager::CardsBundle(int quantity, CardType cardType) {
    BeginGrant().CreateCardsOfType(quantity, cardType);
    SavePlayerInventory();
    StartRoutine(RevealGrant(PackLookOf(cardType), kBundleRevealDelay));
}

void LevelManager::CardsPack(int quantity, float probability, std::string_view itemID, CharacterType characterType) {
    CardCreator& cardCreator = BeginGrant();
    // A themed pack ignores the probability; only the unthemed default passes it on. The look is
    // chosen apart from the theme, by the item code, so a new theme needs an entry in both places.
    switch (characterType) {
        case CharacterType::Wrestler: cardCreator.CreateCardsOfWrestlers(quantity); break;
        case CharacterType::Catrina: cardCreator.CreateCardsOfCatrina(quantity); break;
        case CharacterType::Halloween: cardCreator.CreateCardsOfHalloween(quantity); break;
        case CharacterType::Christmas: cardCreator.CreateCardsOfChristmas(quantity); break;
        case CharacterType::SanValentin: cardCreator.CreateCardsOfSanValentin(quantity); break;
        default: cardCreator.CreateCardsFromPack(quantity, probability);
    }
    SavePlayerInventory();
    StartRoutine(RevealGrant(PackLookOf(itemID), kPackRevealDelay));
}

void LevelManager::CardsWSC(int quantity) {
    BeginGrant().CreateWSCCards(quantity);
    SavePlayerInventory();
}

// Every grant starts here. The creator keeps its results between grants, so both lists are
// emptied, or the next reveal would show the earlier cards again. It is also given the hub's
// current inventory, the one that the grant saves afterwards.
CardCreator& LevelManager::BeginGrant() {
    CardCreator& cardCreator = RequireComponent<CardCreator>();
    cardCreator.generatedCards.clear();
    cardCreator.previousCardNumber.clear();
    cardCreator.SetPlayerInventory(playerInventory);
    return cardCreator;
}

Routine LevelManager::RevealGrant(PackType look, float delay) {
    // Copied, as another grant may come during the wait.
    std::vector<Card> cards = RequireComponent<CardCreator>().generatedCards;
    std::vector<int> previous = RequireComponent<CardCreator>().previousCardNumber;
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, true);
    UpgradeManager::Instance()->PrepareCardPackView(look);
    co_await Seconds(delay);
    // The empty second argument is the place of the currency rewards, which a card pack does not
    // have.
    UpgradeManager::Instance()->SetOpenCardPackView().SetupView(EUnlockType::Cards, {}, std::move(cards),
                                                                std::move(previous), look);
}

// Goes through the whole kind and overwrites the result at each match, so the last one in
// inventory order wins. Entries whose name is no known part, or that hold no cards, are passed
// over; without a match the result is empty.
std::optional<TeamPart> LevelManager::CheckCards(CardType typeofCard) const {
    std::optional<TeamPart> last;
    for (const Card& card : CardsOfKind(*playerInventory, typeofCard)) {
        const std::optional<TeamPart> part = TeamPart::FromName(card.name);
        if (part && part->Kind() == typeofCard && card.quantity > 0) last = part;
    }
    return last;
}

// Starts from all parts of the kind that have cards and strikes out those found in the inventory.
// The quantity is not tested here, unlike in CheckCards.
std::vector<TeamPart> LevelManager::CheckNonExistent(CardType cardType) const {
    std::vector<TeamPart> parts = PartsWithCards(cardType);
    std::erase_if(parts, [&](TeamPart part) { return FindCard(*playerInventory, part); });
    return parts;
}

}  // namespace ZurazUdez

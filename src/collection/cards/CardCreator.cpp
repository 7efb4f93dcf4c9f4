/*
 * Draws cards at random and books them in the inventory. Apart from the initial one, each grant
 * hands a draw function to CreateCards, which calls it once per card, passes the result to AddCard
 * and reports at the end. As a card is booked before the next is drawn, later draws see the new
 * holdings. The inventory must be set before a grant, and the two reveal lists only grow here.
 */
#include "collection/cards/CardCreator.h"

#include "app/analytics/AnalyticsManager.h"
#include "engine/math/Random.h"
#include "progression/missions/MissionManager.h"
#include "progression/upgrades/CardRules.h"

namespace ZurazUdez {
namespace {

const Registered<CardCreator> registered;

// A card that is one short comes up when a roll of 0 to 10 is not below these.
constexpr float kCompletionRoll = 10, kLevelUpCompletion = 0.65f, kChampionshipCompletion = 0.35f;
constexpr float kChampionshipDecay = 0.45f;
// Of a roll of 0 to 99, those below these add a rare or an early item to a beginner's pool.
constexpr int kRareRolls = 6, kEarlyRolls = 55;

// The items of a kind whose values lie from `first` to `last`.
std::vector<TeamPart> Span(CardType kind, int first, int last) {
    // Both bounds are included. A value in the range that has no card is just absent, so the
    // result can be shorter than the range.
    std::vector<TeamPart> parts = PartsWithCards(kind);
    std::erase_if(parts, [&](TeamPart part) { return part.Value() < first || part.Value() > last; });
    return parts;
}

std::vector<TeamPart> Characters(MiniCharacters first, MiniCharacters last) {
    return Span(CardType::Character, static_cast<int>(first), static_cast<int>(last));
}

TeamPart DrawFrom(const std::vector<TeamPart>& pool) {
    return Random().Pick(pool);
}

CardType DrawKind() {
    return Random().Pick(kCardTypes);
}

}  // namespace

// Of a roll of 0 to 100, those below the first bound give a character, and those below the second a kart.
struct CardCreator::Theme {
    Pool characters, karts, tires;
    float characterBound = 75, kartBound = 87.5f;
};

void CardCreator::CreateInitialCards() {
    const TeamPart starter = MiniCharacters::Tulso;
    Card* card = FindCard(*inventory, starter);
    if (!card) card = &CardsOfKind(*inventory, starter.Kind()).emplace_back(MakeCard(starter, 0));
    // One grant, though the reveal counts the five cards up one by one from nothing.
    previousCardNumber.push_back(std::exchange(card->quantity, card->quantity + kCardsPerStep));
    // These five entries, with quantities 1 to 5, stand against a single earlier holding in
    // previousCardNumber, so the lists do not pair up by index here.
    for (int shown = 1; shown <= kCardsPerStep; ++shown) generatedCards.push_back(MakeCard(starter, shown));
    SendCardsToAnalytics();
}

void CardCreator::CreateLevelUpCards(CardType kind) {
    CreateCards(1, [&] {
        const std::optional<TeamPart> completed = CheckCardProbability(kLevelUpCompletion, kind);
        return completed ? *completed : DrawFrom(NormalPool(kind));
    });
}

void CardCreator::CreateWSCCards(int count) {
    // The bound carries over from card to card: it goes from 0.35 to 0.1575 and then 0.0709 as
    // items are completed, and the next grant starts at 0.35 again.
    float probability = kChampionshipCompletion;
    CreateCards(count, [&] {
        const CardType kind = DrawKind();
        const std::optional<TeamPart> completed = CheckCardProbability(probability, kind);
        if (!completed) return DrawFrom(NormalPool(kind));
        probability *= kChampionshipDecay;
        return *completed;
    });
}

void CardCreator::CreateCardsFromPack(int count, float probability) {
    // Rolled once, before the draws: at a probability of 30, a roll of 12 makes this a pack of new
    // items and a roll of 45 an ordinary one.
    const bool onlyNew = probability >= Random().Float(0, 100);
    CreateCards(count, [&] {
        const CardType kind = DrawKind();
        // Built anew for each card, since an item drawn earlier in the pack is now held and no
        // longer new. When the drawn kind has nothing new left, the normal pool steps in.
        const Pool missing = onlyNew ? OnlyNewMinis(kind) : Pool();
        return DrawFrom(missing.empty() ? NormalPool(kind) : missing);
    });
}

void CardCreator::CreateCardsOfType(int count, CardType kind) {
    CreateCards(count, [&] { return DrawFrom(NormalPool(kind)); });
}

void CardCreator::CreateCardsOfWrestlers(int count) {
    Pool wrestlers = Characters(MiniCharacters::WrestlerDelna, MiniCharacters::WrestlerBorvandel);
    wrestlers.emplace_back(MiniCharacters::WrestlerOsva);
    CreateCards(count, [&] { return DrawFrom(wrestlers); });
}

void CardCreator::CreateCardsOfCatrina(int count) {
    CreateCards(count, [] { return DrawFrom(Characters(MiniCharacters::CatrinaDelna, MiniCharacters::CatrinaVreo)); });
}

void CardCreator::CreateCardsOfHalloween(int count) {
    CreateThemedCards(count, {.characters = Characters(MiniCharacters::HalloweenDelna, MiniCharacters::HalloweenVreo),
                              .karts = {MiniKarts::Halloween},
                              .tires = {MiniTires::Halloween}});
}

void CardCreator::CreateCardsOfChristmas(int count) {
    CreateThemedCards(count, {.characters = Characters(MiniCharacters::ChristmasDelna, MiniCharacters::ReyesMagosVreo),
                              .karts = {MiniKarts::Christmas, MiniKarts::ReyesMagos},
                              .tires = {MiniTires::ReyesMagos}});
}

void CardCreator::CreateCardsOfSanValentin(int count) {
    CreateThemedCards(count, {.characters = {MiniCharacters::SanValentinTulso},
                              .karts = {MiniKarts::SanValentin},
                              .tires = {MiniTires::SanValentin},
                              .characterBound = 33.3f,
                              .kartBound = 66.6f});
}

void CardCreator::CreateThemedCards(int count, const Theme& theme) {
    CreateCards(count, [&] {
        // With the default bounds, a roll of 50 gives a character, 80 a kart and 95 tires. All
        // three pools of a theme therefore need at least one item.
        const float roll = Random().Float(0, 100);
        return DrawFrom(roll < theme.characterBound ? theme.characters
                        : roll < theme.kartBound    ? theme.karts
                                                    : theme.tires);
    });
}

// The draw function is not kept after the call, which is why callers may capture their locals by
// reference.
void CardCreator::CreateCards(int count, const std::function<TeamPart()>& draw) {
    Log::Debug("Creating cards {}", count);
    for (int drawn = 0; drawn < count; ++drawn) AddCard(draw());
    SendCardsToAnalytics();
}

CardCreator::Pool CardCreator::NormalPool(CardType kind) const {
    if (firstUnlocked) return PartsWithCards(kind);
    // Delna's, Tessamar's and so on: among the tires they come one later.
    Pool pool = kind == CardType::Tires ? Span(kind, 3, 6) : Span(kind, 2, 5);
    // A roll of 3 adds one item from values 5 to 8, a roll of 40 one from 0 to 2, and 55 or more
    // adds none. The extra item can be one that the pool already has, such as value 5 of the
    // characters, which then has two chances.
    if (const int roll = Random().Int(0, 100); roll < kEarlyRolls) {
        pool.push_back(DrawFrom(roll < kRareRolls ? Span(kind, 5, 8) : Span(kind, 0, 2)));
    }
    return pool;
}

CardCreator::Pool CardCreator::OnlyNewMinis(CardType kind) const {
    Pool pool = PartsWithCards(kind);
    // The last item of each kind never comes this way.
    pool.pop_back();
    // Cards decide here, not ownership: an item bought with gems of which no card is held still
    // counts as new.
    std::erase_if(pool, [&](TeamPart part) { return CardsHeld(*inventory, part) != 0; });
    return pool;
}

std::optional<TeamPart> CardCreator::CheckCardProbability(float appearProbability, CardType kind) const {
    std::optional<TeamPart> completed;
    for (const Card& card : CardsOfKind(*inventory, kind)) {
        // Only a stack of exactly 4, one short of 5, takes part. At a bound of 0.65, a roll of 0.5
        // passes it over and a roll of 3 lets it through.
        if (card.quantity != kCardsPerStep - 1 || Random().Float(0, kCompletionRoll) < appearProbability) continue;
        // A later match replaces an earlier one, so the last stack that passes wins. A name that
        // gives no item of this kind is skipped.
        if (const auto part = TeamPart::FromName(card.name); part && part->Kind() == kind) completed = part;
    }
    return completed;
}

void CardCreator::AddCard(TeamPart part) {
    Card* card = FindCard(*inventory, part);
    if (!card) card = &CardsOfKind(*inventory, part.Kind()).emplace_back(MakeCard(part, 0));
    // The old holding goes into one list and the raised stack into the other: with 2 held, they
    // get 2 and a card of quantity 3.
    previousCardNumber.push_back(card->quantity++);
    generatedCards.push_back(*card);
    Log::Debug("Added card {}", card->id);
}

void CardCreator::SendCardsToAnalytics() const {
    // Counts one opening per grant, however many cards it held.
    MissionManager::IncrementMission(MissionType::CardPack_Open);
    AnalyticsManager::Parameters names;
    // The keys follow the growing list: card_0, card_1 and so on. The whole reveal list is sent,
    // so cards left from an earlier grant would be reported again.
    for (const Card& card : generatedCards) names.push_back({fmt::format("card_{}", names.size()), card.name});
    AnalyticsManager::ReportAnalyticsEvent_Cards(EAnalyticsEvent_Cards::C_CardPacks_Generated, names);
}

}  // namespace ZurazUdez

/*
 * Opens card packs in bulk and checks which cards come out, how often, and what ends up in the
 * inventory. The creator and the tests share one inventory, so what an earlier pack added is still
 * held when the next is opened. Cards collect in generatedCards until Tally moves them into counts
 * by card number, and TakeDrawn or ExpectDrawn hands those counts over and starts afresh.
 */
#include "collection/cards/CardCreator.h"

#include <gmock/gmock.h>

#include <set>

#include "progression/upgrades/CardRules.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using testing::ElementsAre;

class CardDraws : public EngineTest {
protected:
    CardDraws() { creator.SetPlayerInventory(inventory); }

    template <class Open>
    void Repeat(int times, Open open) {
        for (int i = 0; i < times; ++i) {
            open();
            Tally();
        }
    }

    void Tally() {
        // The exchange empties the creator's list, so no card is counted twice. Each id must name
        // a real part, because the result is dereferenced unchecked.
        for (const Card& card : std::exchange(creator.generatedCards, {})) {
            ++tally[TeamPart::FromCardId(card.id)->Number()];
        }
    }

    // How often each card number has been drawn since the last time.
    std::map<int, int> TakeDrawn() {
        // This picks up cards from packs that were opened without Repeat.
        Tally();
        return std::exchange(tally, {});
    }

    void ExpectDrawn(std::initializer_list<std::pair<int, int>> spans) {
        std::set<int> expected, drawn;
        for (const auto& [first, last] : spans) {
            for (int number = first; number <= last; ++number) expected.insert(number);
        }
        for (const auto& [number, count] : TakeDrawn()) drawn.insert(number);
        // Comparing sets catches a missing number as well as a stray one, so the number of packs
        // must be large enough for the rarest card to turn up.
        EXPECT_EQ(drawn, expected);
    }

    std::map<int, int> tally;
    std::shared_ptr<PlayerInventory> inventory = std::make_shared<PlayerInventory>();
    CardCreator& creator = Add<CardCreator>();
};

TEST_F(CardDraws, EachPackDrawsFromItsOwnPool) {
    Repeat(400, [&] { creator.CreateCardsFromPack(20, -1); });
    ExpectDrawn({{100, 108}, {200, 208}, {300, 307}});
    Repeat(10, [&] { creator.CreateCardsOfWrestlers(20); });
    ExpectDrawn({{111, 117}, {146, 146}});
    Repeat(10, [&] { creator.CreateCardsOfCatrina(20); });
    ExpectDrawn({{118, 126}});
    Repeat(10, [&] { creator.CreateCardsOfHalloween(20); });
    ExpectDrawn({{127, 135}, {210, 210}, {310, 310}});
    Repeat(10, [&] { creator.CreateCardsOfChristmas(20); });
    ExpectDrawn({{137, 143}, {212, 213}, {312, 312}});
    Repeat(10, [&] { creator.CreateCardsOfSanValentin(20); });
    ExpectDrawn({{144, 144}, {214, 214}, {313, 313}});
    creator.SetUnlocked(true);
    Repeat(400, [&] { creator.CreateCardsFromPack(20, -1); });
    // 110 is left out because no character has that number.
    ExpectDrawn({{100, 109}, {111, 146}, {200, 218}, {300, 324}});
}

TEST_F(CardDraws, ABeginnerSeldomDrawsBeyondTheFirstFew) {
    // This makes 20,000 cards, a fifth of which is 4,000. Then 4,000 x 0.49 / 3 is about 653, and
    // 4,000 x 0.06 / 4 is 60.
    Repeat(1000, [&] { creator.CreateCardsOfType(20, CardType::Kart); });
    std::map<int, int> drawn = TakeDrawn();
    // A fifth of the 49 and the 6 in a hundred, shared among three and four items.
    EXPECT_NEAR(drawn[200], 653, 90);
    EXPECT_NEAR(drawn[208], 60, 30);
}

TEST_F(CardDraws, AnOnlyNewPackRepeatsNothingUntilAllIsHeld) {
    // An entry with quantity 0 does not count as held, so Wood may still be drawn while Delna may
    // not.
    inventory->TiresCards = {MakeCard(MiniTires::Delna, 1), MakeCard(MiniTires::Wood, 0)};
    creator.CreateCardsFromPack(30, 100);
    std::map<int, int> drawn = TakeDrawn();
    EXPECT_EQ(drawn.size(), 30);
    EXPECT_FALSE(drawn.contains(301));

    // This asks for far more cards than there are parts, yet Wood stays at one and WrestlerOsva is
    // still not handed out.
    creator.CreateCardsFromPack(400, 100);
    EXPECT_EQ(CardsHeld(*inventory, MiniTires::Wood), 1);
    EXPECT_EQ(inventory->CharacterCards.size(), 45);
    EXPECT_FALSE(FindCard(*inventory, MiniCharacters::WrestlerOsva));
}

TEST_F(CardDraws, ALevelCardMostlyCompletesTheLastItemThatIsOneShort) {
    Repeat(2000, [&] {
        // The karts are set again before each draw so that all 2,000 start from the same counts.
        // Two karts at 4 are one short of 5; the one at 3 is not and gets nothing.
        inventory->KartCards = {MakeCard(MiniKarts::Combi, 4), MakeCard(MiniKarts::Train, 4),
                                MakeCard(MiniKarts::Airplane, 3)};
        creator.CreateLevelUpCards(CardType::Kart);
    });
    std::map<int, int> drawn = TakeDrawn();
    EXPECT_NEAR(drawn[217], 1870, 40);
    EXPECT_NEAR(drawn[216], 122, 40);
    EXPECT_EQ(drawn[218], 0);
}

TEST_F(CardDraws, TheFirstPackIsOneGrantOfFiveThatCountsToFiveWhateverWasHeld) {
    for (const int held : {0, 3}) {
        SCOPED_TRACE(held);
        inventory->CharacterCards = {MakeCard(MiniCharacters::Pimbo, 2)};
        if (held > 0) inventory->CharacterCards.push_back(MakeCard(MiniCharacters::Tulso, held));
        // Both rounds share one creator, so its lists are cleared for the second.
        creator.generatedCards.clear();
        creator.previousCardNumber.clear();
        creator.CreateInitialCards();

        EXPECT_EQ(CardsHeld(*inventory, MiniCharacters::Tulso), held + 5);
        // Tulso's cards join an existing entry if there is one, so the inventory has two entries
        // in both rounds.
        EXPECT_EQ(inventory->CharacterCards.size(), 2);
        EXPECT_THAT(creator.previousCardNumber, ElementsAre(held));
        std::vector<int> shown;
        for (const Card& card : creator.generatedCards) {
            EXPECT_EQ(card.id, "card-108");
            shown.push_back(card.quantity);
        }
        // These are running counts of a single grant of five, not amounts to add up, and they
        // start at 1 even when 3 were held.
        EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5));
    }
}

}  // namespace
}  // namespace ZurazUdez

/*
 * Checks how the shop gets its goods: reading a listing, sorting the catalogue into tabs, and
 * drawing the card of the day. A listing is read entry by entry into items, the catalogue gathers
 * these with the fixed packs, and a tab is then picked from it by kind and by the player's
 * progress in the tutorial.
 */
#include <gmock/gmock.h>

#include "collection/cards/TeamPart.h"
#include "progression/offers/SpecialOffersManager.h"
#include "progression/shop/StoreShelves.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

using testing::ElementsAre;
using Shop = MenuTest;

// Keeps the order of the items, which the tests compare as well.
std::vector<std::string> Codes(const StoreItems& items) {
    std::vector<std::string> codes;
    for (const ServerItemData& item : items) codes.push_back(item.shortCode);
    return codes;
}

TEST_F(Shop, AListingKeepsOnlyTheEntriesThatMakeSense) {
    // A listing as a whole is refused when it is not JSON, not an object, or has no list under
    // store_items. Inside a proper list, a bad entry costs only itself.
    for (const char* broken : {"", "<html>", "[]", "{}", R"({"store_items": 3})"}) {
        EXPECT_FALSE(ParseStoreListing(broken)) << broken;
    }
    // Numbers may come as text, a flag as 1 or 0, and a name may be null. Entries are dropped when
    // they are switched off, of an unknown type, priced below zero or beyond the range of a 32-bit
    // int, or no objects at all.
    const StoreItems items = ParseStoreListing(R"({"store_items": [
        {"shortCode": "Loose", "type": "coinPack", "name": null, "price": "20", "discount": "25", "popular": 1},
        {"shortCode": "Bare", "type": "cardPack"},
        {"shortCode": "Off", "type": "coinPack", "active": 0},
        {"shortCode": "Off", "type": "coinPack", "active": false},
        {"shortCode": "Odd", "type": "raffle"},
        {"shortCode": "Pays", "type": "coinPack", "price": -5},
        {"shortCode": "Dear", "type": "coinPack", "price": 99999999999},
        7, null]})")
                                 .value();
    ASSERT_THAT(Codes(items), ElementsAre("Loose", "Bare"));
    EXPECT_TRUE(items[0].popular);
    // The discount is added to the price that is paid: 20 plus 25% of 20 is 25. Dividing 20 by
    // 0.75 would give more than 26.
    EXPECT_EQ(WholePrice(items[0].price, items[0].discount), 25);
}

TEST_F(Shop, TabsAreOrderedAndThemedPacksWaitForTheLesson) {
    StoreCatalogue catalogue;
    for (const ServerItemData& pack : FixedCardPacks()) catalogue.Add(pack);
    // A saved listing that can't be read must not leave the shop empty: the coin packs expected
    // below still come from LoadOffline.
    Save().gsStoreListing = "damaged";
    catalogue.LoadOffline();
    catalogue.Add({.shortCode = "Plain", .price = 30, .type = EStoreItem::cardPack, .discount = 10});
    catalogue.Add({.shortCode = "Few", .quantity = 5, .price = 1, .type = EStoreItem::coinPack});
    const auto tab = [&](EStoreItem kind, int progress) { return Codes(ItemsOfTab(catalogue, kind, progress)); };

    // Themed packs are held back at progress 6 and appear at 7. Plain was added after them but
    // stands between them, so the tab does not follow the order of adding.
    EXPECT_THAT(tab(EStoreItem::cardPack, 6), ElementsAre("Plain"));
    EXPECT_THAT(tab(EStoreItem::cardPack, 7), ElementsAre("CardSanValentin", "Plain", "CardChristmas"));
    // Plain is a card pack, yet with its discount of 10 it is found among the offers too.
    EXPECT_THAT(tab(EStoreItem::offerPack, 6), ElementsAre("Plain"));
    EXPECT_THAT(tab(EStoreItem::coinPack, 8),
                ElementsAre("CoinPack_ADS", "Few", "CoinPack_A", "CoinPack_B", "CoinPack_C"));
    EXPECT_THAT(tab(EStoreItem::hardCurrencyPack, 8), ElementsAre()) << "the listing has gems at a price of 0";
}

TEST_F(Shop, TheCardOfTheDayIsARealOneAndOftenOneThatIsHeld) {
    Save().inventory = std::make_shared<PlayerInventory>();
    Save().inventory->TiresCards.push_back(MakeCard(MiniTires::Gold, 2));
    OpenMenu();
    int held = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::optional<TeamPart> part = TeamPart::FromCardId(SpecialOffersManager().CreateCardOfTheDay());
        // The default tires can't be upgraded, so a card for them would be of no use.
        ASSERT_TRUE(part && *part != TeamPart(MiniTires::Default));
        held += *part == TeamPart(MiniTires::Gold);
    }
    // 208 of 2000 is a chance of about 10.4%. Such a count strays by about 14 on average, so the
    // margin of 45 is a little over three times that and rarely fails by chance.
    EXPECT_NEAR(held, 208, 45);
}

}  // namespace
}  // namespace ZurazUdez

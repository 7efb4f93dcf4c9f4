/*
 * Feeds written-out backend replies to the avatar and kart price readers, which give either a
 * price table or nothing. The avatar table is then asked for an item's terms, while a kart item
 * looks up its own price in the kart table. The last test goes without a backend and builds its
 * table from a save.
 */
#include "collection/avatar/editor/AvatarItems.h"
#include "collection/kart/editor/KartItems.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using EditorPricesTest = EngineTest;

// Without error text the status is 200, otherwise 500, so a well-formed body can be paired with a
// failed request.
BackendAnswer Answer(std::string body, std::string error = "") {
    return BackendAnswer({error.empty() ? 200 : 500, std::move(body), std::move(error)});
}

TEST_F(EditorPricesTest, AnAnswerWithoutAListIsAFailure) {
    for (const char* body :
         {"", "<html>", "[]", R"({"success": 1})", R"({"success": 1, "data": {"scriptData": {"items": 3}}})"}) {
        EXPECT_FALSE(AvatarItems::FromAnswer(Answer(body))) << body;
        EXPECT_FALSE(KartItems::PricesFrom(Answer(body))) << body;
    }
    // Both lists are well formed; success 0 refuses the first and the request error refuses the
    // second.
    EXPECT_FALSE(AvatarItems::FromAnswer(Answer(R"({"success": 0, "data": []})")));
    EXPECT_FALSE(KartItems::PricesFrom(Answer(R"({"data": {"scriptData": {"items": []}}})", "HTTP 500")));
}

TEST_F(EditorPricesTest, TheBackendsTermsHoldAndAnUnlistedItemKeepsItsOwn) {
    const auto avatar = AvatarItems::FromAnswer(Answer(R"({"success": 1, "data": [
        {"shortCode": "A", "price": 1, "active": 1}, {"shortCode": "A", "price": 7, "active": 2},
        {"shortCode": "B", "price": 9, "active": 0}]})"));
    ASSERT_TRUE(avatar);
    const auto terms = [&](std::string code, bool locked) {
        Feature item;
        item.featureId = std::move(code);
        item.price = 500;
        item.locked = locked;
        const ItemStoreData found = avatar->TermsOf(item);
        return std::tuple(found.price, found.availability, found.promotion);
    };
    // The later entry for A wins, and its listing outranks the item's lock. Unlisted C keeps its
    // price of 500 and is available when unlocked.
    EXPECT_EQ(terms("A", true), std::tuple(7, true, true));
    EXPECT_EQ(terms("B", false), std::tuple(9, false, false));
    EXPECT_EQ(terms("C", false), std::tuple(500, true, false));
    EXPECT_EQ(terms("C", true), std::tuple(500, false, false));

    // This scriptData is a string that holds JSON, so its contents need a second parse.
    const auto kart = KartItems::PricesFrom(Answer(
        R"({"data": {"scriptData": "{\"items\": [{\"shortCode\": \"Ancla\", \"price\": 3, \"active\": false}]}"}})"));
    ASSERT_TRUE(kart);
    EXPECT_EQ((KartItem{KartCustomizable::Sticker, 0}.Price(*kart)), 3);
    EXPECT_EQ((KartItem{KartCustomizable::Drift, 0}.Price(*kart)), 800);
}

TEST_F(EditorPricesTest, OfflineTheSavedPricesStayAndTheGapsAreFilled) {
    SaveGame save;
    save.avatarItemPrices["Hat_1"] = 5;
    const AvatarItems items = AvatarItems::LoadLocalData(save, *AvatarSkin::Default());
    // One saved price still gives a full table.
    EXPECT_EQ(items.itemsData.Count(), AvatarSkin::Default()->totalFeatureVariations());
    EXPECT_EQ(items.itemPrices.GetOr("Hat_1"), 5);
    EXPECT_EQ(items.itemPrices.GetOr("Hat_2"), 300);
}

}  // namespace
}  // namespace ZurazUdez

/*
 * Checks what the backend tells of its catalogue: the shop, kart, avatar, word and news lists, and
 * the addresses of pictures. Fetch turns a list into entries by short code and checks the form of
 * each on the way, so that the tests can look items up by name. The news are compared with the
 * shop, because an item on sale there must exist under the same code and with the fitting type.
 */
#include "server/backend/BackendFixture.h"

namespace Server {
namespace {

using Engine::Json;

class BackendCatalogue : public BackendFixture {
protected:
    // The entries by their code.
    Json Fetch(const std::string& path, const std::string& scriptList = "") {
        Json list = guest.LoggedIn().Get(path).Data();
        // Some lists come as JSON text within the string scriptData and are parsed a second time;
        // the others are the data itself.
        if (!scriptList.empty()) list = Json::parse(list["scriptData"].get<std::string>()).at(scriptList);
        Json entries;
        for (const Json& entry : list) {
            // A parsed price of -1 or 2.5 is not an unsigned number to the JSON library, so this
            // refuses negative and fractional prices too.
            EXPECT_TRUE(entry.at("_id").at("$oid").is_string() && entry.at("price").is_number_unsigned()) << entry;
            entries[entry.at("shortCode").get<std::string>()] = entry;
        }
        // Entries with the same code fall on one key, which leaves fewer entries than the list
        // has.
        EXPECT_EQ(entries.size(), list.size()) << "a code is listed twice";
        return entries;
    }
};

TEST_F(BackendCatalogue, TheListsHaveTheFormsAndTheItemsThatTheGameReliesOn) {
    const Json shop = Fetch("api/cms/get-store-item/all", "store_items");
    EXPECT_EQ(shop.at("CardGacha1").at("type"), "cardPack");
    EXPECT_LE(shop.at("CardGacha1").at("price"), 50);
    EXPECT_EQ(shop.at("CoinPack_ADS").at("type"), "coinPack");

    const Json kart = Fetch("api/cms/get-kart-items/all", "items");
    EXPECT_EQ(kart.at("Smoke_Default").at("price"), 0);
    EXPECT_EQ(kart.at("Ancla").at("active"), true);

    const Json avatar = Fetch("api/cms/get-avatar-items/all");
    EXPECT_GE(avatar.size(), 40u);
    for (const Json& item : avatar) EXPECT_TRUE(item.at("active") == 1 || item.at("active") == 2) << item;

    // The word comes from the published list itself, so the test holds whatever words that has.
    const Json word = guest.Get("api/cms/get-words/all").Data().at("profanity_words").at(0).at("word");
    EXPECT_EQ(guest.LoggedIn().Rename(word).status, 400);
}

TEST_F(BackendCatalogue, TheNewsComeInThreeLanguagesWithPicturesAndSellOnlyWhatTheShopHas) {
    const Json shop = Fetch("api/cms/get-store-item/all", "store_items");
    std::set<std::string> texts;
    for (const std::string language : {"es", "en", "pt", "fr"}) {
        const Json news = guest.Get("/api/cms/news/get/" + language).Data();
        texts.insert(news.at(0).at("text").get<std::string>());
        for (const Json& item : news) {
            EXPECT_THAT(guest.Fetch(item["image"]).body, testing::StartsWith("<svg"));
            if (item["category_id"] == 3 || item["category_id"] == 5) {
                EXPECT_EQ(shop.at(item["item_id"].get<std::string>())["type"],
                          item["category_id"] == 3 ? "coinPack" : "cardPack");
            }
        }
    }
    // Four languages were asked for, so one of them, such as fr, must have been answered with the
    // text of another.
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(guest.Get("news/../Shop.yaml").status, 404);
}

TEST_F(BackendCatalogue, AddressesBeginWithThePublicUrlElseWithTheHostAskedFor) {
    const auto pictureFor = [&](const std::string& host) -> std::string {
        return Reply(guest.Client().Get("/api/cms/news/get/en", {{"Host", host}})).Data()[0]["image"];
    };
    EXPECT_THAT(pictureFor("karts.lan:81"), testing::StartsWith("http://karts.lan:81/news/"));
    // These bytes make no host name, so the address falls back to that of the server.
    EXPECT_THAT(pictureFor("\xff/x"), testing::StartsWith(guest.url));
    Start({.publicUrl = "https://example.org/karts"});
    EXPECT_THAT(pictureFor("karts.lan:81"), testing::StartsWith("https://example.org/karts/news/"));
}

}  // namespace
}  // namespace Server

/*
 * Reads the backend's YAML files into one Catalogue and checks them on the way. Load reads the
 * shop, the accessories and the banned words first, then the news, which refers to the shop, and
 * last the weekly events. A fault throws, so the caller gets either a whole catalogue or none.
 */
#include "server/backend/Catalogue.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Files.h"
#include "engine/core/Node.h"

namespace Server {
namespace {

using Engine::Node;

constexpr size_t kChampionshipDays = 7;

// The file's name goes into the parser along with the text, so that a later Fail on a node can say
// where the node came from.
Node ReadYaml(const std::filesystem::path& file) {
    const auto text = Engine::ReadFile(file);
    if (!text) throw Engine::ContentError("Cannot read " + file.string());
    return Node::Parse(*text, file.string());
}

// 0 when absent.
int Amount(const Node& node) {
    // An absent node is tested for before Int() is called on it. Zero passes; a caller that needs
    // more, as ReadWeeks does, checks that itself.
    if (node && node.Int() < 0) node.Fail("must not be negative");
    return node ? node.Int() : 0;
}

bool Flag(const Node& node) {
    return node && node.Bool();
}

template <class Enum>
Enum MemberOf(const Node& node) {
    const auto member = Engine::ParseEnum<Enum>(node.Text());
    if (!member) node.Fail("is no known kind");
    return *member;
}

std::vector<ShopItem> ReadShop(const Node& root) {
    std::vector<ShopItem> items;
    // The key of each entry is the item's code, the same code that a news item names under
    // "sells".
    for (const auto& [code, node] : root.Members()) {
        // Without this, a misspelt optional key would count as absent: a wrongly written
        // "discount" would quietly become 0.
        node.AllowOnly({"name", "type", "quantity", "price", "probability", "discount", "bestValue", "popular"});
        items.push_back({.code = code,
                         .name = node.Required("name").Text(),
                         .type = MemberOf<ShopItem::Type>(node.Required("type")),
                         .quantity = Amount(node.Required("quantity")),
                         .price = Amount(node.Required("price")),
                         .probability = Amount(node["probability"]),
                         .discount = Amount(node["discount"]),
                         .bestValue = Flag(node["bestValue"]),
                         .popular = Flag(node["popular"])});
    }
    return items;
}

std::vector<Accessory> ReadAccessories(const Node& root) {
    std::vector<Accessory> items;
    for (const auto& [type, group] : root.Members()) {
        // The outer key is the type and the inner one the code. An entry is either a map or a bare
        // price, so "50" means a price of 50 and not featured. The braces below fill Accessory in
        // the order of its members; code and type are both strings, so swapping them would still
        // compile.
        for (const auto& [code, node] : group.Members()) {
            if (node.IsMap()) {
                node.AllowOnly({"price", "featured"});
                items.push_back({code, type, Amount(node.Required("price")), Flag(node["featured"])});
            } else {
                items.push_back({code, type, Amount(node), false});
            }
        }
    }
    return items;
}

NewsItem ReadNewsItem(const Node& node, const std::vector<ShopItem>& shop) {
    node.AllowOnly({"id", "date", "category", "picture", "sells", "es", "en", "pt"});
    // The date is written as a day alone; the suffix makes it midnight UTC in ISO 8601.
    NewsItem item{.id = node.Required("id").Int(),
                  .category = MemberOf<NewsItem::Category>(node.Required("category")),
                  .picture = node.Required("picture").Text(),
                  .date = node.Required("date").Text() + "T00:00:00Z"};
    // The discount is copied from the shop rather than written again in the news, so the two
    // agree. Without "sells" the item code stays empty and the discount 0.
    if (const Node& sells = node["sells"]) {
        const auto sold = std::ranges::find(shop, sells.Text(), &ShopItem::code);
        if (sold == shop.end()) sells.Fail("is not in the shop");
        item.itemCode = sold->code;
        item.discount = sold->discount;
    }
    // Each item needs its title and text in all three languages; one that is missing stops the
    // load.
    for (const char* language : {"es", "en", "pt"}) {
        const Node& wording = node.Required(language);
        wording.AllowOnly({"title", "text"});
        item.wordings[language] = {wording.Required("title").Text(), wording.Required("text").Text()};
    }
    return item;
}

void ReadNews(const std::filesystem::path& folder, Catalogue& catalogue) {
    const Node root = ReadYaml(folder / "News.yaml");
    for (const Node& node : root.Items()) {
        // A reference into the vector, good only for this turn of the loop, since the next
        // emplace_back may move the items.
        const NewsItem& item = catalogue.news.emplace_back(ReadNewsItem(node, catalogue.shop));
        auto picture = Engine::ReadFile(folder / "News" / item.picture);
        // Fails on the node of the news item, so the message points at the line that names the
        // picture. Items may share a picture: the map then keeps one copy of its text.
        if (!picture) node["picture"].Fail("is not in the folder News");
        catalogue.newsPictures[item.picture] = std::move(*picture);
    }
}

std::vector<std::string> ReadWords(const Node& root) {
    std::vector<std::string> words;
    for (const Node& node : root.Items()) {
        // An empty word would be in every name, and one with capitals in none.
        if (node.Text().empty() || node.Text() != Engine::ToLower(node.Text())) node.Fail("must be a lower-case word");
        words.push_back(node.Text());
    }
    return words;
}

void ReadWeeks(const Node& root, Catalogue& catalogue) {
    root.AllowOnly({"tracks", "arcadeRaces"});
    for (const Node& track : root.Required("tracks").Items()) catalogue.tracks.push_back(track.Text());
    // Week::DrawCourses never draws a track twice and stops when none are left, so 6 tracks would
    // give a championship week only 6 courses.
    if (catalogue.tracks.size() < kChampionshipDays) root["tracks"].Fail("needs a track for each day of the week");
    catalogue.arcadeRaces = Amount(root.Required("arcadeRaces"));
    // Amount has already refused negative numbers, so 0 is the one value left to catch.
    if (catalogue.arcadeRaces == 0) root["arcadeRaces"].Fail("must be 1 or more");
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    Catalogue catalogue{.shop = ReadShop(ReadYaml(folder / "Shop.yaml")),
                        .avatarItems = ReadAccessories(ReadYaml(folder / "AvatarItems.yaml")),
                        .kartItems = ReadAccessories(ReadYaml(folder / "KartItems.yaml")),
                        .bannedWords = ReadWords(ReadYaml(folder / "Words.yaml"))};
    // Must follow the shop: ReadNewsItem looks up "sells" in catalogue.shop, and with that still
    // empty each item that sells something would fail.
    ReadNews(folder, catalogue);
    ReadWeeks(ReadYaml(folder / "Weeks.yaml"), catalogue);
    return catalogue;
}

}  // namespace Server

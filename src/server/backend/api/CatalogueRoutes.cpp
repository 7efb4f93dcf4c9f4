// The authored data, in the forms that the game's screens read.
#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "server/backend/api/Route.h"

namespace Server {
namespace {

using Engine::Json;

// Values of "active" for avatar items; the shop and kart lists send a boolean there instead.
constexpr int kOnSale = 1;
constexpr int kFeatured = 2;

// The game expects every entry to carry an id of 24 hexadecimal digits, and finds entries by their code.
Json EntryId(size_t index) {
    // Counts from 1, so index 0 gives 23 zeros and a 1, and index 9 gives 23 zeros and an a. The
    // id follows from the place in the list, so reordering the catalogue changes it.
    return {{"$oid", fmt::format("{:024x}", index + 1)}};
}

// Holds the fields that avatar and kart items share; the callers add their own form of "active".
Json EntryOf(const Accessory& item, size_t index) {
    return {{"_id", EntryId(index)},
            {"shortCode", item.code},
            {"name", item.code},
            {"price", item.price},
            {"type", item.type}};
}

// These lists travel as a JSON text inside the JSON answer.
Response ScriptData(std::string_view listName, Json entries) {
    // dump() makes the inner object a string, so the receiver has to parse twice: once for the
    // answer, and once for the text under "scriptData", which holds an object with the list under
    // its name.
    return Success({{"scriptData", Json{{listName, std::move(entries)}}.dump()}});
}

Response ShopItems(const Call& call) {
    Json entries = Json::array();
    for (const ShopItem& item : call.catalogue.shop) {
        // The size before the push is the new entry's index, so ids run on without a gap.
        entries.push_back({{"_id", EntryId(entries.size())},
                           {"shortCode", item.code},
                           {"name", item.name},
                           {"description", ""},
                           {"quantity", item.quantity},
                           {"probability", item.probability},
                           {"price", item.price},
                           {"type", Engine::EnumName(item.type)},
                           {"bestValue", item.bestValue},
                           {"discount", item.discount},
                           {"popular", item.popular},
                           {"active", true}});
    }
    return ScriptData("store_items", std::move(entries));
}

Response AvatarItems(const Call& call) {
    Json entries = Json::array();
    for (const Accessory& item : call.catalogue.avatarItems) {
        Json entry = EntryOf(item, entries.size());
        entry["description"] = "";
        entry["active"] = item.featured ? kFeatured : kOnSale;
        entries.push_back(std::move(entry));
    }
    return Success(std::move(entries));
}

Response KartItems(const Call& call) {
    Json entries = Json::array();
    for (const Accessory& item : call.catalogue.kartItems) {
        Json entry = EntryOf(item, entries.size());
        entry["active"] = true;
        entries.push_back(std::move(entry));
    }
    return ScriptData("items", std::move(entries));
}

Response BannedWords(const Call& call) {
    Json words = Json::array();
    for (const std::string& word : call.catalogue.bannedWords) words.push_back({{"word", word}});
    return Success({{"profanity_words", std::move(words)}});
}

// In English for a language that they are not written in.
Response News(const Call& call) {
    Json entries = Json::array();
    for (const NewsItem& item : call.catalogue.news) {
        const auto found = item.wordings.find(call.argument);
        // Every item needs an "en" wording: without one, at() throws for a language that is
        // missing, and Api::Answer replies Unavailable for the whole list.
        const NewsItem::Wording& wording = found != item.wordings.end() ? found->second : item.wordings.at("en");
        entries.push_back({{"id", item.id},
                           {"title", wording.title},
                           {"text", wording.text},
                           {"image", fmt::format("{}news/{}", call.baseUrl, item.picture)},
                           {"category_id", static_cast<int>(item.category)},
                           {"item_id", item.itemCode},
                           {"discount", item.discount},
                           {"created_at", item.date},
                           {"updated_at", item.date}});
    }
    return Success(std::move(entries));
}

Response NewsPicture(const Call& call) {
    // The argument is the picture's name as News put it after "news/", so the keys of newsPictures
    // and the picture names of the items have to agree.
    const auto found = call.catalogue.newsPictures.find(call.argument);
    if (found == call.catalogue.newsPictures.end()) return Failure(Status::NotFound, "No such picture");
    // The type is fixed, so every picture in the catalogue has to be SVG.
    return {Status::Ok, "image/svg+xml", found->second};
}

// The first three need a transaction only for the token check, since their functions read nothing
// but the catalogue. The rest are open to anyone and touch no database, so Api::Run calls them
// directly. The last path has to match the address that News builds.
constexpr Route kRoutes[]{
    {Method::Get, "api/cms/get-store-item/all", Caller::LoggedIn, Storage::Reads, ShopItems},
    {Method::Get, "api/cms/get-avatar-items/all", Caller::LoggedIn, Storage::Reads, AvatarItems},
    {Method::Get, "api/cms/get-kart-items/all", Caller::LoggedIn, Storage::Reads, KartItems},
    {Method::Get, "api/cms/get-words/all", Caller::Anyone, Storage::None, BannedWords},
    {Method::Get, "api/cms/news/get/*", Caller::Anyone, Storage::None, News},
    {Method::Get, "news/*", Caller::Anyone, Storage::None, NewsPicture},
};

}  // namespace

std::span<const Route> CatalogueRoutes() {
    return kRoutes;
}

}  // namespace Server

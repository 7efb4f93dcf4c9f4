/*
 * Turns a JSON listing into store items and keeps them for lookup by kind and code. A listing
 * comes from the backend or, through LoadOffline, from the save, and both go through
 * ParseStoreListing and then Add. Prices are held apart from the items and are put back in when
 * OfKind copies them out, so lookups have to go through OfKind to see the price in force.
 */
#include "progression/shop/StoreCatalogue.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {
namespace {

std::optional<ServerItemData> ReadItem(const Json& entry) {
    const auto text = [&](std::string_view member) { return JsonText(JsonAt(entry, {member})); };
    const auto number = [&](std::string_view member) { return JsonInt(JsonAt(entry, {member})).value_or(0); };
    // Takes a JSON boolean or a number, where 0 is false; a value that JsonInt cannot read gives
    // `otherwise`.
    const auto flag = [&](std::string_view member, bool otherwise) {
        const Json& value = JsonAt(entry, {member});
        return value.is_boolean() ? value.get<bool>() : JsonInt(value).value_or(otherwise) != 0;
    };

    const std::optional<EStoreItem> type = ParseEnum<EStoreItem>(text("type"));
    // A null price passes and becomes 0, while -5 or an unreadable value drops the entry.
    const Json& price = JsonAt(entry, {"price"});
    // A price that cannot be read must not make the item free.
    const bool hasSoundPrice = price.is_null() || JsonInt(price).value_or(-1) >= 0;
    if (!type || !flag("active", true) || !hasSoundPrice || number("quantity") < 0) return std::nullopt;
    return ServerItemData{.shortCode = text("shortCode"),
                          .name = text("name"),
                          .description = text("description"),
                          .quantity = number("quantity"),
                          .probability = number("probability"),
                          .price = number("price"),
                          .type = *type,
                          .bestValue = flag("bestValue", false),
                          .discount = number("discount"),
                          .popular = flag("popular", false)};
}

}  // namespace

std::optional<StoreItems> ParseStoreListing(std::string_view listing) {
    const Json json = ParseJson(listing);
    const Json& entries = JsonAt(json, {"store_items"});
    // An empty array is still a listing: it gives an empty list, not nullopt, and so does not set
    // off the fallback.
    if (!entries.is_array()) return std::nullopt;
    StoreItems items;
    for (const Json& entry : entries) {
        if (std::optional<ServerItemData> item = ReadItem(entry)) items.push_back(std::move(*item));
    }
    return items;
}

// The percentage is added to the price now asked: 50 gems at 20 give 120 * 50 / 100 = 60. The
// product is taken in 64 bits and clamped to the range of an int, and fractions are cut off.
int WholePrice(int price, int discount) {
    return static_cast<int>(
        std::clamp<int64_t>((int64_t{discount} + 100) * price / 100, 0, std::numeric_limits<int>::max()));
}

Routine StoreCatalogue::GetStoreItemsFromServer(std::string path, std::function<void()> onFailure) {
    if (Prefs().GetInt(PreferenceKeys::kOnline) == 1) {
        const BackendAnswer answer = co_await ServerManager::Get(path, Auth::Token);
        const std::string listing = answer.ScriptData().dump();
        if (const std::optional<StoreItems> items = answer.Ok() ? ParseStoreListing(listing) : std::nullopt) {
            // Stored only once it has been parsed, so a bad answer does not replace the last good
            // listing.
            DataManager::LocalData().gsStoreListing = listing;
            ServerManager::SaveGame();
            for (const ServerItemData& item : *items) Add(item);
            co_return;
        }
        Log::Warning("Error recovering online store items. Loading offline instead: {}",
                     answer.Ok() ? "the answer holds no listing" : answer.error);
    }
    onFailure();
}

void StoreCatalogue::LoadOffline() {
    Log::Debug("OFFLINE PRICES");
    std::optional<StoreItems> items = ParseStoreListing(DataManager::LocalData().gsStoreListing);
    if (!items) items = ParseStoreListing(OfflineStoreListing());
    // Throws if neither text could be parsed, so OfflineStoreListing must stay a valid listing.
    for (const ServerItemData& item : items.value()) Add(item);
}

// Appends without looking for duplicates: two entries with one code both stay, and both then show
// the later price.
void StoreCatalogue::Add(const ServerItemData& item) {
    store_items.push_back(item);
    serverPrices[item.shortCode] = item.price;
}

StoreItems StoreCatalogue::OfKind(EStoreItem kind) const {
    StoreItems items;
    for (const ServerItemData& item : store_items) {
        // The lookup by `at` cannot fail, because Add fills both containers together.
        if (item.type == kind) items.emplace_back(item).price = serverPrices.at(item.shortCode);
    }
    return items;
}

std::optional<ServerItemData> StoreCatalogue::GetStoreItem(std::string_view code, EStoreItem kind) const {
    const StoreItems items = OfKind(kind);
    const auto found = std::ranges::find(items, code, &ServerItemData::shortCode);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

}  // namespace ZurazUdez

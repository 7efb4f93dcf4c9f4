/*
 * Supplies the shop listing of a player who has never been online, converts one avatar item to and
 * from JSON, and moves the save's four dictionaries to and from their stored texts. Dictionaries
 * and texts are separate copies: after a change to a dictionary, its text is stale until
 * SerializeDictionaries runs, and after a load the dictionaries are stale until
 * DeserializeDictionaries runs.
 */
#include "app/save/SaveGame.h"

namespace ZurazUdez {
namespace {

struct ListedItem {
    const char* shortCode;
    const char* name;
    const char* type;
    int quantity;
    int price;
};

// As the backend once listed them, names that disagree with their quantities included.
constexpr ListedItem kOfflineItems[] = {
    {"CoinPack_A", "1000 Coins", "coinPack", 1000, 5},
    {"CoinPack_B", "5000 Coins", "coinPack", 5000, 25},
    {"CoinPack_C", "12000 Coins", "coinPack", 12000, 60},
    {"CoinPack_ADS", "Coins For Ad", "coinPack", 20, 0},
    {"HardCurrency_0", "1 Gem", "hardCurrencyPack", 1, 200},
    {"HardCurrency_A", "5 Gem", "hardCurrencyPack", 12, 0},
    {"HardCurrency_B", "25 Gem", "hardCurrencyPack", 72, 0},
    {"HardCurrency_C", "192 Gem", "hardCurrencyPack", 192, 0},
    {"HardCurrency_D", "100 Gem", "hardCurrencyPack", 396, 0},
    {"HardCurrency_E", "200 Gem", "hardCurrencyPack", 1176, 0},
    {"HardCurrency_F", "350 Gem", "hardCurrencyPack", 1992, 0},
};

// An absent text gives an empty dictionary, so nothing from an earlier load stays behind. The text
// is parsed before the assignment, so one that throws leaves this dictionary as it was.
template <class Dictionary>
void Rebuild(Dictionary& dictionary, const std::optional<std::string>& text) {
    dictionary = text ? Dictionary::FromJson(*text) : Dictionary();
}

}  // namespace

void to_json(Engine::Json& json, const ItemStoreData& item) {
    json = {{"shortCode", item.shortCode},
            {"price", item.price},
            {"availability", item.availability},
            {"promotion", item.promotion}};
}

void from_json(const Engine::Json& json, ItemStoreData& item) {
    const auto price = json.find("price");
    // A missing price becomes a filled optional of 0 and passes the check below. A price that is
    // present but is no whole number gives an empty optional and throws.
    std::optional<int> checkedPrice = price == json.end() ? 0 : Engine::IntegerOf<int>(*price);
    if (!checkedPrice) throw std::runtime_error("an item's price is no whole number");
    // The new item is built in full before it is assigned, so a throw on the way leaves the old
    // one untouched.
    item = {json.value("shortCode", ""), *checkedPrice, json.value("availability", false),
            json.value("promotion", false)};
}

const std::string& OfflineStoreListing() {
    // Built on the first call and kept for the rest of the run, since each new SaveGame takes its
    // default listing from here.
    static const std::string listing = [] {
        Engine::Json items;
        for (const ListedItem& item : kOfflineItems) {
            items.push_back({{"_id", {{"$oid", "000000000000000000000001"}}},
                             {"name", item.name},
                             {"shortCode", item.shortCode},
                             {"description", nullptr},
                             {"type", item.type},
                             {"quantity", item.quantity},
                             {"price", item.price},
                             {"active", 1},
                             {"probability", 0},
                             {"discount", "0"},
                             {"bestValue", 0},
                             {"popular", 0}});
        }
        return Engine::Json{{"store_items", items}}.dump(2);
    }();
    return listing;
}

void SaveGame::SerializeDictionaries() {
    missionProgressSerialized = missionProgress.ToJson();
    customizablePricesSerialized = customizablePrices.ToJson();
    avatarItemPricesSerialized = avatarItemPrices.ToJson();
    avatarItemsDataSerialized = avatarItemsData.ToJson();
}

// The texts are parsed one after another. If the third is malformed, the first two dictionaries
// are already new and the last two still old, so a save that threw here is not to be used.
void SaveGame::DeserializeDictionaries() {
    Rebuild(missionProgress, missionProgressSerialized);
    Rebuild(customizablePrices, customizablePricesSerialized);
    Rebuild(avatarItemPrices, avatarItemPricesSerialized);
    Rebuild(avatarItemsData, avatarItemsDataSerialized);
}

}  // namespace ZurazUdez

/*
 * Fills the two tables of prices and sale terms, either from the backend's list or from the save,
 * and answers for a single item by falling back on the item's own fields. LoadLocalData runs that
 * same fallback over the whole skin, so a partly filled save still yields an entry for each item.
 */
#include "collection/avatar/editor/AvatarItems.h"

namespace ZurazUdez {
namespace {

// Of an entry's "active"; anything above 0 is on sale.
constexpr int kPromoted = 2;

}  // namespace

std::optional<AvatarItems> AvatarItems::FromAnswer(const BackendAnswer& answer) {
    const Json& list = answer.At({"data"});
    if (!answer.Succeeded() || !list.is_array()) return std::nullopt;
    AvatarItems items;
    for (const Json& entry : list) {
        const std::string shortCode = JsonText(JsonAt(entry, {"shortCode"}));
        // A missing price or state counts as 0, so an entry without "active" is neither on sale
        // nor promoted.
        const int price = JsonInt(JsonAt(entry, {"price"})).value_or(0);
        const int active = JsonInt(JsonAt(entry, {"active"})).value_or(0);
        items.itemPrices[shortCode] = price;
        items.itemsData[shortCode] = {shortCode, price, active > 0, active == kPromoted};
    }
    return items;
}

AvatarItems AvatarItems::LoadLocalData(const SaveGame& save, const AvatarSkin& skin) {
    const AvatarItems saved{save.avatarItemPrices, save.avatarItemsData};
    // With 40 variations in the skin, 39 saved entries lead to the rebuild below, which keeps the
    // saved terms where there are some.
    const bool isComplete = saved.itemsData.Count() >= skin.totalFeatureVariations();
    Log::Debug("{}", isComplete ? "LOADED LOCAL" : "CREATED LOCAL");
    if (isComplete) return saved;

    AvatarItems items;
    for (const auto& feature : skin.features) {
        for (const Feature& item : feature->items) {
            const ItemStoreData terms = saved.TermsOf(item);
            items.itemPrices[item.featureId] = terms.price;
            items.itemsData[item.featureId] = terms;
        }
    }
    return items;
}

ItemStoreData AvatarItems::TermsOf(const Feature& item) const {
    ItemStoreData terms = itemsData.GetOr(item.featureId, {item.featureId, item.price, !item.locked, false});
    // The price table has the last word, even over a price inside known terms.
    terms.price = itemPrices.GetOr(item.featureId, item.price);
    return terms;
}

void AvatarItems::StoreIn(SaveGame& save) const {
    save.avatarItemPrices = itemPrices;
    save.avatarItemsData = itemsData;
}

}  // namespace ZurazUdez

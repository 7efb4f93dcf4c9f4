/*
 * Joins a kart item, which is just a kind and an index, to the player's vault, to the data that
 * holds its picture and price, and to price tables keyed by its code. Price asks the given table
 * first and the item's own data second, and AuthoredPrices builds a full table from the second
 * source.
 */
#include "collection/kart/editor/KartItems.h"

#include "app/save/PlayerInventory.h"
#include "collection/kart/KartStickerData.h"
#include "race/kart/effects/DriftParticlesData.h"

namespace ZurazUdez {

std::vector<KartItem> KartItem::All(KartCustomizable kind) {
    const int count = kind == KartCustomizable::Drift ? DriftParticlesData::Instance()->Count()
                                                      : KartStickerData::Instance()->Count();
    std::vector<KartItem> items;
    for (int index = 0; index < count; ++index) items.push_back({kind, index});
    return items;
}

bool KartItem::IsOwned() const {
    // No sticker is answered before the vault is asked, so -1 is never looked up there.
    return IsNoSticker() || PlayerInventory::IsItemInKartVault(static_cast<int>(kind), index);
}

void KartItem::AddToVault() const {
    PlayerInventory::AddItemToKartVault(static_cast<int>(kind), index);
}

// The enum member's name is the key in price tables, so renaming a member loses its listed price.
// It needs a real index, not kNoSticker.
std::string KartItem::Code() const {
    return std::string(kind == KartCustomizable::Drift ? EnumName(static_cast<DriftSkin>(index))
                                                       : EnumName(static_cast<ESticker>(index)));
}

const std::shared_ptr<const Sprite>& KartItem::Icon() const {
    return kind == KartCustomizable::Drift ? DriftParticlesData::Instance()->GetThumbnail(index)
                                           : KartStickerData::Instance()->GetSprite(index);
}

int KartItem::Price(const KartPrices& prices) const {
    // A listed price of 0 counts as found and makes the item free.
    if (const int* listed = prices.Find(Code())) return *listed;
    return kind == KartCustomizable::Drift ? DriftParticlesData::Instance()->GetPrice(index)
                                           : KartStickerData::Instance()->GetPrice(index);
}

std::optional<KartPrices> KartItems::PricesFrom(const BackendAnswer& answer) {
    // The list below is read by reference, so the data needs a variable that outlives the loop.
    const Json scriptData = answer.ScriptData();
    const Json& items = JsonAt(scriptData, {"items"});
    if (!answer.Ok() || !items.is_array()) return std::nullopt;
    KartPrices prices;
    for (const Json& item : items) {
        prices[JsonText(JsonAt(item, {"shortCode"}))] = JsonInt(JsonAt(item, {"price"})).value_or(0);
    }
    return prices;
}

KartPrices KartItems::AuthoredPrices() {
    KartPrices prices;
    for (const KartCustomizable kind : {KartCustomizable::Drift, KartCustomizable::Sticker}) {
        // An empty table makes Price fall back on the item's own data.
        for (const KartItem& item : KartItem::All(kind)) prices[item.Code()] = item.Price({});
    }
    return prices;
}

}  // namespace ZurazUdez

// The stickers and drift skins that the kart editor sells, and their prices in coins.
#pragma once

#include "app/backend/BackendAnswer.h"
#include "collection/kart/KartCustomization.h"
#include "engine/Vocabulary.h"
#include "engine/render/Sprite.h"

namespace ZurazUdez {

// By item code.
using KartPrices = SerializableDictionary<std::string, int>;

struct KartItem {
    static std::vector<KartItem> All(KartCustomizable kind);

    // These two also know the choice of no sticker, which everyone has.
    bool IsNoSticker() const { return kind == KartCustomizable::Sticker && index == kNoSticker; }
    bool IsOwned() const;

    void AddToVault() const;
    std::string Code() const;
    const std::shared_ptr<const Sprite>& Icon() const;
    // Its own price where the table does not know it.
    int Price(const KartPrices& prices) const;

    KartCustomizable kind = KartCustomizable::Sticker;
    // An ESticker or kNoSticker, or a DriftSkin.
    int index = kNoSticker;
};

namespace KartItems {

// Nothing when the request failed or the answer holds no list.
std::optional<KartPrices> PricesFrom(const BackendAnswer& answer);
// As the items' own data gives them.
KartPrices AuthoredPrices();

}  // namespace KartItems

}  // namespace ZurazUdez

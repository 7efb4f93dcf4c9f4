// "Kart Stickers": the picture and the price of every sticker, in the order of ESticker.
#pragma once

#include "collection/kart/KartCustomization.h"
#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace ZurazUdez {

struct StickerInfo {
    static void Describe(Schema<StickerInfo>& schema);

    ESticker sticker = ESticker::Ancla;
    // Nothing for the usual one.
    std::shared_ptr<const Material> decalMat;
    std::shared_ptr<const Sprite> decalSprite;
    // In coins.
    int price = 0;
};

struct KartStickerData {
    static void Describe(Schema<KartStickerData>& schema);
    static KartStickerData* Instance();

    int Count() const { return static_cast<int>(allStickers.size()); }
    const std::shared_ptr<const Sprite>& GetSprite(int index) const { return allStickers.at(index).decalSprite; }
    int GetPrice(int index) const { return allStickers.at(index).price; }
    const StickerInfo& GetStickerData(ESticker sticker) const { return allStickers.at(static_cast<size_t>(sticker)); }

    std::vector<StickerInfo> allStickers;
};

}  // namespace ZurazUdez

/*
 * Loads the sticker list and refuses one that departs from the order of ESticker, because
 * GetStickerData takes a sticker's number as its position in the list.
 */
#include "collection/kart/KartStickerData.h"

namespace ZurazUdez {

namespace {
const Registered<KartStickerData> registered;
}

void StickerInfo::Describe(Schema<StickerInfo>& schema) {
    schema.Required("sticker", &StickerInfo::sticker).Field("decalMat", &StickerInfo::decalMat);
    schema.Required("decalSprite", &StickerInfo::decalSprite).Field("price", &StickerInfo::price);
}

void KartStickerData::Describe(Schema<KartStickerData>& schema) {
    schema.Field("allStickers", &KartStickerData::allStickers).AfterLoad([](const KartStickerData& data) {
        // Lengths are compared too, so a missing, repeated or swapped entry stops the load.
        if (!std::ranges::equal(data.allStickers, EnumValues<ESticker>(), {}, &StickerInfo::sticker)) {
            throw ContentError("each sticker must be listed once, in order");
        }
    });
}

KartStickerData* KartStickerData::Instance() {
    return Resources::Only<KartStickerData>("Kart Stickers", "No Kart Stickers Data found!.");
}

}  // namespace ZurazUdez

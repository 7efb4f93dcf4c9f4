/*
 * Builds and reads a kart's customization, a map of numbers that holds a sticker for each side and
 * one drift skin.
 */
#include "collection/kart/KartCustomization.h"

#include "engine/Vocabulary.h"
#include "engine/core/EnumNames.h"

namespace ZurazUdez {

KartCustomizationMap DefaultKartCustomization() {
    KartCustomizationMap customization;
    for (const StickerPosition side : EnumValues<StickerPosition>()) customization[static_cast<int>(side)] = kNoSticker;
    // Shares the map with the sides, so this key must differ from every StickerPosition value.
    customization[kDriftSkinKey] = static_cast<int>(DriftSkin::Smoke_Default);
    return customization;
}

std::optional<ESticker> StickerOn(const KartCustomizationMap& customization, StickerPosition side) {
    return EnumFromInt<ESticker>(customization.GetOr(static_cast<int>(side), kNoSticker));
}

DriftSkin DriftSkinOf(const KartCustomizationMap& customization) {
    // A stored number that names no skin falls back to the default, as does a missing key.
    return EnumFromInt<DriftSkin>(customization.GetOr(kDriftSkinKey, -1)).value_or(DriftSkin::Smoke_Default);
}

}  // namespace ZurazUdez

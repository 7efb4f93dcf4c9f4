// How a kart is decorated: a sticker on each side and the look of its drift smoke, kept as a map of numbers.
// The member names of the stickers and of the drift skins are their codes in price lists.
#pragma once

#include <optional>

#include "framework/containers/SerializableDictionary.h"
#include "race/kart/effects/DriftSkin.h"

namespace ZurazUdez {

enum class StickerPosition { Front, Left, Back, Right };
enum class KartCustomizable { Sticker, Drift };

enum class ESticker {
    Ancla,
    Barril,
    BaleroPimbo,
    BaleroTulso,
    BowVreo,
    BowDelna,
    Churros,
    Colors,
    CupCake,
    Escoba,
    Escuadra,
    Espatula,
    GorroPimbo,
    GorroUlvek,
    GuantesBox,
    Libretas,
    Pelota,
    Periodico,
    Pinturas,
    Regla,
    RamoRosas,
    Salvavidas,
    Sarten,
    Joltriss,
    TazaCafe,
    ElPimbo_Retro,
    Brontal_Retro,
    Pelquor_Retro,
    Gorrundel_Retro,
    Nubbetta_Retro,
    Fermillo_Retro,
    Kestravoo_Retro,
    Lumpastro_Retro,
    Harrowdine_Retro,
    Obblicort_Retro,
    Zorbetto_Corazon,
};

// Under each StickerPosition an ESticker or kNoSticker, and under kDriftSkinKey a DriftSkin.
using KartCustomizationMap = Framework::SerializableDictionary<int, int>;
constexpr int kNoSticker = -1;
constexpr int kDriftSkinKey = 4;

KartCustomizationMap DefaultKartCustomization();
// Maps come from saves and from other players: what is missing or out of range is no sticker, or the default smoke.
std::optional<ESticker> StickerOn(const KartCustomizationMap& customization, StickerPosition side);
DriftSkin DriftSkinOf(const KartCustomizationMap& customization);

}  // namespace ZurazUdez

// Everyone and everything that can be in a team. The member names are saved, in the names of cards and of owned items,
// and the values make up the ids.
#pragma once

#include <array>

#include "engine/core/EnumNames.h"

namespace ZurazUdez {

// The kind of a card or a team part: the hundreds of its number.
enum class CardType { Character = 100, Kart = 200, Tires = 300 };

inline constexpr std::array kCardTypes = {CardType::Character, CardType::Kart, CardType::Tires};

constexpr Engine::EnumRange RangeOf(CardType) {
    return {100, 300};
}

// The theme of a roster entry.
enum class CharacterType { NONE, Classic, Wrestler, Catrina, Halloween, Christmas, ReyesMagos, SanValentin };

// NONE is a gap: it has no entry and no card.
enum class MiniCharacters {
    Avatar,
    Delna,
    Tessamar,
    Borvandel,
    Wenhavia,
    Smolnek,
    Pimbo,
    Ulvek,
    Tulso,
    Vreo,
    NONE,
    WrestlerDelna,
    WrestlerTessamar,
    WrestlerPimbo,
    WrestlerUlvek,
    WrestlerTulso,
    WrestlerVreo,
    WrestlerBorvandel,
    CatrinaDelna,
    CatrinaTessamar,
    CatrinaBorvandel,
    CatrinaWenhavia,
    CatrinaSmolnek,
    CatrinaPimbo,
    CatrinaUlvek,
    CatrinaTulso,
    CatrinaVreo,
    HalloweenDelna,
    HalloweenTessamar,
    HalloweenBorvandel,
    HalloweenWenhavia,
    HalloweenSmolnek,
    HalloweenPimbo,
    HalloweenUlvek,
    HalloweenTulso,
    HalloweenVreo,
    Zorbetto,
    ChristmasDelna,
    ChristmasBorvandel,
    ChristmasSmolnek,
    ChristmasUlvek,
    ReyesMagosPimbo,
    ReyesMagosTulso,
    ReyesMagosVreo,
    SanValentinTulso,
    Osva,
    WrestlerOsva,
};

enum class MiniKarts {
    Avatar,
    Delna,
    Tessamar,
    Borvandel,
    Wenhavia,
    Smolnek,
    Pimbo,
    Ulvek,
    Tulso,
    Vreo,
    Halloween,
    Zorbetto,
    Christmas,
    ReyesMagos,
    SanValentin,
    Osva,
    Combi,
    Train,
    Airplane,
};

// The default tires have no card.
enum class MiniTires {
    Default,
    Avatar,
    Delna,
    Tessamar,
    Borvandel,
    Wenhavia,
    Smolnek,
    Pimbo,
    Ulvek,
    Tulso,
    Vreo,
    Halloween,
    Zorbetto,
    ReyesMagos,
    SanValentin,
    Osva,
    Wood,
    BlueRim,
    PimboFace,
    GreenHole,
    Monster,
    GreenRim,
    WhiteTire,
    Twirl,
    Gold,
    TireFat,
};

// The kind and look of a card pack.
enum class PackType {
    None,
    Characters,
    Karts,
    Tires,
    LevelUp,
    Store_Purple,
    Store_Green,
    Store_Blue,
    Wrestlers,
    Catrinas,
    Halloween,
    ZorbettoBundle,
    Christmas,
    SanValentin,
};

}  // namespace ZurazUdez

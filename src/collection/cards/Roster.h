// The drivers, karts and tires that can be collected. Saves and team ids store the values, so members are only ever
// added at the end.
#pragma once

namespace ZurazUdez {

// The theme of a roster entry.
enum class CharacterType { NONE, Classic, Wrestler, Catrina, Halloween, Christmas, ReyesMagos, SanValentin };

// A driver in costume is named after the theme and the driver. NONE is a gap: it has no entry and no card.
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
    WrestlerOsva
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
    Airplane
};

// The default tires are never a card.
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
    TireFat
};

}  // namespace ZurazUdez

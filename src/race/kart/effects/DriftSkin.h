// What a kart's wheels throw out when it boosts. The values are stored in saves and sent in the arena.
#pragma once

namespace ZurazUdez {

enum class DriftSkin {
    Avatar_Nopal,
    Avatar_Rainbow,
    Smolnek_Coins,
    Smolnek_Flames,
    Pimbo_Eights,
    Pimbo_Barrel,
    Wenhavia_BlueHearts,
    Wenhavia_Cat,
    Tessamar_Heart,
    Tessamar_Tubes,
    Borvandel_Apples,
    Borvandel_Paper,
    Delna_Candy,
    Delna_Sparkle,
    Tulso_Ball,
    Tulso_Bubbles,
    Ulvek_Gloves,
    Ulvek_Music,
    Smoke_Blue,
    Smoke_Green,
    Smoke_Pink,
    Smoke_Purple,
    Smoke_Red,
    Smoke_White,
    Smoke_Yellow,
    Smoke_Default,
    Flowers,
    Maple_Leaves,
    Spiderwebs,
    Feathers
};

}  // namespace ZurazUdez

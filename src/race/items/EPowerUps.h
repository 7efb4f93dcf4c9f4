// The kinds of item. A hit is reported under its item's member name.
#pragma once

namespace ZurazUdez {

enum class EPowerUps {
    Balero,
    Ball,
    BoxingGlove,
    Chancla,
    CottonCandy,
    Cupcake,
    Flowers,
    GasTank,
    Horn,
    IronSkillet,
    Marbles,
    Newspaper,
    Pinata,
    Potion,
    RentMoney,
    Rocket,
    SuperTorta,
    Torta,
    Trompo,
    Yoyo,
    // No item: the odds that all special items share.
    GenericSpecial,
    ConfusingBirds,
    Stomp,
    Calavera,
    Pumpkin,
    Chipote,
    GoldShield,
    SurpriseBox,
    Health,
};

}  // namespace ZurazUdez

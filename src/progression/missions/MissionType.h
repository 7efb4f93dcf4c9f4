// What a mission counts. A member's name is the key of its counter in the save and part of its text keys.
#pragma once

namespace ZurazUdez {

enum class MissionType {
    Coins_Lap,
    SpeedBooster,
    SpeedBooster_Race,
    Barrels_Break,
    Drift_Race,
    Drift_Seconds,
    Customize_Avatar,
    Customize_Kart,
    Coins,
    Races_Won,
    Races_Played,
    AnyPowerUp_Use_Race,
    CottonCandy_Defend,
    GasTank_Hit,
    SpinningTop_Hit,
    Marbles_Hit,
    Ball_Hit,
    Newspaper_Hit,
    Pinata_Hit,
    Horn_Destroy_Rocket,
    Horn_Destroy_Chancla,
    Horn_Destroy_Pinata,
    Horn_Hit,
    Chancla_Hit,
    Upgrade_Stat,
    CardPack_Open,
    Buy_AvatarItem,
    Buy_KartCustomizable,
};

}  // namespace ZurazUdez

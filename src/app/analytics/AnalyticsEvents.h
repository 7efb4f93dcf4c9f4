// The usage events that the game reports, in eleven families. A member's name is the event's name.
#pragma once

namespace ZurazUdez {

// Names the usage events, one enum for each family, so that each report method accepts only its
// own family's members. AnalyticsManager sends a member's spelling as the event's name, not its
// number. Renaming a member therefore starts a new event in both analytics services, while the
// position of a member doesn't affect what is sent.
enum class EAnalyticsEvent_General {
    Errors_Network,
    DR_Daily_Days,
    DR_Daily_Rewards,
    MM_Levels_Unlocked,
    MM_Levels_GoldBarrels,
    MM_Levels_GoldBarrels_Average,
    MM_Levels_Score,
    MM_Tutorial,
    MM_XP_Level_Button,
    MM_Levels_Button,
    FTUE_GameplayTutorial
};

enum class EAnalyticsEvent_Gameplay {
    G_RaceStats,
    G_Coins,
    G_Flags,
    G_RedCoins,
    G_PowerUps_Characters,
    G_PowerUps_General,
    G_Ranking,
    G_EnemyHits,
    G_Drift,
    G_MiniJump,
    G_LongJump,
    G_Restart,
    G_LevelUp,
    G_Pause,
    G_RedBarrel
};

enum class EAnalyticsEvent_Tracks { TR_Pimbopulco_WinTheRace_Ranking, TR_Pimbopulco_WinTheRace_Coins };

enum class EAnalyticsEvent_Missions { M_Claim_Rewards, M_Claim_Gems };

enum class EAnalyticsEvent_Events { E_Week_Event, E_Weekend_Event, E_Ticket_Event, E_Weekend_ScoreAverage };

// The T_ prefix is shared with the customization family, so a prefix alone doesn't tell which
// report method an event belongs to.
enum class EAnalyticsEvent_Team { T_Tabs_Button, T_Unlock_Character, T_Unlock_Kart, T_Unlock_Tires, T_UpgradeStats };

// The one family whose member can be replaced at the call by a specific id, which is then sent
// instead of the member's name.
enum class EAnalyticsEvent_Store {
    ST_CardPacks,
    ST_Coins,
    ST_Gems,
    ST_SpecialOffers,
    ST_SpecialOffers_PopUp,
    ST_SpecialOffers_PopUp_FreeCoins,
    ST_FreeCoins,
    ST_FreeCoins_Coins,
    ST_FreeCoins_Coins_Average,
    ST_SegmentationOffer
};

enum class EAnalyticsEvent_Cards {
    C_Cards_Characters,
    C_Cards_Karts,
    C_Cards_Tires,
    C_UpgradeStats,
    C_Cards_TradeCards,
    C_CardPacks_Generated
};

enum class EAnalyticsEvent_Customization {
    T_AvatarCustomize_Hats_Unlocked,
    T_AvatarCustomize_Hats_Buyed,
    T_AvatarCustomize_Hats_Used,
    T_AvatarCustomize_Tshirts_Unlocked,
    T_AvatarCustomize_Tshirts_Buyed,
    T_AvatarCustomize_Tshirts_Used,
    T_AvatarCustomize_Pants_Unlocked,
    T_AvatarCustomize_Pants_Buyed,
    T_AvatarCustomize_Pants_Used,
    T_AvatarCustomize_Hair_Colours,
    T_AvatarCustomize_Hair_Unlocked,
    T_AvatarCustomize_Hair_Buyed,
    T_AvatarCustomize_Hair_Used,
    T_AvatarCustomize_Glasses_Colours,
    T_AvatarCustomize_Glasses_Unlocked,
    T_AvatarCustomize_Glasses_Buyed,
    T_AvatarCustomize_Glasses_Used,
    T_KartCustomize_Sticker_Buyed,
    T_KartCustomize_Front_Used,
    T_KartCustomize_Back_Used,
    T_KartCustomize_Left_Used,
    T_KartCustomize_Right_Used,
    T_KartCustomize_DriftParticles_Used,
    T_KartCustomize_DriftParticles_Buyed
};

enum class EAnalyticsEvent_Arcade {
    Arcade_Points,
    Arcade_TotalPoints,
    Arcade_RaceProgress,
    Arcade_Ranking,
    Arcade_PlayArcade
};

// AdsManager reports Ads_Reward_Card for mysteryItemAd, Ads_Reward_Coins for coinsAd, and
// Ads_Segmentation_Rewarded with the currency and quantity paid. Its other placements,
// StoreAdCoins among them, report nothing from this family.
enum class EAnalyticsEvent_Ads {
    Ads_Reward_Card,
    Ads_Reward_Coins,
    Ads_Reward_AvatarItem,
    Ads_AdPremium_Character,
    Ads_AdPremium_Kart,
    Ads_AdPremium_Tires,
    Ads_AdPremium_Cancelled,
    Ads_Segmentation_Rewarded
};

}  // namespace ZurazUdez

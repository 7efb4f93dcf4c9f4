// The ids of the game's events, each with the one kind of payload that it carries.
#pragma once

namespace ZurazUdez {

enum class EZurazUdezEvent {
    PlayerSet,                   // the kart that became the local player's
    PlayerAdded,                 // the kart that joined
    PlayerRemoved,               // the kart that left
    PlayerCollectedCoin,         // int: its value
    PlayerCollectedSpecialCoin,  // int: 1
    PlayerCollectedClock,        // float: the bonus in seconds
    PlayerPassedThroughFlag,     // int: 1
    PlayerHitBarrel,             // the player's kart
    PlayerHitRedBarrel,          // the player's kart
    PlayerUsedPowerup,
    PlayerRankChanged,      // int: the new rank, from 0
    PlayerDrivingWrongWay,  // bool
    PlayerFinishedLap,      // array<int, 2>: laps completed, laps of the race
    PlayerDrift,
    PlayerHit,
    PlayerShortJump,
    PlayerLongJump,
    PlayerTargetedByPowerup,  // the homing item
    PlayerHitByPowerup,
    PlayerResetToTrack,
    PlayerLevelUp,             // int: the new level
    PlayerActivateSpeedStrip,  // int: 1
    PlayerHealthUpdate,        // float: the local kart's health
    PlayerDeath,               // the kart that exploded
    EnemyHit,
    GameStarted,  // float: the game time
    GamePaused,   // bool
    GameFinished,
    CupCompleted,
    Restart,
    EnemyKartNear,
    PurchaseSuccessful,
    PurchaseFailed,
    WSCReward,
    InventoryLoaded,
    LoadingScreen,        // bool: show the plain overlay
    LoadingSection,       // bool: show the overlay with the player's kart
    UnityAdsInitialized,  // bool: true
    UnityAdReady,         // text: the placement
    UnityAdStart,
    UnityAdError,
    UnityAdFinish,
    UnityAdSkip,
    InterstitialAdStart,
    InterstitialAdError,
    InterstitialAdFinish,
    KartCustomizationButtonsUpdated,  // int: the selected element, or -1
    LanguageChanged,
    UpdateCurrencyDisplays,
    FBLoggedIn,
    DoubleRewardAd,  // bool: watched to its end
    PremiumAd,       // int: the kind of team part, or -1 when skipped
};

}  // namespace ZurazUdez

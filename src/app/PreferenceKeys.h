// The preferences that more than one part of the app shell reads or writes.
#pragma once

#include <array>
#include <string_view>

namespace ZurazUdez::PreferenceKeys {

// A member name of ELanguages.
constexpr std::string_view kLanguage = "Language";
// 1 when the launcher logged in, 0 when it went on offline.
constexpr std::string_view kOnline = "Online";
// A float: local notifications are scheduled while it is above 0.
constexpr std::string_view kNotifications = "notifications";
// 1 from a registration until a user name is chosen.
constexpr std::string_view kShouldChangeUsername = "ShouldChangeUsername";
// The last link with which the game was opened.
constexpr std::string_view kDynamicLink = "DynamicLink";
// Rewarded ads watched to their end.
constexpr std::string_view kAdsWatched = "AdsWatched";
// Purchases made in the shop.
constexpr std::string_view kPurchases = "Purchases";
// The login calendar's count of days played.
constexpr std::string_view kTwoDays = "TwoDays";
// "true" once the player has gone to rate the game.
constexpr std::string_view kRateUs = "RateUs";
// The arcade series' next race, from 0.
constexpr std::string_view kArcadeCurrentRace = "Arcade_CurrentRace";
// The finished arcade series whose prize is due.
constexpr std::string_view kPreviousArcadeID = "PreviousArcadeID";
// 1 while the save holds progress whose upload the backend has not acknowledged.
constexpr std::string_view kSaveUnacknowledged = "SaveUnacknowledged";
// The UTC ticks at which the save last changed.
constexpr std::string_view kSaveChangedAt = "SaveChangedAt";

// The rewarded ads that are offered once a day: each is "true" once watched, until the login calendar's next day.
constexpr std::string_view kCoinAds = "CoinAds";
constexpr std::string_view kMysteryAd = "mysteryAd";
constexpr std::string_view kCoinAdPopup = "coinAdPopup";
constexpr std::string_view kCardPackAds = "CardPackAds";
constexpr std::string_view kStoreAdCoins = "StoreAdCoins";
constexpr std::string_view kChangeTeam = "changeTeam";
constexpr std::array kDailyAds{kCoinAds, kMysteryAd, kCoinAdPopup, kCardPackAds, kStoreAdCoins, kChangeTeam};

}  // namespace ZurazUdez::PreferenceKeys

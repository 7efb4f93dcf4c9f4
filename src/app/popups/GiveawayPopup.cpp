/*
 * Guards the payout of the giveaway with two marks in the preferences, one for the claim and one
 * for the payment.
 */
#include "app/popups/GiveawayPopup.h"

#include "app/PreferenceKeys.h"
#include "app/wallet/MarkedReward.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {
namespace {

const Registered<GiveawayPopup> registered;

constexpr std::string_view kClaimKey = "QuendraQRPromo";
// The mark that the prize is in the save.
constexpr std::string_view kPaidKey = "QuendraQRPromoPaid";
constexpr std::string_view kClaimed = "claimed";
constexpr int kPrizeCoins = 1000;

}  // namespace

void GiveawayPopup::Describe(Schema<GiveawayPopup>& schema) {
    schema.Required("root", &GiveawayPopup::root)
        .Required("errorWindow", &GiveawayPopup::errorWindow)
        .Field("suffix", &GiveawayPopup::suffix)
        .Method("TriggerGiveawayPopup", &GiveawayPopup::TriggerGiveawayPopup)
        .Method("ClaimGiveaway", &GiveawayPopup::ClaimGiveaway);
}

void GiveawayPopup::CheckDynamicLink() {
    if (IsGiveawayLink(Prefs().GetString(PreferenceKeys::kDynamicLink))) TriggerGiveawayPopup();
}

void GiveawayPopup::ClaimGiveaway() {
    // A claim made before the payment's own mark was kept counts as paid.
    const bool paid = !Prefs().HasKey(kPaidKey) || MarkedReward::IsPaid(kPaidKey, CurrencyType::Coins);
    // On a first claim kClaimKey does not hold "claimed", so the 1000 coins are paid whatever
    // `paid` says. Once it does, a confirmed payment opens the error window instead. A claim whose
    // payment mark exists but is not confirmed by IsPaid falls through and is paid again.
    if (Prefs().GetString(kClaimKey) == kClaimed && paid) return errorWindow->SetActive(true);
    Prefs().SetString(kClaimKey, kClaimed);
    MarkedReward::Pay(kPaidKey, {kPrizeCoins, CurrencyType::Coins}, "Giveaway");
    root->SetActive(false);
}

}  // namespace ZurazUdez

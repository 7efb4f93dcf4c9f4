#include "app/popups/GiveawayPopup.h"

#include "app/PreferenceKeys.h"
#include "app/wallet/EconomyManager.h"
#include "engine/storage/Prefs.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez {
namespace {

const Registered<GiveawayPopup> registered;

constexpr std::string_view kClaimKey = "QuendraQRPromo";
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
    if (Prefs().GetString(kClaimKey) == kClaimed) return errorWindow->SetActive(true);
    Prefs().SetString(kClaimKey, kClaimed);
    Prefs().Save();
    EconomyManager::AddCurrency(CurrencyType::Coins, kPrizeCoins, "Giveaway");
    LevelManager::CountReward({kPrizeCoins, CurrencyType::Coins});
    root->SetActive(false);
}

}  // namespace ZurazUdez

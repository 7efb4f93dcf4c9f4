/*
 * Pays prizes through one static call, and separately runs the popup that announces them. The
 * popup plays its clip whenever it is enabled, and once it has handed the rewards to the reveal
 * view it switches its own object off.
 */
#include "progression/championship/WSC_Prize.h"

#include "app/backend/ServerManager.h"
#include "app/wallet/EconomyManager.h"
#include "framework/audio/AudioManager.h"
#include "progression/hub/LevelManager.h"
#include "progression/rewards/UnlockingBehavior.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {

const Registered<WSC_Prize> registered;

void WSC_Prize::Describe(Schema<WSC_Prize>& schema) {
    schema.Required("playerRank", &WSC_Prize::playerRank).Required("festejo", &WSC_Prize::festejo);
}

void WSC_Prize::Pay(const std::vector<Reward>& rewards, std::string_view reason) {
    // Lives until the end of the function, so it spans the wallet and counter changes of every
    // reward in the list.
    const ServerManager::SavedTogether together;
    for (const Reward& reward : rewards) {
        EconomyManager::AddCurrency(reward.currency, reward.quantity, reason);
        LevelManager::CountReward(reward);
    }
}

void WSC_Prize::OnEnable() {
    AudioManager::Instance()->Play2DClip(festejo);
}

void WSC_Prize::SetupView(std::vector<Reward> rewards) {
    UpgradeManager::Instance()->SetOpenCardPackView().SetupView(EUnlockType::Currency, std::move(rewards));
    Object().SetActive(false);
}

}  // namespace ZurazUdez

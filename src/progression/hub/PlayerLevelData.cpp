/*
 * Derives level progress, upgrade completion and cup results from the saved fields on each call,
 * so there is no cached value to keep in step.
 */
#include "progression/hub/PlayerLevelData.h"

namespace ZurazUdez {

float PlayerLevelData::LevelProgress() const {
    const float earned = static_cast<float>(playerXP) - static_cast<float>(lastTier);
    // At level 2, with lastTier 200 and the next level at 400, 250 XP gives 50 / 200 = 0.25. The
    // divisor is at least 1, and XP beyond the next level stays at 1.
    return std::clamp(earned / static_cast<float>(std::max(XPNextLevel() - lastTier, 1)), 0.f, 1.f);
}

bool PlayerLevelData::EveryUpgradeDone() const {
    // They have no card, so nothing can upgrade them.
    const std::string defaultTires = TeamPart(MiniTires::Default).Name();
    const auto isComplete = [&](const std::vector<Unlockables>& owned, CardType kind) {
        // The size is compared first because all_of holds even for an empty list.
        return owned.size() >= TeamPart::All(kind).size() && std::ranges::all_of(owned, [&](const Unlockables& item) {
                   return item.IsFullyUpgraded() || item.name == defaultTires;
               });
    };
    return isComplete(unlockedKarts, CardType::Kart) && isComplete(unlockedCharacters, CardType::Character) &&
           isComplete(unlockedTires, CardType::Tires);
}

CupsPlayed* PlayerLevelData::FindCup(std::string_view cupID) {
    const auto found = std::ranges::find(cupsProgress, cupID, &CupsPlayed::cupID);
    return found == cupsProgress.end() ? nullptr : &*found;
}

int PlayerLevelData::CompletedCups() const {
    return static_cast<int>(std::ranges::count_if(cupsProgress, &CupsPlayed::IsCompleted));
}

}  // namespace ZurazUdez

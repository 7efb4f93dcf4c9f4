// What a race's XP will do to the level bar once the menu has added it.
#pragma once

#include <algorithm>
#include <array>

namespace ZurazUdez {

struct XpPreview {
    // `levelInfo` is the ticket's: level, XP, XP needed for the next level, XP at the last level-up.
    static XpPreview Of(const std::array<int, 4>& levelInfo, int gain) {
        const auto [level, xp, xpNext, lastTier] = levelInfo;
        const float span = std::max(static_cast<float>(xpNext) - static_cast<float>(lastTier), 1.f);
        const float earned = static_cast<float>(xp) - static_cast<float>(lastTier);
        const auto percent = [span](float points) { return std::clamp(points * 100 / span, 0.f, 100.f); };
        return {level, percent(earned), percent(earned + static_cast<float>(gain)),
                gain > 0 && int64_t{xp} + gain >= xpNext};
    }

    // From 0, before the race.
    int level = 0;
    // Percent.
    float initialFill = 0, targetFill = 0;
    bool levelsUp = false;
};

}  // namespace ZurazUdez

// The player's progression as the save keeps it: XP and level, what is owned, and how far the cups have come.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "collection/cards/TeamPart.h"
#include "engine/storage/nrbf/NullableString.h"
#include "modes/cups/CupsPlayed.h"
#include "progression/championship/WSC_PlayerEntry.h"
#include "progression/hub/Unlockables.h"

namespace ZurazUdez {

// The game uses neither of these two; they are carried so that a save that has some keeps them.
struct Sticker {
    Engine::NullableString id, name, packName, spritePath;
    bool owned = false;
};

struct AvatarItem {
    Engine::NullableString id, name, stylePack, category, resourcePath;
    bool owned = false;
    bool unlocked = false;
};

struct PlayerLevelData {
    static constexpr int kXPStep = 100;

    int playerXP = 0;
    // From 0; shown plus one.
    int playerLevel = 0;
    // The XP total at which the current level was reached.
    int lastTier = 0;

    std::vector<Unlockables> unlockedKarts = {{"Avatar Kart"}};
    std::vector<Unlockables> unlockedCharacters = {{"Avatar Character"}, {"Tulso Character"}};
    std::vector<Unlockables> unlockedTires = {{"Avatar Tires"}, {"Default Tires"}};
    WSC_PlayerEntry wSC_PlayerEntry;
    std::vector<CupsPlayed> cupsProgress = {{"CupA", true}};

    // Only carried through the save.
    int stickersORAvatars = 0;
    Engine::NullableString rewardType;
    bool hasCompletedFTUE = false;
    std::vector<Sticker> stickers;
    std::vector<AvatarItem> avatarItems;

    // The XP total at which the next level is reached.
    int XPNextLevel() const { return playerLevel == 0 ? kXPStep : lastTier + playerLevel * kXPStep; }

    // From 0 at the start of the level to 1 at its end.
    float LevelProgress() const;
    // Everything is owned, and all that can be upgraded is at its best.
    bool EveryUpgradeDone() const;

    // Nothing when the cup has no entry.
    CupsPlayed* FindCup(std::string_view cupID);
    int CompletedCups() const;

    std::vector<Unlockables>& OwnedOfKind(CardType kind) {
        return kind == CardType::Character ? unlockedCharacters
               : kind == CardType::Kart    ? unlockedKarts
                                           : unlockedTires;
    }

    // Nothing when it is not owned.
    const Unlockables* FindOwned(TeamPart part) const {
        const std::string name = part.Name();
        for (const auto* owned : {&unlockedCharacters, &unlockedKarts, &unlockedTires}) {
            if (const auto found = std::ranges::find(*owned, name, &Unlockables::name); found != owned->end())
                return &*found;
        }
        return nullptr;
    }

    int GoldBarrels() const {
        int sum = 0;
        for (const CupsPlayed& cup : cupsProgress) sum += cup.GoldBarrels();
        return sum;
    }
};

}  // namespace ZurazUdez

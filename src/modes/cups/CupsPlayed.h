// The player's best results in one cup of the campaign, as the save keeps them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct TracksStatus {
    static constexpr int kMaxGoldBarrels = 3;

    // Finished once with a bonus score above 0.
    bool played = false;
    int goldBarrels = 0;
    int bestScore = 0;

    // Barrels and score each keep their own best.
    void Record(int barrels, int bonusScore) {
        goldBarrels = std::max(goldBarrels, barrels);
        bestScore = std::max(bestScore, bonusScore);
        played = played || bonusScore != 0;
    }
};

struct CupsPlayed {
    static constexpr size_t kTrackCount = 4;

    Engine::NullableString cupID;
    bool unlocked = false;
    std::vector<TracksStatus> tracks = std::vector<TracksStatus>(kTrackCount);

    int GoldBarrels() const {
        int sum = 0;
        for (const TracksStatus& track : tracks) sum += track.goldBarrels;
        return sum;
    }

    bool IsCompleted() const {
        return std::ranges::all_of(tracks,
                                   [](const TracksStatus& track) { return track.played && track.goldBarrels > 0; });
    }
};

}  // namespace ZurazUdez

// The odds of each kind of item at each rank, and the roll that picks by them.
#pragma once

#include <span>

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "race/items/EPowerUps.h"

namespace ZurazUdez {

struct PowerupProbability {
    static void Describe(Schema<PowerupProbability>& schema);

    EPowerUps powerup{};
    // A share of 1.
    float probability = 0;
};

struct RankProbability {
    static void Describe(Schema<RankProbability>& schema);

    // Nothing when the row lacks that kind.
    std::optional<float> Of(EPowerUps powerup) const;

    // For the author.
    std::string rankId;
    std::vector<PowerupProbability> powerupProbabilities;
};

class PowerupProbabilityData {
public:
    static void Describe(Schema<PowerupProbabilityData>& schema);
    static const PowerupProbabilityData* Instance();

    // These have the leader's first, and are empty when the asset is missing.
    static std::span<const RankProbability> GetRankProbabilities();
    static std::vector<float> GetItemProbabilities(EPowerUps powerup);

private:
    std::vector<RankProbability> rankProbabilities;
};

// The position of the weight on which `draw` (0..1) falls, counting from the lightest; what the weights lack of 1 goes
// to the heaviest. Nothing when there are none.
std::optional<size_t> RollByWeight(std::span<const float> weights, float draw);

}  // namespace ZurazUdez

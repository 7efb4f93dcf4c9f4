/*
 * Reads the odds table from one shared asset and supports picking from it. GetItemProbabilities
 * cuts out one kind's odds across the ranks, while RollByWeight turns a list of weights and a
 * given draw into a position, with no random source of its own.
 */
#include "race/items/PowerupProbabilityData.h"

#include <numeric>

namespace ZurazUdez {

const Registered<PowerupProbabilityData> registered;

void PowerupProbability::Describe(Schema<PowerupProbability>& schema) {
    schema.Required("powerup", &PowerupProbability::powerup).Required("probability", &PowerupProbability::probability);
}

void RankProbability::Describe(Schema<RankProbability>& schema) {
    schema.Field("rankId", &RankProbability::rankId)
        .Required("powerupProbabilities", &RankProbability::powerupProbabilities);
}

std::optional<float> RankProbability::Of(EPowerUps powerup) const {
    // If a kind is listed twice in a row, the first entry counts.
    const auto found = std::ranges::find(powerupProbabilities, powerup, &PowerupProbability::powerup);
    return found == powerupProbabilities.end() ? std::nullopt : std::optional(found->probability);
}

void PowerupProbabilityData::Describe(Schema<PowerupProbabilityData>& schema) {
    schema.Required("rankProbabilities", &PowerupProbabilityData::rankProbabilities);
}

const PowerupProbabilityData* PowerupProbabilityData::Instance() {
    return Resources::Only<PowerupProbabilityData>("PhotonPrefabs/Powerups/Powerup Probability Data",
                                                   "No Powerup Probability Data found!.");
}

std::span<const RankProbability> PowerupProbabilityData::GetRankProbabilities() {
    const PowerupProbabilityData* data = Instance();
    return data ? data->rankProbabilities : std::span<const RankProbability>();
}

std::vector<float> PowerupProbabilityData::GetItemProbabilities(EPowerUps powerup) {
    std::vector<float> odds;
    // A rank without that kind adds 0 instead of being skipped, so that the index in the result
    // remains the rank.
    for (const RankProbability& rank : GetRankProbabilities()) odds.push_back(rank.Of(powerup).value_or(0));
    return odds;
}

// Weights {0.5, 0.2, 0.3} are walked in the order 1, 2, 0. For a draw of 0.4 the sums are 0.2,
// then 0.5, so position 2 is returned.
std::optional<size_t> RollByWeight(std::span<const float> weights, float draw) {
    if (weights.empty()) return std::nullopt;
    std::vector<size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted rather than weights, so the result fits the caller's list. Equal
    // weights keep their order.
    std::ranges::stable_sort(order, {}, [&](size_t position) { return weights[position]; });
    float sum = 0;
    for (const size_t position : order) {
        sum += weights[position];
        // The comparison is strict, so that a weight of 0 is not picked here even by a draw of 0.
        if (sum > draw) return position;
    }
    // Reached when the sum does not exceed the draw: {0.2, 0.3} with 0.9 gives position 1.
    return order.back();
}

}  // namespace ZurazUdez

/*
 * Works out a match's end and its ranking from the death time that a player carries as a property.
 * DeathTimeOf reads that property for the other two functions, and none of them keeps any state.
 */
#include "multiplayer/match/Standings.h"

#include "multiplayer/ZurazUdezMultiplayerConstants.h"

namespace ZurazUdez::MultiPlayer {
namespace {

// A peer chooses its own time of death; this is the most that a row can show.
constexpr double kLongestSurvival = 100 * 60 - 1;

}  // namespace

std::optional<double> DeathTimeOf(const Protocol::Player& player) {
    const auto time = player.properties.Get<double>(kDeathTimeKey);
    // A stored zero counts as still in, just as a missing value does.
    return time == 0.0 ? std::nullopt : time;
}

bool IsDecided(std::span<const Protocol::Player> players, bool anyoneHasLeft) {
    const auto out = std::ranges::count_if(players, [](const auto& player) { return DeathTimeOf(player).has_value(); });
    // Two players with one out leave 2 - 1 = 1, which decides it. One player with nobody out or
    // departed also leaves 1, but the second condition keeps the match going.
    return std::ssize(players) - out <= 1 && (out > 0 || anyoneHasLeft);
}

std::vector<RankResults> Standings(std::span<const Protocol::Player> players, double startTime, double lastDeparture) {
    std::vector<Protocol::Player> ranked(players.begin(), players.end());
    // Survivors sort as infinity and so come first. The sort is stable, so equal times keep the
    // order given.
    std::ranges::stable_sort(ranked, std::greater(), [](const Protocol::Player& player) {
        return DeathTimeOf(player).value_or(std::numeric_limits<double>::infinity());
    });
    double endTime = lastDeparture;
    for (const Protocol::Player& player : players) endTime = std::max(endTime, DeathTimeOf(player).value_or(0));

    std::vector<RankResults> results;
    for (const Protocol::Player& player : ranked) {
        // A death stamped before the start shows as 0 seconds, not as a negative time.
        const double survived = std::clamp(DeathTimeOf(player).value_or(endTime) - startTime, 0.0, kLongestSurvival);
        results.push_back({.place = static_cast<int>(results.size()) + 1,
                           .playerName = player.nickname,
                           .time = static_cast<float>(survived)});
    }
    return results;
}

}  // namespace ZurazUdez::MultiPlayer

/*
 * Turns a rank into a gem prize, the time of the week into a countdown, and the backend's JSON
 * into tracks, leaders and scores. The functions share no state, and the readers report an
 * unusable answer by an empty result instead of an error.
 */
#include "modes/arcade/ArcadeRules.h"

#include "app/backend/BackendAnswer.h"

namespace ZurazUdez::Arcade {

Reward PrizeFor(int rank) {
    constexpr int kWinnerGems = 25, kPodiumGems = 20, kOtherGems = 1;
    return {rank == 1 ? kWinnerGems : rank == 2 || rank == 3 ? kPodiumGems : kOtherGems, CurrencyType::Hard_Currency};
}

std::string TimeLeftText(DateTime now) {
    // Weekdays count from Sunday as 0: Monday gives (7 - 1) % 7 + 1 = 7, a whole week, and Sunday
    // gives 0 + 1 = 1.
    const std::chrono::days toMonday((7 - static_cast<int>(now.Weekday())) % 7 + 1);
    const std::chrono::hh_mm_ss left(now.Date() + toMonday - now);
    // These hours do not wrap at 24: Monday noon leaves 156 of them, shown as 6d 12h.
    const auto hours = left.hours().count();
    return fmt::format("{}d {:02}h {:02} m", hours / 24, hours % 24, left.minutes().count());
}

std::vector<ScheduledTrack> ReadTracks(const Json& answer) {
    if (!answer.is_array()) return {};
    std::vector<ScheduledTrack> tracks;
    for (const Json& entry : answer) {
        const auto track = ScheduledTrack::Read(JsonAt(entry, {"track"}), JsonAt(entry, {"variation"}));
        // Skipping a bad entry would shift the numbers of the races after it.
        if (!track) return {};
        tracks.push_back(*track);
    }
    return tracks;
}

std::vector<WSC_TopRank::Info> ReadLeaders(const Json& data) {
    if (!data.is_array()) return {};
    std::vector<WSC_TopRank::Info> leaders;
    for (const Json& row : data) {
        const Json& name = JsonAt(row, {"user_name"});
        const std::optional<int> points = JsonInt(JsonAt(row, {"points"}));
        if (!name.is_string() || !points) return {};
        leaders.push_back({JsonText(name), std::to_string(*points)});
    }
    return leaders;
}

std::optional<int> ReadScore(const Json& data, std::string_view member) {
    return data.is_array() && !data.empty() ? JsonInt(JsonAt(data.front(), {member})) : std::nullopt;
}

}  // namespace ZurazUdez::Arcade

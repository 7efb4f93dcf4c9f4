#include "server/backend/Week.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Strings.h"

namespace Server {
namespace {

constexpr std::chrono::sys_days kFirstMonday = std::chrono::year(1969) / 12 / 29;
constexpr int kVariationsPerTrack = 4;

// An arcade id must not begin with "all", which marks the request for a rank.
std::string_view PrefixOf(Competition competition) {
    return competition == Competition::Championship ? "wsc-" : "series-";
}

}  // namespace

Week Week::At(Engine::WallClock::TimePoint time) {
    return {static_cast<int>(std::chrono::floor<std::chrono::weeks>(time - kFirstMonday).count())};
}

std::optional<Week> Week::FromId(Competition competition, std::string_view id) {
    if (!id.starts_with(PrefixOf(competition))) return std::nullopt;
    const auto number = Engine::ParseNumber<int>(id.substr(PrefixOf(competition).size()));
    if (!number || *number < 0 || *number > Current().number) return std::nullopt;
    return Week{*number};
}

std::string Week::Id(Competition competition) const {
    return fmt::format("{}{}", PrefixOf(competition), number);
}

std::vector<Course> Week::DrawCourses(Competition competition, std::span<const std::string> tracks,
                                      size_t count) const {
    // The standard fixes this engine's numbers, but not what its shuffle and distributions make of them.
    std::seed_seq seed{number, static_cast<int>(competition)};
    std::mt19937 random(seed);
    std::vector<std::string> left(tracks.begin(), tracks.end());
    std::vector<Course> courses;
    while (courses.size() < count && !left.empty()) {
        const auto drawn = left.begin() + static_cast<ptrdiff_t>(random() % left.size());
        courses.push_back({*drawn, 1 + static_cast<int>(random() % kVariationsPerTrack)});
        left.erase(drawn);
    }
    return courses;
}

}  // namespace Server

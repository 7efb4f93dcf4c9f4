// The weeks of the championship and the arcade. They turn on Monday at 00:00 UTC, and their ids and tracks follow from
// their number, so there is nothing to administer or to store.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"

namespace Server {

enum class Competition { Championship, Arcade };

struct Course {
    std::string track;
    // From 1.
    int variation;
};

struct Week {
    static Week At(Engine::WallClock::TimePoint time);
    static Week Current() { return At(Engine::WallClock::Now()); }
    // Nothing unless it is the id of this week or of a past one.
    static std::optional<Week> FromId(Competition competition, std::string_view id);

    std::string Id(Competition competition) const;
    // `count` different tracks out of `tracks`, the same on every server and at every call.
    std::vector<Course> DrawCourses(Competition competition, std::span<const std::string> tracks, size_t count) const;

    bool operator==(const Week&) const = default;

    // 0 is the week of 1 January 1970.
    int number;
};

}  // namespace Server

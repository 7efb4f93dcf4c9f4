// The date, the weekly championship and the arcade series.
#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "server/backend/api/Route.h"
#include "server/backend/store/Scores.h"

namespace Server {
namespace {

using Engine::Json;
using enum Competition;

// Keys of the ChampionshipTracks answer, starting with Monday at index 0. The array's size is also
// the number of courses drawn for a week.
constexpr std::array kDayNames{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sundays"};
// The game needs four digits at least to show a time.
constexpr int kMinRaceMilliseconds = 1'000;
// An hour.
constexpr int kMaxRaceMilliseconds = 3'600'000;
constexpr int kMaxRacePoints = 100'000;

// Gives nothing for a field that is not a number or lies outside the range, whose ends both count:
// with a minimum of 1000, "999" is refused and "1000" accepted.
std::optional<int> NumberField(const Call& call, std::string_view name, int min, int max) {
    const auto number = Engine::ParseNumber<int>(call.request.Field(name));
    return number && *number >= min && *number <= max ? number : std::nullopt;
}

// The view may point into the leader, so it must be used while that leader still exists, as the
// loops below do.
std::string_view ShownName(const Scores::Leader& leader) {
    return leader.name.empty() ? std::string_view("User") : leader.name;
}

// Not an error, which the game would retry, and not rank 0, which would win a prize.
Response NoScore() {
    // The status is Ok and only "success" is 0, so Api::Run treats the route as having worked and
    // commits.
    return Failure(Status::Ok, "No score in that week");
}

Response NoSuchWeek() {
    return Failure(Status::NotFound, "No such week");
}

Response ServerDate(const Call&) {
    return Document({{"date", Engine::DateTime::UtcNow().ToIsoString() + "Z"}});
}

Response ChampionshipId(const Call&) {
    return Document({{"wsc_id", Week::Current().Id(Championship)}});
}

Response ChampionshipTracks(const Call& call) {
    const auto week = Week::FromId(Championship, call.argument);
    if (!week) return NoSuchWeek();
    // The courses are drawn from the week and the catalogue's tracks, not read from the database,
    // which is why this route needs no storage.
    const auto courses = week->DrawCourses(Championship, call.catalogue.tracks, kDayNames.size());
    Json answer;
    Json variations;
    // One course per day name, so courses[0] goes under "Monday". The variations follow in the
    // same order in a list of their own.
    for (size_t day = 0; day < courses.size(); ++day) {
        answer[kDayNames[day]] = courses[day].track;
        variations.push_back(courses[day].variation);
    }
    answer["variations"] = std::move(variations);
    return Document(answer);
}

Response SaveChampionshipTime(const Call& call) {
    const auto time = NumberField(call, "total_time", kMinRaceMilliseconds, kMaxRaceMilliseconds);
    if (!time) return Failure(Status::BadRequest, "No race takes that time");
    // The clock is read once, so that the week and the weekday cannot disagree when midnight
    // passes between them.
    const auto now = Engine::WallClock::Now();
    const Week week = Week::At(now);
    const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(now));
    const bool isWeekend = today == std::chrono::Saturday || today == std::chrono::Sunday;
    // A time counts only on a Saturday or Sunday and only for the week that is running; one that
    // arrives with last week's id gets Conflict and is not stored.
    if (!isWeekend || call.request.Field("wsc_id") != week.Id(Championship)) {
        return Failure(Status::Conflict, "That championship is not being raced");
    }
    // Only the two weekend days get this far, so whatever is not Saturday is Sunday.
    const auto day = today == std::chrono::Saturday ? Scores::WeekendDay::Saturday : Scores::WeekendDay::Sunday;
    Scores::AddChampionshipTime(call.database, call.player, week, day, *time);
    return Success();
}

Response ChampionshipRank(const Call& call) {
    const auto week = Week::FromId(Championship, call.request.Field("wsc_id"));
    // An id that names no week skips the query and is answered like a week without a score.
    const auto rank = week ? Scores::ChampionshipRank(call.database, call.player, *week) : std::nullopt;
    return rank ? Success({{"rank", *rank}}) : NoScore();
}

Response ChampionshipLeaderboard(const Call& call) {
    Json rows = Json::array();
    // An id that names no week gives an empty list and still counts as a success.
    if (const auto week = Week::FromId(Championship, call.request.Field("wsc_id"))) {
        for (const Scores::Leader& leader : Scores::ChampionshipLeaders(call.database, *week)) {
            // The size before the push is 0 for the first leader, who so gets rank 1. Ranks follow
            // the order of the leaders alone, so equal times still get different ranks.
            rows.push_back({{"rank", rows.size() + 1}, {"user_name", ShownName(leader)}, {"total_time", leader.score}});
        }
    }
    return Success(std::move(rows));
}

Response ArcadeId(const Call&) {
    return Document({{"arcade_id", Week::Current().Id(Arcade)}});
}

Response ArcadeTracks(const Call& call) {
    const auto week = Week::FromId(Arcade, call.argument);
    if (!week) return NoSuchWeek();
    // Starts as null and becomes an array with the first push_back.
    Json answer;
    for (const Course& course : week->DrawCourses(Arcade, call.catalogue.tracks, call.catalogue.arcadeRaces)) {
        answer.push_back({{"track", course.track}, {"variation", course.variation}});
    }
    return Document(answer);
}

Response SaveArcadePoints(const Call& call) {
    // Unlike a race time, 0 is a valid result here, and there is no weekend check: points count on
    // any day of the running week.
    const auto points = NumberField(call, "points", 0, kMaxRacePoints);
    if (!points) return Failure(Status::BadRequest, "No race gives those points");
    const Week week = Week::Current();
    if (call.request.Field("arcade_id") != week.Id(Arcade)) {
        return Failure(Status::Conflict, "That series is not being raced");
    }
    Scores::AddArcadePoints(call.database, call.player, week, *points);
    return Success();
}

Response ArcadePoints(const Call& call) {
    const auto week = Week::FromId(Arcade, call.argument);
    const auto points = week ? Scores::ArcadePoints(call.database, call.player, *week) : std::nullopt;
    // The answer is a list holding one object, so 120 points travel as an array whose only entry
    // has "points" set to 120.
    return points ? Success(Json::array({{{"points", *points}}})) : NoScore();
}

Response ArcadeRank(const Call& call) {
    const auto week = Week::FromId(Arcade, call.argument);
    const auto rank = week ? Scores::ArcadeRank(call.database, call.player, *week) : std::nullopt;
    if (!rank) return NoScore();
    // The week is known to be set here, because without one there is no rank. Dereferencing the
    // points relies on a ranked player having some; both queries run in the one transaction that
    // Api::Run opened.
    const auto points = Scores::ArcadePoints(call.database, call.player, *week);
    return Success(Json::array({{{"rank", *rank}, {"points", *points}}}));
}

Response ArcadeLeaderboard(const Call& call) {
    Json rows = Json::array();
    if (const auto week = Week::FromId(Arcade, call.request.Field("arcade_id"))) {
        for (const Scores::Leader& leader : Scores::ArcadeLeaders(call.database, *week)) {
            // The rows carry no rank, so their order is all that tells the places.
            rows.push_back({{"user_name", ShownName(leader)}, {"points", leader.score}});
        }
    }
    return Success(std::move(rows));
}

// The "all*" route has to stand before the plain "*" one, which would fit its paths too:
// "api/get-arcade-score/all5" reaches ArcadeRank with "5", while "api/get-arcade-score/5" reaches
// ArcadePoints with "5". Some Post routes only read: they are posted because their week id comes
// as a field.
constexpr Route kRoutes[]{
    {Method::Get, "api/cms/server-date", Caller::Anyone, Storage::None, ServerDate},
    {Method::Get, "current-wsc-id", Caller::Anyone, Storage::None, ChampionshipId},
    {Method::Get, "get-tracks/*", Caller::Anyone, Storage::None, ChampionshipTracks},
    {Method::Post, "api/save-wsc-data", Caller::LoggedIn, Storage::Writes, SaveChampionshipTime},
    {Method::Post, "api/get-wsc-data", Caller::LoggedIn, Storage::Reads, ChampionshipRank},
    {Method::Post, "api/get-wsc-leaderboard", Caller::LoggedIn, Storage::Reads, ChampionshipLeaderboard},
    {Method::Get, "current-arcade-id", Caller::Anyone, Storage::None, ArcadeId},
    {Method::Get, "get-arcade/*", Caller::Anyone, Storage::None, ArcadeTracks},
    {Method::Post, "api/save-arcade-data", Caller::LoggedIn, Storage::Writes, SaveArcadePoints},
    {Method::Get, "api/get-arcade-score/all*", Caller::LoggedIn, Storage::Reads, ArcadeRank},
    {Method::Get, "api/get-arcade-score/*", Caller::LoggedIn, Storage::Reads, ArcadePoints},
    {Method::Post, "api/get-arcade-leaderboard", Caller::LoggedIn, Storage::Reads, ArcadeLeaderboard},
};

}  // namespace

std::span<const Route> WeeklyRoutes() {
    return kRoutes;
}

}  // namespace Server

/*
 * Keeps one row per player and week for each of two rankings, and computes places when asked
 * instead of storing them. The Add functions insert the week's first result and merge later ones
 * in the same statement. Rank and leader queries use the same order, down to the player number as
 * the last tie-breaker, so that the two agree; a change to one needs the same change in the other
 * and in the index.
 */
#include "server/backend/store/Scores.h"

#include <limits>

#include "server/backend/store/Moment.h"

namespace Server::Scores {
namespace {

constexpr int kLeaderCount = 10;
// The game reads the total as a 32-bit number.
constexpr int kMaxTotalPoints = std::numeric_limits<int32_t>::max();

std::optional<int64_t> NumberOf(const Rows& row) {
    // Nothing when the player has no row for that week, which differs from a stored 0.
    return row ? std::optional(row.Int(0)) : std::nullopt;
}

std::vector<Leader> LeadersOf(Rows rows) {
    std::vector<Leader> leaders;
    // The name is copied because its view ends with the next step. A player without a name is
    // listed with an empty one.
    for (; rows; rows.Next()) leaders.push_back({std::string(rows.Text(0)), rows.Int(1)});
    return leaders;
}

}  // namespace

void AddChampionshipTime(Database& database, const Player& player, Week week, WeekendDay day, int milliseconds) {
    // A first day of 90000 ms is stored with one day missed; the other day at 85000 ms makes it
    // 175000 ms with none missed. A day that is already in the bits fails the WHERE, so a repeat
    // changes nothing. SQLite binds & tighter than =, unlike C++.
    database.Query(R"(
        INSERT INTO championship (player, week, days, days_missed, milliseconds, reached) VALUES (?, ?, ?, 1, ?, ?)
        ON CONFLICT DO UPDATE SET days = days | excluded.days, days_missed = 0,
                                  milliseconds = milliseconds + excluded.milliseconds, reached = excluded.reached
        WHERE days & excluded.days = 0)",
                   player.row, week.number, static_cast<int>(day), milliseconds, Moment());
}

// Three plain ranges of the index are counted many times faster than one comparison of whole rows.
std::optional<int64_t> ChampionshipRank(Database& database, const Player& player, Week week) {
    // Adds those with fewer days missed, those level on days but faster, and those level on both
    // who were no later. The last count includes the player, so places start at 1: 4 ahead on
    // days, 2 on time and 1 on the tie give 4 + 2 + 2 = 8.
    return NumberOf(database.Query(R"(
        SELECT (SELECT count(*) FROM championship WHERE week = own.week AND days_missed < own.days_missed) +
               (SELECT count(*) FROM championship
                WHERE week = own.week AND days_missed = own.days_missed AND milliseconds < own.milliseconds) +
               (SELECT count(*) FROM championship
                WHERE week = own.week AND days_missed = own.days_missed AND milliseconds = own.milliseconds
                      AND (reached, player) <= (own.reached, own.player))
        FROM championship AS own WHERE player = ? AND week = ?)",
                                   player.row, week.number));
}

std::vector<Leader> ChampionshipLeaders(Database& database, Week week) {
    // Days missed sort before time, so whoever raced both days stands ahead of a faster total from
    // one day.
    return LeadersOf(database.Query(R"(
        SELECT name, milliseconds FROM championship JOIN players USING (player)
        WHERE week = ? ORDER BY days_missed, milliseconds, reached, championship.player LIMIT ?)",
                                    week.number, kLeaderCount));
}

void AddArcadePoints(Database& database, const Player& player, Week week, int points) {
    // SQLite adds in 64 bits, so the sum is capped before it can overflow: 2147483000 + 1000
    // becomes 2147483647. A later result of 0 points leaves the row alone, so that it does not
    // cost the player the earlier `reached` in a tie.
    database.Query(R"(
        INSERT INTO arcade (player, week, points, reached) VALUES (?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET points = min(points + excluded.points, ?), reached = excluded.reached
        WHERE excluded.points > 0)",
                   player.row, week.number, points, Moment(), kMaxTotalPoints);
}

std::optional<int64_t> ArcadePoints(Database& database, const Player& player, Week week) {
    return NumberOf(database.Query("SELECT points FROM arcade WHERE player = ? AND week = ?", player.row, week.number));
}

std::optional<int64_t> ArcadeRank(Database& database, const Player& player, Week week) {
    // As in the championship, the second count includes the player: with two ahead on points and
    // nobody earlier on the same total, the place is 2 + 1 = 3.
    return NumberOf(database.Query(R"(
        SELECT (SELECT count(*) FROM arcade WHERE week = own.week AND points > own.points) +
               (SELECT count(*) FROM arcade
                WHERE week = own.week AND points = own.points AND (reached, player) <= (own.reached, own.player))
        FROM arcade AS own WHERE player = ? AND week = ?)",
                                   player.row, week.number));
}

std::vector<Leader> ArcadeLeaders(Database& database, Week week) {
    return LeadersOf(database.Query(R"(
        SELECT name, points FROM arcade JOIN players USING (player)
        WHERE week = ? ORDER BY points DESC, reached, arcade.player LIMIT ?)",
                                    week.number, kLeaderCount));
}

}  // namespace Server::Scores

/*
 * Checks the weekly championship and the arcade series: their ids, tracks, results and
 * leaderboards. The tests move the shared wall clock, as it decides which week is current and
 * whether a result is still taken. Times go in by SendTime and points by SendPoints, which answer
 * the HTTP status, and come out again through the requests for ranks and boards. A result must
 * carry the id of its own week, so the tests fetch that before they move the clock on.
 */
#include "server/backend/BackendFixture.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Engine::Json;
using std::chrono::days;
namespace WallClock = Engine::WallClock;

class BackendWeekly : public BackendFixture {
protected:
    std::string Championship() { return guest.Get("current-wsc-id").Json()["wsc_id"]; }
    std::string Series() { return guest.Get("current-arcade-id").Json()["arcade_id"]; }

    // The number travels as text, which lets the tests send what is no number at all. 409 means
    // the wrong day or week, 400 a bad number.
    static int SendTime(const Device& player, const std::string& id, const std::string& time) {
        return player.Post("api/save-wsc-data", {{"wsc_id", id}, {"total_time", time}}).status;
    }
    static int SendPoints(const Device& player, const std::string& id, const std::string& points) {
        return player.Post("api/save-arcade-data", {{"arcade_id", id}, {"points", points}}).status;
    }
};

TEST_F(BackendWeekly, WeeksTurnOnMondayAndPastOnesStayReadable) {
    const std::string championship = Championship();
    const std::string series = Series();
    const Json tracks = guest.Get("get-tracks/" + championship).Json();
    const Json races = guest.Get("get-arcade/" + series).Json();
    std::set<std::string> names;
    // A missing key throws in at, so the spelling of each day, with Sundays as the last, is part
    // of the form that is checked.
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sundays"}) {
        names.insert(tracks.at(day).get<std::string>());
    }
    EXPECT_EQ(names.size(), 7u);
    EXPECT_THAT(tracks["variations"].get<std::vector<int>>(),
                testing::AllOf(testing::SizeIs(7), testing::Each(testing::AnyOf(1, 2, 3, 4))));
    EXPECT_TRUE(races.at(4).at("track").is_string() && races.at(4).at("variation").is_number_integer());

    // The clock starts on Monday 2027-01-04 at midnight. Seven days less a millisecond is the last
    // moment of Sunday, which the server cuts to whole seconds, and the week must not have turned
    // yet.
    WallClock::Advance(days(7) - 1ms);
    EXPECT_EQ(guest.Get("api/cms/server-date").Json()["date"], "2027-01-10T23:59:59Z");
    EXPECT_EQ(Championship(), championship);
    WallClock::Advance(1ms);
    const std::string next = Championship();
    EXPECT_NE(Series(), series);
    EXPECT_NE(guest.Get("get-tracks/" + next).Json(), tracks);
    EXPECT_EQ(guest.Get("get-tracks/" + championship).Json(), tracks);
    EXPECT_EQ(guest.Get("get-arcade/" + series).Json(), races);

    // Back in the first week, the id of the second is one of the future, and its tracks must not
    // be readable ahead of time.
    WallClock::Set(kMonday);
    EXPECT_EQ(guest.Get("get-tracks/" + next).status, 404);
    EXPECT_EQ(guest.Get("get-arcade/" + championship).status, 404);
}

TEST_F(BackendWeekly, TheFirstTimeOfEachWeekendDayCountsAndTwoDaysRankAheadOfOne) {
    const std::string id = Championship();
    const std::vector players{guest.LoggedIn(), guest.LoggedIn(), guest.LoggedIn()};
    players[0].Rename("steady");
    players[1].Rename("quick");
    // It is still Monday, and times count at the weekend only. This one must leave no trace in the
    // total below.
    EXPECT_EQ(SendTime(players[0], id, "90000"), 409);

    WallClock::Advance(days(5));
    SendTime(players[0], id, "100000");
    SendTime(players[1], id, "60000");
    // A second time on the same day is answered with 200 but does not count, though it is better:
    // the total of steady stays 100000 + 83457 = 183457.
    EXPECT_EQ(SendTime(players[0], id, "50000"), 200);
    WallClock::Advance(days(1));
    // This equals the time that quick sent a day before; the board below puts the earlier one
    // first.
    SendTime(players[2], id, "60000");
    SendTime(players[0], id, "83457");
    EXPECT_EQ(SendTime(players[0], id, "50000"), 200);

    // Six days after Sunday is the Saturday of the next week. Times are taken on that day, so the
    // 409 can only come from the id of the past week.
    WallClock::Advance(days(6));
    EXPECT_EQ(SendTime(players[1], id, "60000"), 409);
    EXPECT_EQ(players[0].Post("api/get-wsc-leaderboard", {{"wsc_id", id}}).Data(), Json::parse(R"([
        {"rank": 1, "user_name": "steady", "total_time": 183457},
        {"rank": 2, "user_name": "quick", "total_time": 60000},
        {"rank": 3, "user_name": "User", "total_time": 60000}])"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(players[i].Post("api/get-wsc-data", {{"wsc_id", id}}).Data()["rank"], i + 1);
}

TEST_F(BackendWeekly, ArcadePointsAddUpAndTheBestTenAreListed) {
    const std::string id = Series();
    std::vector<Device> players;
    for (int i = 0; i < 12; ++i) SendPoints(players.emplace_back(guest.LoggedIn()), id, std::to_string(10 * i));
    // Player 1 reaches 10 + 100 = 110 points a second after player 11 did, so that the tie has a
    // clear order: 11 first, then 1.
    WallClock::Advance(1s);
    SendPoints(players[1], id, "100");
    EXPECT_EQ(players[1].Get("api/get-arcade-score/" + id).Data().dump(), R"([{"points":110}])");

    WallClock::Advance(days(7));
    EXPECT_EQ(SendPoints(players[0], id, "500"), 409);
    // Ranks go on beyond the ten of the board, and a player with 0 points has one too. That it is
    // still 0 shows that the late 500 were not added.
    for (const auto& [player, rank, points] : {std::array{11, 1, 110}, {1, 2, 110}, {10, 3, 100}, {0, 12, 0}}) {
        EXPECT_EQ(players[player].Get("api/get-arcade-score/all" + id).Data().at(0),
                  Json({{"rank", rank}, {"points", points}}));
    }
    const Json leaders = players[0].Post("/api/get-arcade-leaderboard", {{"arcade_id", id}}).Data();
    ASSERT_EQ(leaders.size(), 10u);
    EXPECT_EQ(leaders[0]["points"], 110);
    // The ten are 110 twice, then 100, 90 and so on down to 30; the players with 20 and 0 are left
    // out.
    EXPECT_EQ(leaders[9]["points"], 30);
}

TEST_F(BackendWeekly, InsaneScoresAreRefusedAndNoScoreIsNoRank) {
    // On a Saturday times are taken, so a refusal below is due to the number and not to the day.
    WallClock::Advance(days(5));
    const Device player = guest.LoggedIn();
    // 2000000000 still fits into a signed 32-bit integer and is refused for its size alone, while
    // the last one exceeds even 64 bits.
    for (const char* number : {"", "-5", "1e4", "5000.5", "5000x", "NaN", "2000000000", "99999999999999999999"}) {
        EXPECT_EQ(SendTime(player, Championship(), number), 400) << number;
        EXPECT_EQ(SendPoints(player, Series(), number), 400) << number;
    }
    // Zero is no time, though it is a valid number of points.
    EXPECT_EQ(SendTime(player, Championship(), "0"), 400);

    // Each id is also sent to the requests of the other kind, where it must count as unknown.
    for (const std::string& id : {Championship(), Series(), std::string(), std::string("unknown")}) {
        for (const Reply& rank :
             {player.Post("api/get-wsc-data", {{"wsc_id", id}}), player.Get("api/get-arcade-score/" + id),
              player.Get("api/get-arcade-score/all" + id)}) {
            // Having no rank is no HTTP error: the status is 200 and only the success flag is 0.
            // An empty board even counts as a success.
            EXPECT_EQ(std::pair(rank.status, rank.Success()), std::pair(200, 0)) << id;
        }
        for (const Reply& board : {player.Post("api/get-wsc-leaderboard", {{"wsc_id", id}}),
                                   player.Post("/api/get-arcade-leaderboard", {{"arcade_id", id}})}) {
            EXPECT_EQ(std::pair(board.Success(), board.Data()), std::pair(1, Json::array())) << id;
        }
    }
}

}  // namespace
}  // namespace Server

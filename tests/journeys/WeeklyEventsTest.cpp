// Weeks of the championship and the arcade, played by taps against the real backend and other players. The game
// reaches the backend through a relay, with which a test spoils single answers.
#include <gmock/gmock.h>

#include "app/save/DataManager.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "progression/championship/ChampionshipRules.h"
#include "race/flow/RaceStats.h"
#include "server/backend/BackendFixture.h"
#include "support/RaceSettlement.h"
#include "support/StubServer.h"

namespace ZurazUdez::Drive {
namespace {

class WeeklyEvents : public Server::BackendFixture {
protected:
    WeeklyEvents() {
        DriverOptions options;
        options.game.backendUrl = relay.Url();
        options.date = "2027-01-04T10:00:00Z";
        options.save = ProjectFolder() / "tests/fixtures/veteran.pimbo";
        driver.emplace(options);
        driver->ReachHome();
    }

    // Script commands.
    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) Script(*driver).Execute(line);
    }

    // The requests that reached the relay for this path, since the test began.
    int Requests(std::string_view path) {
        const std::lock_guard lock(mutex);
        return static_cast<int>(
            std::ranges::count_if(requested, [&](const std::string& p) { return Contains(p, path); }));
    }

    // Until it is called again, requests for this path get that answer.
    void Spoil(std::string path = {}, int status = 500, std::string_view body = "") {
        const std::lock_guard lock(mutex);
        spoiltPath = std::move(path);
        spoiltAnswer = StubServer::Answer(status, body);
    }

    // The times of the week's table on the backend, fastest first.
    std::vector<int64_t> TimesOnTheBackend(const std::string& week) {
        std::vector<int64_t> times;
        for (const Engine::Json& row : Rival("watcher").Post("api/get-wsc-leaderboard", {{"wsc_id", week}}).Data()) {
            times.push_back(row.at("total_time").get<int64_t>());
        }
        return times;
    }

    Server::Device Rival(const std::string& name) {
        const Server::Device rival = guest.LoggedIn();
        rival.Rename(name);
        return rival;
    }

    // Drives the race that was just started, up to its results.
    void Finish() {
        Do({"until no scene \"Main Menu\"", "autopilot on", "until control Continue 400", "autopilot off"});
        const RaceStats& race = *TrackData::Find()->raceStats;
        last = {race.place, race.bonusScore, race.time};
    }

    void BackToTheMenu() {
        Do({"press Continue", "until scene \"Main Menu\"", "wait 1"});
        if (driver->CanReach("CollectLevel")) Do({"press CollectLevel", "press CollectReward"});
        driver->ReachHome();
    }

    void OpenChampionshipOn(std::string_view day) {
        Do({fmt::format("clock {}", day), "key Escape press", "press OpenChampionship", "wait 2"});
    }

    // On the next Saturday, with the ticket.
    void EnterTheWeekend() {
        driver->ReachHome();
        Do({"press OpenChampionship", "wait 2"});
        OpenChampionshipOn("Saturday");
        Entry().ticket.acquired = true;
        DataManager::SaveLocal();
        // Where the day's reward is claimed.
        Do({"restart"});
        driver->ReachHome();
        Do({"press OpenChampionship", "wait 2"});
    }

    // The race that was just started, driven to its finish.
    const RaceStats& DriveTheRace() {
        Do({"until control PauseButton 60"});
        return DriveToTheFinish(*driver);
    }

    void Race(std::string_view button) {
        driver->Press(button);
        Finish();
        BackToTheMenu();
    }

    static SaveGame& Save() { return DataManager::LocalData(); }
    static WSC_PlayerEntry& Entry() { return *Save().wSC_PlayerEntry; }
    static const WSC_Requirements& Saturday() {
        return Entry().requirements.at(Championship::IndexOf(DayOfWeek::Saturday));
    }
    static double SavedTime(float seconds) { return Championship::Milliseconds(seconds) / 1000.0; }
    static std::string RacedDays() {
        std::string days;
        for (const WSC_Requirements& day : Entry().requirements) days += day.raced ? 'x' : '-';
        return days;
    }

    struct {
        int place = 0, points = 0;
        float seconds = 0;
    } last;

private:
    std::string Forward(const std::string& raw) {
        const std::vector<std::string_view> firstLine = Split(raw, ' ');
        // A client that gave up before sending its request gets nothing back.
        if (firstLine.size() < 2) return StubServer::Answer(400, "");
        const std::lock_guard lock(mutex);
        requested.emplace_back(firstLine.at(1));
        if (!spoiltPath.empty() && Contains(firstLine.at(1), spoiltPath)) return spoiltAnswer;

        httplib::Request request;
        request.method = firstLine.at(0);
        request.path = firstLine.at(1);
        const size_t headEnd = raw.find("\r\n\r\n");
        request.body = raw.substr(headEnd + 4);
        for (const std::string_view line : Split(std::string_view(raw).substr(0, headEnd), '\n')) {
            for (const std::string name : {"Authorization", "Content-Type"}) {
                if (line.starts_with(name)) request.set_header(name, std::string(Trim(line.substr(name.size() + 1))));
            }
        }
        const Server::Reply reply = guest.Client().send(request);
        return StubServer::Answer(reply.status, reply.body);
    }

    std::mutex mutex;
    std::string spoiltPath, spoiltAnswer;
    std::vector<std::string> requested;
    StubServer relay{[this](const std::string& raw) { return Forward(raw); }};

protected:
    std::optional<Driver> driver;
};

TEST_F(WeeklyEvents, AWholeChampionshipWeekIsPaidOnce) {
    Do({"press OpenChampionship"});
    Race("RaceWeekday");
    EXPECT_EQ(RacedDays(), "x------");
    EXPECT_FALSE(driver->CanReach("RaceWeekday"));
    const std::string week = Entry().ticket.tournamentID;

    OpenChampionshipOn("Wednesday");
    EXPECT_FALSE(driver->CanReach("RaceWeekday"));
    EXPECT_FALSE(driver->CanReach("Day 3/BuyDay"));
    const int coinsBeforeBuying = Save().coins;
    driver->Press("Day 2/BuyDay");
    EXPECT_EQ(Save().coins, coinsBeforeBuying - 100);
    Race("RaceWeekday");

    // Thursday's race ends on Friday.
    OpenChampionshipOn("Thursday");
    Do({"press RaceWeekday", "clock Friday"});
    Finish();
    BackToTheMenu();
    EXPECT_EQ(RacedDays(), "xxxx---");
    EXPECT_FALSE(Entry().ticket.acquired);
    Race("RaceWeekday");
    EXPECT_TRUE(Entry().ticket.acquired);
    EXPECT_TRUE(driver->Shows("got your ticket"));

    // One rival is faster than the player, and the slowest falls off the table.
    std::vector<Server::Device> rivals;
    for (int i = 0; i < 10; ++i) rivals.push_back(Rival(fmt::format("rival{}", i)));
    long total = 0;
    for (const char* day : {"Saturday", "Sunday"}) {
        OpenChampionshipOn(day);
        for (size_t i = 0; i < rivals.size(); ++i) {
            rivals[i].Post("api/save-wsc-data",
                           {{"wsc_id", week}, {"total_time", std::to_string(i == 0 ? 60'000 : 400'000 + i)}});
        }
        Race("RaceWeekend");
        total += std::lrint(last.seconds * 1000.0);
        EXPECT_FALSE(driver->CanReach("RaceWeekend"));
    }
    EXPECT_TRUE(driver->Shows(Championship::TimeText(total / 1000.0)));
    Do({"press ShowTopTen", "until text rival0", "expect text 02:00:000", "expect no text rival9"});
    EXPECT_EQ(Driver::FindByPath("Row 2/Score").RequireComponent<Text>().GetText(),
              fmt::format("{:02}:{:02}:{:03}", total / 60'000, total / 1000 % 60, total % 1000));
    Do({"key Escape press"});

    // On Monday only the rank request fails, in either way.
    const int coins = Save().coins, gems = Save().gems;
    Do({"clock Monday"});
    for (const auto& [status, body] : {std::pair{500, ""}, {200, R"({"success": 1, "data": {}})"}, {200, "<html>"}}) {
        Spoil("get-wsc-data", status, body);
        Do({"key Escape press", "press OpenChampionship", "until text \"arrived yet\" 30"});
        EXPECT_FALSE(driver->CanReach("RaceWeekday"));
    }
    OpenChampionshipOn("Tuesday");
    EXPECT_FALSE(driver->CanReach("Day 1/BuyDay"));
    EXPECT_EQ(Entry().ticket.tournamentID, week);

    Spoil();
    Do({"key Escape press", "press OpenChampionship", "until text \"#2\"", "press CollectPrize", "press CollectReward",
        "wait 1", "press CollectReward", "until control \"Day 1/BuyDay\"", "key Escape press", "press OpenChampionship",
        "wait 2", "expect no control CollectPrize"});
    EXPECT_EQ(DataManager::LoadData().coins, coins + 540);
    EXPECT_EQ(Save().gems, gems + 9);
    EXPECT_EQ(RacedDays(), "-------");
}

class WeeklyEventsSweep : public WeeklyEvents, public testing::WithParamInterface<int> {};

// Each test takes every kSweepShares-th moment, so that each stays short.
constexpr int kSweepShares = 10;

// A new week each time, so that its Monday can be raced again.
TEST_P(WeeklyEventsSweep, AWeekdayRaceIsHeldOnceByAGameClosedAtAnyMomentFromItsFinishToTheMenu) {
    bool menuReached = false;
    const float firstQuit = kQuitStep * GetParam();
    for (float quitAfter = firstQuit; !menuReached; quitAfter += kQuitStep * kSweepShares) {
        SCOPED_TRACE(fmt::format("closed {} s after the finish", quitAfter));
        ASSERT_LT(quitAfter, kNoRestAfter) << "the menu never came to rest";
        // Where the day's reward is claimed first.
        if (quitAfter > firstQuit) {
            Do({"clock Monday", "restart"});
            driver->ReachHome();
        }
        Do({"press OpenChampionship", "wait 2"});
        Expected expected;
        expected.Take();
        driver->Press("RaceWeekday");
        const RaceStats& race = DriveToTheFinish(*driver);
        expected.AddRace(*TrackData::Find(), race);
        menuReached = !PlayOnAndQuit(*driver, quitAfter);
        expected.Check(DataManager::LoadData());
        driver->ReachHome();
        expected.Check(Save());
        EXPECT_EQ(RacedDays(), "x------");
        EXPECT_FALSE(driver->CanReach("RaceWeekday"));
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, WeeklyEventsSweep, testing::Range(0, kSweepShares));

class WeeklyEventsWeekendSweep : public WeeklyEvents, public testing::WithParamInterface<int> {};

constexpr int kWeekendSweepShares = 3;

// A new week each time; the rank of the week before is refused, so that no prize stands in the way.
TEST_P(WeeklyEventsWeekendSweep, AWeekendRaceIsHeldOnceByAGameClosedAtAnyMomentFromItsFinishToTheMenu) {
    Spoil("get-wsc-data", 200, R"({"success": 0, "message": "No score"})");
    bool menuReached = false;
    for (float quitAfter = kQuitStep * GetParam(); !menuReached; quitAfter += kQuitStep * kWeekendSweepShares) {
        SCOPED_TRACE(fmt::format("closed {} s after the finish", quitAfter));
        ASSERT_LT(quitAfter, kNoRestAfter) << "the menu never came to rest";
        EnterTheWeekend();
        Expected expected;
        expected.Take();
        const int posts = Requests("save-wsc-data");
        driver->Press("RaceWeekend");
        const RaceStats& race = DriveToTheFinish(*driver);
        expected.AddRace(*TrackData::Find(), race);
        const std::string shown = Championship::TimeText(race.time);
        const long milliseconds = Championship::Milliseconds(race.time);
        menuReached = !PlayOnAndQuit(*driver, quitAfter);
        expected.Check(DataManager::LoadData());
        driver->ReachHome();
        Do({"press OpenChampionship", fmt::format("until text {}", shown), "wait 1"});
        expected.Check(Save());
        EXPECT_EQ(RacedDays(), "-----x-");
        // A game closed while the time was on its way sends it again, and the backend keeps the first.
        const int sent = Requests("save-wsc-data") - posts;
        EXPECT_GE(sent, 1);
        EXPECT_LE(sent, 2);
        EXPECT_THAT(TimesOnTheBackend(Entry().ticket.tournamentID), testing::ElementsAre(milliseconds));
        EXPECT_FALSE(driver->CanReach("RaceWeekend"));
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        Do({"key Escape press"});
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, WeeklyEventsWeekendSweep, testing::Range(0, kWeekendSweepShares));

TEST_F(WeeklyEvents, EachMissedDayIsChargedThePriceItShowsAfterAnEarlierOneIsBought) {
    Do({"clock Wednesday", "press OpenChampionship", "wait 2"});
    const auto price = [](std::string_view tile) {
        return Driver::FindByPath(fmt::format("{}/BuyDay", tile)).GetComponentInChildren<Text>()->GetText();
    };
    EXPECT_EQ(price("Day 1"), "100");
    EXPECT_EQ(price("Day 2"), "150");
    int coins = Save().coins;
    driver->Press("Day 1/BuyDay");
    EXPECT_EQ(Save().coins, coins - 100);
    EXPECT_EQ(price("Day 2"), "100");
    coins = Save().coins;
    driver->Press("Day 2/BuyDay");
    EXPECT_EQ(Save().coins, coins - 100);
    EXPECT_EQ(RacedDays(), "xx-----");
}

TEST_F(WeeklyEvents, AWeekendRaceThatWasLeftOrNotPostedCanBeDrivenAgain) {
    Do({"press OpenChampionship", "wait 2"});
    OpenChampionshipOn("Saturday");
    Do({"expect text \"Come back\"", "expect no control RaceWeekend"});
    Entry().ticket.acquired = true;
    DataManager::SaveLocal();
    Do({"key Escape press", "press OpenChampionship", "press RaceWeekend", "until text \"Lap 1 of 3\"", "wait 6",
        "key Escape press", "press Quit", "home"});

    Spoil("save-wsc-data");
    driver->Press("RaceWeekend");
    Finish();
    Do({"press Continue", "until text \"try again\"", "press Okay", "home", "until control RaceWeekend"});
    // The time is kept, to be sent with a later fetch of the week.
    EXPECT_EQ(RacedDays(), "-----x-");

    // With no rank there is no prize, and nothing to wait for.
    OpenChampionshipOn("Monday");
    Do({"expect no control CollectPrize", "expect control RaceWeekday"});
}

// The results screen offers a retry of the final too; the best of the day's runs is the one that counts.
TEST_F(WeeklyEvents, ARetriedWeekendRaceKeepsItsBestRunThroughARelaunch) {
    EnterTheWeekend();
    driver->Press("RaceWeekend");
    // The first retry is left on the pause menu and started again. The runs go on until the last is not the best.
    std::vector<float> runs = {DriveTheRace().time};
    Do({"press Retry", "until no control Continue 60", "until control PauseButton 60", "key Escape press",
        "press Restart", "until no control Restart 60"});
    runs.push_back(DriveTheRace().time);
    for (float best = runs.front(); SavedTime(runs.back()) <= SavedTime(best); runs.push_back(DriveTheRace().time)) {
        ASSERT_LT(runs.size(), 6u) << "every retry was faster";
        best = std::min(best, runs.back());
        Do({"press Retry", "until no control Continue 60"});
    }
    const float best = std::ranges::min(runs), worse = runs.back();
    EXPECT_TRUE(Saturday().raced);
    EXPECT_EQ(Saturday().time, SavedTime(best));

    Do({"press Continue", "until scene \"Main Menu\"", fmt::format("until text {}", Championship::TimeText(best))});
    Do({"restart", "home", "press OpenChampionship", "wait 2"});
    EXPECT_TRUE(Saturday().raced);
    EXPECT_EQ(Saturday().time, SavedTime(best));
    EXPECT_TRUE(driver->Shows(Championship::TimeText(best)));
    EXPECT_FALSE(driver->Shows(Championship::TimeText(worse)));
    EXPECT_FALSE(driver->CanReach("RaceWeekend"));
    EXPECT_EQ(Requests("save-wsc-data"), 1);
    Do({"press ShowTopTen", fmt::format("until text {}", Championship::TimeText(best))});
}

TEST_F(WeeklyEvents, AWeekendRaceClosedOnItsResultsIsHeldOnceAfterARelaunch) {
    EnterTheWeekend();
    driver->Press("RaceWeekend");
    const float seconds = DriveTheRace().time;
    const std::string shown = Championship::TimeText(seconds);
    // The backend is out of reach when the game comes back.
    Spoil("save-wsc-data");
    Do({"wait 2", "restart", "home"});
    EXPECT_TRUE(Saturday().raced);
    EXPECT_EQ(Saturday().time, SavedTime(seconds));
    Do({"press OpenChampionship", "until text \"try again\"", "press Okay", "until control RaceWeekend"});
    EXPECT_FALSE(driver->Shows(shown));

    Spoil();
    Do({"key Escape press", "press OpenChampionship", fmt::format("until text {}", shown), "wait 1"});
    EXPECT_FALSE(driver->CanReach("RaceWeekend"));
    const int posts = Requests("save-wsc-data");
    Do({"restart", "home", "press OpenChampionship", "wait 2"});
    EXPECT_TRUE(driver->Shows(shown));
    EXPECT_EQ(Saturday().time, SavedTime(seconds));
    EXPECT_EQ(Requests("save-wsc-data"), posts);
}

TEST_F(WeeklyEvents, AnArcadeSeriesWrapsAndIsPaidOnce) {
    const std::string series = Save().arcadeID;
    Rival("champ").Post("api/save-arcade-data", {{"arcade_id", series}, {"points", "90000"}});
    const std::vector<TracksPull> tracks = ArcadeMode_Manager::Existing()->GetTracksPulls();
    int xp = Save().levelData->playerXP, points = 0;

    // Nobody steers in the first race, which then scores nothing and comes again.
    Do({"press OpenArcade", "press PlayArcade", "until control Continue 600"});
    ASSERT_GT(TrackData::Find()->raceStats->place, 3);
    xp += std::abs(TrackData::Find()->raceStats->bonusScore);
    const auto toLeaderboard = [&] {
        Do({"press Continue", "until scene LoadingScene", "wait 2"});
        if (driver->CanReach("CollectLevel")) driver->Press("CollectLevel");
        Do({"until text champ"});
        EXPECT_TRUE(driver->Shows(fmt::format("{} PTS", points)));
        EXPECT_EQ(Save().levelData->playerXP, xp);
    };
    toLeaderboard();

    for (size_t podiums = 0, races = 0; podiums <= tracks.size(); ++races) {
        ASSERT_LT(races, 4 * tracks.size());
        driver->Press("NextRace");
        driver->UntilScene(tracks[podiums % tracks.size()].Scene());
        Finish();
        xp += last.points;
        if (last.place <= 3) {
            ++podiums;
            points += last.points;
        }
        toLeaderboard();
    }

    // The game is left running past Monday.
    Spoil("get-arcade-score/all", 200, R"({"success": 1, "data": []})");
    Do({"clock Monday", "press GoHome", "home"});
    EXPECT_EQ(Save().levelData->playerXP, xp);
    EXPECT_NE(Save().arcadeID, series);
    EXPECT_EQ(Prefs().GetInt("Arcade_CurrentRace"), 0);
    EXPECT_TRUE(Save().prizeArcade);

    Spoil();
    const int gems = Save().gems;
    Do({"restart", "home", "until text \"#2\"", "press CollectPrize", "press CollectReward", "restart", "home",
        "expect no control CollectPrize"});
    EXPECT_EQ(Save().gems, gems + 20);
}

TEST_F(WeeklyEvents, ARetriedPodiumMovesTheArcadeSeriesOnByOneRace) {
    // A race off the podium stays where it is and is retried.
    const auto raceToAPodium = [&](bool isRetried) {
        for (int tries = 0; tries == 0 || last.place > 3; ++tries) {
            ASSERT_LT(tries, 5);
            // The new run's first lap, so that the results read next are its own.
            if (isRetried || tries > 0)
                Do({"press Retry", "until no control Continue 60", "until says \"HUD HUD_LAP 1 3\" 60"});
            Finish();
        }
        Do({"wait 2"});
        EXPECT_EQ(Prefs().GetInt("Arcade_CurrentRace"), 1);
    };
    Do({"press OpenArcade", "press PlayArcade"});
    ASSERT_NO_FATAL_FAILURE(raceToAPodium(false));
    const int points = last.points;
    ASSERT_NO_FATAL_FAILURE(raceToAPodium(true));
    ASSERT_NO_FATAL_FAILURE(raceToAPodium(true));

    // Only the first podium's points count.
    Do({"press Continue", "until scene LoadingScene", "wait 2"});
    if (driver->CanReach("CollectLevel")) driver->Press("CollectLevel");
    const size_t races = ArcadeMode_Manager::Existing()->GetTracksPulls().size();
    Do({fmt::format("until says \"EVENTS ARCADE_RACE 2 {}\"", races), fmt::format("until text \"{} PTS\"", points)});
}

// How one run of an arcade race is driven: the first run, then each retry from its results.
enum class Run { ToThePodium, OffThePodium };

struct ArcadeRuns {
    const char* name;
    std::vector<Run> runs;
};

void PrintTo(const ArcadeRuns& runs, std::ostream* out) {
    *out << runs.name;
}

class ArcadeBoard : public WeeklyEvents, public testing::WithParamInterface<ArcadeRuns> {
protected:
    // Until the new run is under way: the old results can stay in sight while the track loads again.
    void Retry() { Do({"press Retry", "until no control Continue 60", "until says \"HUD HUD_LAP 1 3\" 60"}); }

    // The autopilot may miss the podium. Each run off it is retried, and its board counts like any other.
    void FinishOnThePodium() {
        Finish();
        for (int tries = 1; last.place > 3; ++tries) {
            ASSERT_LT(tries, 5) << "the autopilot never reached the podium";
            shown += ShownPoints();
            Retry();
            Finish();
        }
    }

    // Points for tricks, and a place that earns none: the player stops after a lap, and the others drive on.
    void FinishOffThePodium() {
        Do({"until says \"HUD HUD_LAP 1 3\" 60", "autopilot on", "until says \"HUD HUD_LAP 2 3\" 200", "autopilot off",
            "until control Continue 600"});
    }

    // What the board says for the race, and that the total says the same.
    static int ShownPoints() {
        const auto shownIn = [](std::string_view row) {
            return Driver::FindByPath(fmt::format("{} Points/Value", row)).RequireComponent<Text>().GetText();
        };
        const std::string race = shownIn("Race");
        EXPECT_EQ(shownIn("Total"), race);
        return std::stoi(race);
    }

    // On all the boards so far.
    int shown = 0;
};

TEST_P(ArcadeBoard, ShowsThePointsThatTheStandingsThenAdd) {
    Do({"press OpenArcade", "press PlayArcade", "until no scene \"Main Menu\""});
    for (size_t i = 0; i < GetParam().runs.size(); ++i) {
        if (i > 0) Retry();
        const bool isPodium = GetParam().runs[i] == Run::ToThePodium;
        if (isPodium) ASSERT_NO_FATAL_FAILURE(FinishOnThePodium());
        if (!isPodium) FinishOffThePodium();
        const RaceStats& race = *TrackData::Find()->raceStats;
        SCOPED_TRACE(fmt::format("run {}: place {}, {} points for tricks", i + 1, race.place, race.bonusScore));
        ASSERT_GT(race.bonusScore, 0) << "a board of 0 would prove nothing";
        ASSERT_EQ(race.place <= 3, isPodium);
        shown += ShownPoints();
    }

    Do({"press Continue", "until scene LoadingScene", "wait 2"});
    if (driver->CanReach("CollectLevel")) driver->Press("CollectLevel");
    Do({"until control NextRace"});
    EXPECT_EQ(Driver::FindByPath("Points/Value").RequireComponent<Text>().GetText(), fmt::format("{} PTS", shown));
}

INSTANTIATE_TEST_SUITE_P(Runs, ArcadeBoard,
                         testing::Values(ArcadeRuns{"FirstPodium", {Run::ToThePodium}},
                                         ArcadeRuns{"FourthOrWorse", {Run::OffThePodium}},
                                         ArcadeRuns{"PodiumRetriedToAPodium", {Run::ToThePodium, Run::ToThePodium}},
                                         ArcadeRuns{"PodiumRetriedOffIt", {Run::ToThePodium, Run::OffThePodium}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeeklyEvents, WithNoSoundScheduleNothingCanBeRaced) {
    for (const char* list : {"[]", R"([{"track": "Moon", "variation": 1}])"}) {
        Spoil("get-arcade/", 200, list);
        Do({"restart", "until text \"reach the server\"", "press Okay", "home", "press OpenArcade", "press PlayArcade",
            "expect text \"reach the server\"", "press Okay"});
    }
    Spoil("get-tracks/", 200, "{}");
    Do({"key Escape press", "press OpenChampionship", "press Okay", "until control OpenChampionship 1"});
    Spoil("current-wsc-id");
    Do({"press OpenChampionship", "press Okay", "expect text \"couldn't load\"", "expect no control RaceWeekday"});
}

}  // namespace
}  // namespace ZurazUdez::Drive

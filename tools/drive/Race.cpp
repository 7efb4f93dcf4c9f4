/*
 * Takes the game through one race and sums it up as JSON. RunRace has LaunchRace log in, set up
 * the race and wait for its track, then sets the autopilot and steps frame by frame until the race
 * is finished. Meanwhile StallWatch follows the karts' progress and Photographer takes pictures
 * from the driver's frame hook. Outcome reads the result, and RunRace adds the timings to it once
 * the results view is up.
 */
#include "drive/Race.h"

#include "app/launcher/LoginUI.h"
#include "drive/Meters.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "modes/launch/RaceLoader.h"
#include "modes/launch/RaceTargets.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/RaceKart.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez::Drive {
namespace {

// In seconds of Time::RealNow, counted from the end of loading, so the wait for the start uses up
// part of it.
constexpr float kLongestRace = 900;
constexpr int kFramesPerShot = 5 * Time::kFramesPerSecond;

// The longest time for which any kart came no further than it had been.
class StallWatch {
public:
    void Observe(const GameManager::KartList& karts) {
        // A new entry starts at minus infinity, so a kart's first look sets its time before the
        // line below measures from it. Entries belong to positions in the list, so a kart must
        // keep its place there.
        bests.resize(karts.size(), {-kInfinity, 0});
        for (size_t i = 0; i < karts.size(); ++i) {
            if (const float progress = karts[i]->RaceProgress(); progress > bests[i].progress) {
                bests[i] = {progress, Time::Now()};
            }
            // A kart that rolls back stays stalled until it beats its old best. With a best set at
            // second 12 and beaten at second 20, the looks in between raise this to nearly 8.
            longest = std::max(longest, Time::Now() - bests[i].time);
        }
    }

    float Longest() const { return longest; }

private:
    struct Best {
        float progress, time;
    };

    std::vector<Best> bests;
    float longest = 0;
};

// Works for as long as it lives, which in RunRace is until the answer is returned. Without a
// folder it never joins the frame hook.
class Photographer : public Referable {
public:
    Photographer(Driver& driver, std::filesystem::path folder) : driver(driver), folder(std::move(folder)) {
        // The member is tested because the parameter of the same name has already been moved from.
        if (!this->folder.empty()) driver.beforeFrame.Add(this, &Photographer::OnFrame);
    }

private:
    void OnFrame() {
        // Counting before the test leaves out frame 0, so the first picture is 005.png and the
        // next 010.png, named by whole seconds of frames.
        if (++frames % kFramesPerShot == 0)
            driver.Shoot(folder / fmt::format("{:03}.png", frames / Time::kFramesPerSecond));
    }

    Driver& driver;
    std::filesystem::path folder;
    int frames = 0;
};

// The lap times are those of the first kart alone, so the list must not be empty, while respawns
// and used items are summed over all the karts.
Json Outcome(RaceManager& race) {
    const RaceStats& stats = race.RaceStats();
    Json laps = Json::array();
    for (const float lap : race.Karts().front()->RequireComponent<RaceKart>().GetLapTimes())
        laps.push_back(Rounded(lap));
    int respawns = 0, itemsUsed = 0;
    for (BaseKart* kart : race.Karts()) {
        respawns += kart->RequireComponent<RaceKart>().RespawnCount();
        itemsUsed += kart->PowerupUsage()->ItemsUsed();
    }
    return {{"finished", !race.failedRace},
            {"place", stats.place},
            {"gold_barrels", stats.goldBarrels},
            {"race_seconds", Rounded(stats.time)},
            {"lap_seconds", laps},
            {"clock_seconds", Rounded(race.raceTime)},
            {"bonus_score", stats.bonusScore},
            {"coins", stats.coins},
            {"special_coins", {stats.specialCoins, stats.maxSpecialCoins}},
            {"flags", {stats.flagsCount, stats.maxFlags}},
            {"respawns", respawns},
            {"items_used", itemsUsed}};
}

// A race that began before the launcher had logged in would have its saves refused by the backend.
void LogIn(Driver& driver) {
    driver.Until([] { return !Scenes::IsBusy(); }, "the first scene");
    const Ref<LoginUI> launcher = FindComponent<LoginUI>();
    // The reference is tested on each call, since the launcher may go away while the driver waits.
    const auto isDone = [&] { return !launcher || launcher->IsLoading(); };
    // Waiting for either one lets a launcher that asks for no registration pass straight through.
    driver.Until([&] { return isDone() || driver.CanReach("Digit2"); }, "the launcher");
    if (isDone()) return;
    // The order matters: the digits enter 27 as the age before it is confirmed, and the terms come
    // last.
    for (const char* control : {"Digit2", "Digit7", "ConfirmAge", "AcceptTerms"}) driver.Press(control);
    driver.Until(isDone, "the registration");
}

void SetUpQuickRace(const RaceOptions& options) {
    const float lapTime = TracksInfo::GetBaseTrackInfo(options.track).AverageLapTime(options.variation);
    // Only the time trial has a route of its own; the other modes differ just by the mode passed
    // along.
    const QuickMode route = options.mode == ERaceMode::TimeTrial ? QuickMode::TimeTrial : QuickMode::SingleRace;
    RaceLoader::Instance()->SetupRace(
        route, options.track, options.variation, options.mode, true, AdjustedLapTime(lapTime, options.difficulty),
        AdjustedClockBonus(options.difficulty), options.difficulty, std::string(kCustomRaceCupID), 0);
}

}  // namespace

double LaunchRace(Driver& driver, const RaceOptions& options) {
    LogIn(driver);
    // Taken before the set-up, so that a race still running from before is not mistaken for the
    // new one.
    const Ref<RaceManager> last = RaceManager::Current();
    options.setUp ? options.setUp() : SetUpQuickRace(options);
    double longestFrame = 0;
    Stopwatch frame;
    driver.Until(
        [&] {
            // The exchange restarts the stopwatch and gives the time since the previous check, so
            // the result is the longest single gap, not the whole wait. The set-up itself is not
            // counted.
            longestFrame = std::max(longestFrame, std::exchange(frame, {}).Seconds());
            return !last && RaceManager::Current();
        },
        "the track");
    return longestFrame;
}

Json RunRace(Driver& driver, const RaceOptions& options) {
    double loadSeconds = LaunchRace(driver, options);
    // The scenery is made when it is first seen.
    if (options.draw) loadSeconds += DrawFrame(driver);
    // Both clocks start after loading, which is reported apart. One follows the wall and the other
    // the game's RealNow.
    const Stopwatch wall;
    const float began = Time::RealNow();
    const Ref<RaceManager> race = RaceManager::Current();
    const Photographer photographer(driver, options.shots);
    driver.SetAutopilot(options.autopilot, options.skill);
    driver.Until([&] { return race->HasGameStarted(); }, "the start");

    StallWatch stalls;
    DrawingMeter drawing;
    while (!race->IsGameFinished()) {
        if (Time::RealNow() - began > kLongestRace) throw Failure("the race does not end");
        stalls.Observe(race->Karts());
        options.draw ? drawing.RunFrame(driver) : driver.RunFrame();
    }
    // Read as soon as the race is finished, before the wait for the results view lets more frames
    // go by.
    Json answer = Outcome(*race);
    driver.Until([&] { return race->raceResultsView->RequireComponent<Canvas>().IsEnabled(); }, "the results");
    driver.SetAutopilot(false);

    answer.update({{"longest_stall_seconds", Rounded(stalls.Longest())},
                   {"errors", Log::ErrorCount()},
                   {"game_seconds", Rounded(Time::RealNow() - began)},
                   {"wall_seconds", Rounded(wall.Seconds())},
                   {"load_seconds", Rounded(loadSeconds)}});
    if (options.draw) answer.update(drawing.Report());
    return answer;
}

}  // namespace ZurazUdez::Drive

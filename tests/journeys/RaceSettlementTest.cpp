// A finished race is paid once, at its finish: a game closed at any moment after it, or a Retry, neither loses nor
// doubles what the race earned. Each case relaunches the game and reads the save as the player would find it.
#include <gmock/gmock.h>

#include <set>

#include "engine/input/Input.h"
#include "race/kart/BaseKart.h"
#include "race/kart/KartTrackProgress.h"
#include "race/pickups/Flags.h"
#include "support/Journey.h"
#include "support/RaceSettlement.h"

namespace ZurazUdez::Drive {

namespace {

class RaceSettlement : public testing::Test {
protected:
    void Launch() {
        driver.emplace(
            DriverOptions{.date = "2027-01-06T10:00:00Z", .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
        driver->ReachHome();
    }

    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    // The veteran's first race that has never been played. The team offer comes before some races.
    void StartCupRace() {
        Press(*driver, {"OpenCampaign", "CupB", "Race 3", "StartRace"});
        driver->Until([&] { return driver->CanReach("StartOfferedRace") || !!RaceManager::Current(); }, "the race");
        if (driver->CanReach("StartOfferedRace")) driver->Press("StartOfferedRace");
    }

    static SaveGame SaveOnDisk() { return DataManager::LoadData(); }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

class RaceSettlementSweep : public RaceSettlement, public testing::WithParamInterface<int> {};

// Each test takes every kSweepShares-th moment, so that each stays short.
constexpr int kSweepShares = 8;

TEST_P(RaceSettlementSweep, ACupRaceIsHeldOnceByAGameClosedAtAnyMomentFromItsFinishToTheMenu) {
    Launch();
    bool menuReached = false;
    for (float quitAfter = kQuitStep * GetParam(); !menuReached; quitAfter += kQuitStep * kSweepShares) {
        SCOPED_TRACE(fmt::format("closed {} s after the finish", quitAfter));
        ASSERT_LT(quitAfter, kNoRestAfter) << "the menu never came to rest";
        Expected expected;
        expected.Take();
        StartCupRace();
        const RaceStats& race = DriveToTheFinish(*driver);
        expected.AddRace(*TrackData::Find(), race);
        ASSERT_GT(expected.score, 0);
        menuReached = !PlayOnAndQuit(*driver, quitAfter);
        expected.Check(SaveOnDisk());
        driver->ReachHome();
        expected.Check(DataManager::LocalData());
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, RaceSettlementSweep, testing::Range(0, kSweepShares));

TEST_F(RaceSettlement, EachRunOfARetriedRaceCountsOnceAndKeepsTheBestBarrels) {
    Launch();
    Expected expected;
    expected.Take();
    const int finishedBefore = expected.statistics.finishedRaces;
    StartCupRace();
    const RaceStats& first = DriveToTheFinish(*driver);
    const int firstScore = first.bonusScore, firstBarrels = first.goldBarrels;
    const int xpAfterFirst = expected.level.playerXP + std::abs(firstScore);
    Play("press Retry\nuntil no control Continue 60\nwait 3");
    // The second results' bar starts where the first run left the level.
    const RaceStats& second = DriveToTheFinish(*driver);
    EXPECT_EQ(TrackData::Find()->GetPlayerLevel()[1], xpAfterFirst);
    const int secondScore = second.bonusScore, secondBarrels = second.goldBarrels;
    Play("until control Continue 60\nrestart\nhome");

    const SaveGame& save = DataManager::LocalData();
    EXPECT_EQ(save.playerStatistics->finishedRaces, finishedBefore + 2);
    EXPECT_EQ(save.levelData->playerXP, xpAfterFirst + std::abs(secondScore));
    const TracksStatus track = Expected::TrackOf(*save.levelData, "CupB", 2);
    EXPECT_EQ(track.goldBarrels, std::max(firstBarrels, secondBarrels));
    EXPECT_EQ(track.bestScore, std::max(firstScore, secondScore));
}

TEST_F(RaceSettlement, ALevelIsPaidWhenItIsReachedAndAGameClosedOnItsPopupKeepsItsCoinsAndPack) {
    Launch();
    // Just short of the next level, so that any race crosses it.
    PlayerLevelData& level = *DataManager::LocalData().levelData;
    level.playerXP = level.XPNextLevel() - 1;
    DataManager::SaveLocal();
    Expected expected;
    expected.Take();
    StartCupRace();
    expected.AddRace(*TrackData::Find(), DriveToTheFinish(*driver));
    ASSERT_TRUE(expected.crossesLevel);
    Play(R"(press Continue 60
            until scene "Main Menu"
            press NameLater
            until control CollectLevel
            restart)");
    expected.Check(SaveOnDisk());
    Play("home\nwait 3\nexpect no control CollectLevel");
    expected.Check(DataManager::LocalData());
}

// Steers the player's kart with the arrow keys alone, as a thumb would: towards a point, a frame at a time.
class Thumbs {
public:
    void SteerTowards(Vec3 point) {
        const Transform& kart = BaseKart::PlayerKart()->Pose();
        const Vec3 local = kart.InverseTransformPoint(point);
        const bool ahead = local.z > 0;
        const float side = local.x / std::max(Length(Vec2{local.x, local.z}), 1.0f);
        Hold(Key::Left, side < 0 && (!ahead || -side > kDeadZone));
        Hold(Key::Right, side > 0 && (!ahead || side > kDeadZone));
    }
    void LetGo() {
        Hold(Key::Left, false);
        Hold(Key::Right, false);
    }

private:
    void Hold(Key key, bool down) {
        bool& held = key == Key::Left ? left : right;
        if (std::exchange(held, down) != down)
            Input().Post(KeyEvent{down ? KeyEvent::Action::Down : KeyEvent::Action::Up, key});
    }

    // The sine of the angle within which the kart goes straight on.
    static constexpr float kDeadZone = 0.05f;
    bool left = false, right = false;
};

// Watches the player's kart go through the flag gates, either way, from where it is against each gate: how often it
// went through each, and through how many it went in a lap of its own, which is what a race counts.
class GateWatch : public Referable {
public:
    // Before the race is set up.
    explicit GateWatch(Driver& driver) { driver.beforeFrame.Add(this, &GateWatch::Look); }

    // The gate that it went through last.
    const Flags& Last() const { return *gates.at(last.value()); }
    int Crossings(const Flags& gate) const { return crossings.at(IndexOf(gate)); }
    int Passes() const { return static_cast<int>(passes.size()); }
    float Distance(const Flags& gate) const { return Length(At(gate)); }
    // Where the kart is in the gate's own frame: across it on x, through it on z.
    static Vec3 At(const Flags& gate) {
        return gate.Pose().InverseTransformPoint(BaseKart::PlayerKart()->Pose().Position());
    }
    // The nearest gate to the kart but that one.
    const Flags& NearestBut(const Flags& but) const {
        const Flags* nearest = nullptr;
        for (const Flags* gate : gates) {
            if (gate != &but && (!nearest || Distance(*gate) < Distance(*nearest))) nearest = gate;
        }
        return *nearest;
    }

private:
    void Look() {
        if (isOver) return;
        const RaceManager* race = RaceManager::Current();
        BaseKart* kart = BaseKart::PlayerKart();
        if (!race || !kart || !kart->TrackProgress()) return;
        // What it drives through after the finish counts for nothing.
        isOver = race->IsGameFinished();
        if (isOver) return;
        // The gates are laid out while the race is set up.
        if (gates.empty() || !std::ranges::all_of(gates, &Ref<Flags>::Get)) {
            const std::vector<Flags*> found = FindComponents<Flags>();
            gates.assign(found.begin(), found.end());
            sides.assign(gates.size(), std::nullopt);
            crossings.assign(gates.size(), 0);
        }
        for (size_t i = 0; i < gates.size(); ++i) {
            const Vec3 at = At(*gates[i]);
            const bool isFront = at.z > 0;
            if (sides[i] && *sides[i] != isFront && std::abs(at.x) < kHalfWidth) {
                ++crossings[i];
                last = i;
                passes.emplace(i, kart->TrackProgress()->CurrentLap());
            }
            sides[i] = isFront;
        }
    }
    size_t IndexOf(const Flags& gate) const {
        return static_cast<size_t>(std::ranges::find(gates, &gate, &Ref<Flags>::Get) - gates.begin());
    }

    // Half the width of a gate's trigger, and the radius of the kart's sphere: a kart this far from its middle still
    // touches it.
    static constexpr float kHalfWidth = 5.5f + 1.45f;
    std::vector<Ref<Flags>> gates;
    std::vector<std::optional<bool>> sides;
    std::vector<int> crossings;
    std::optional<size_t> last;
    std::set<std::pair<size_t, int>> passes;
    bool isOver = false;
};

TEST_F(RaceSettlement, AFlagGateDrivenThroughAgainAfterTurningBackCountsOnceALap) {
    Launch();
    Expected expected;
    expected.Take();
    Press(*driver, {"OpenCampaign", "CupA", "Race 2", "StartRace"});
    driver->Until([&] { return driver->CanReach("StartOfferedRace") || !!RaceManager::Current(); }, "the race");
    if (driver->CanReach("StartOfferedRace")) driver->Press("StartOfferedRace");
    driver->Until([] { return RaceManager::Current() && BaseKart::PlayerKart(); }, "the race");
    ASSERT_EQ(TrackData::Find()->raceMode, ERaceMode::PassTheFlags);
    const RaceStats& race = RaceManager::Current()->RaceStats();
    GateWatch watch(*driver);

    // Through the first gate on the autopilot, back through it by hand, and on through it once more. Then round the
    // next gate, which the turn back would make up for if it counted again.
    driver->SetAutopilot(true);
    driver->Until([&] { return race.flagsCount == 1; }, "the first gate", 120);
    const auto through = [&](const Flags& gate, int times) {
        // Far enough out of the gate for a turn to be a new way through it.
        constexpr float kClear = 8;
        return watch.Crossings(gate) >= times && watch.Distance(gate) > kClear;
    };
    driver->Until([&] { return watch.Passes() == 1; }, "the way through the first gate", 10);
    const Flags& gate = watch.Last();
    driver->Until([&] { return through(gate, 1); }, "the way out of the first gate", 10);
    driver->SetAutopilot(false);
    Thumbs thumbs;
    driver->Until(
        [&] {
            thumbs.SteerTowards(gate.Pose().Position());
            return through(gate, 2);
        },
        "the way back through the gate", 30);
    thumbs.LetGo();
    driver->SetAutopilot(true);
    driver->Until([&] { return through(gate, 3); }, "the gate once more", 30);
    EXPECT_EQ(race.flagsCount, 1) << "after " << watch.Crossings(gate) << " times through the first gate";

    // On the autopilot up to the next gate, and round it by hand.
    driver->Until([&] { return watch.Distance(watch.NearestBut(gate)) < 30; }, "the next gate", 30);
    driver->SetAutopilot(false);
    const Flags& next = watch.NearestBut(gate);
    const bool fromFront = GateWatch::At(next).z > 0;
    const Vec3 aside = next.Pose().Position() + next.Pose().Right() * (GateWatch::At(next).x > 0 ? 9.0f : -9.0f);
    driver->Until(
        [&] {
            thumbs.SteerTowards(aside);
            return (GateWatch::At(next).z > 0) != fromFront && watch.Distance(next) > 4;
        },
        "the way round the next gate", 30);
    thumbs.LetGo();
    EXPECT_EQ(watch.Crossings(next), 0);
    driver->SetAutopilot(true);

    driver->Until([] { return RaceManager::Current()->IsGameFinished(); }, "the finish", 400);
    driver->SetAutopilot(false);
    expected.AddRace(*TrackData::Find(), race);
    const int flags = race.flagsCount;
    EXPECT_LT(flags, race.maxFlags) << "a gate missed";
    EXPECT_EQ(flags, watch.Passes());
    EXPECT_EQ(race.globalStatistics[static_cast<size_t>(StatisticSlot::PassedFlags)], flags);
    Play("until control Continue 60\nrestart");
    const SaveGame save = SaveOnDisk();
    expected.Check(save);
    EXPECT_EQ(save.playerStatistics->passedFlags, expected.statistics.passedFlags + flags);
}

}  // namespace
}  // namespace ZurazUdez::Drive

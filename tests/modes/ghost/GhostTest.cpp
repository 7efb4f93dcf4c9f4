/*
 * Covers ghost records from file to replay: reading a fixture, writing it back, driving a kart
 * along its samples and setting unreadable files aside. The fixture is loaded once per test as the
 * record named straight, and tests write it or altered copies to ownFile, where the player's own
 * best is looked up. A replay takes its choice of ghost from the ticket, so files and ticket must
 * be in place before StartReplay. Stored bytes are also examined through the object graph, which
 * shows differences that reading a record hides.
 */
#include "app/save/DataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/nrbf/Graph.h"
#include "modes/ghost/GhostReplay.h"
#include "race/flow/TrackData.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace ZurazUdez {
namespace {

class Ghost : public EngineTest {
protected:
    // The ticket is issued before the kart is made, so the flag is there when StartReplay runs.
    // Each call adds another kart to the scene.
    GhostReplay& Replay(bool localGhost) {
        TrackData::Issue().localGhost = localGhost;
        auto& replay = Instantiate(Resources::Template("GhostKart")).RequireComponent<GhostReplay>();
        replay.StartReplay();
        return replay;
    }

    const std::filesystem::path ownFile = dataFolder.Path() / "Zivovivavev_Original.ghst";
    const GhostRecord straight = GhostRecord::Read(Fixture("straight.ghst")).value();
};

// The fixture was written by another program; its readable form lies beside it.
TEST_F(Ghost, AnotherWritersFileReadsAsItsReadableForm) {
    const Json expected = Json::parse(ReadFile(Fixture("straight.json")).value());
    EXPECT_EQ(straight.timeRecord, expected["timeRecord"]);
    EXPECT_EQ(straight.timeStamp, DateTime::Parse(expected["timeStamp"].get<std::string>()));
    EXPECT_EQ(straight.kart, expected["kart"]);
    EXPECT_EQ(straight.character, expected["character"]);
    EXPECT_EQ(straight.tires, expected["tires"]);
    EXPECT_TRUE(straight.avatarSkin.empty());
    // The values are narrowed to float before comparing, so the checks below can ask for exact
    // equality.
    const auto number = [](const Json& value, const char* name) { return value[name].get<float>(); };
    const Json& steps = expected["steps"];
    // Stops the test on a different count, as the loop indexes both lists with the same i.
    ASSERT_EQ(straight.steps.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const GhostStep& step = straight.steps[i];
        const Json &position = steps[i]["PositionStamp"], &rotation = steps[i]["RotationStamp"];
        EXPECT_EQ(step.timeStamp, number(steps[i], "timeStamp")) << i;
        EXPECT_EQ(Vec3(step.PositionStamp), Vec3(number(position, "x"), number(position, "y"), number(position, "z")))
            << i;
        // The quaternion is built with w first, unlike the order x, y, z, w that is common
        // elsewhere.
        EXPECT_EQ(Quat(step.RotationStamp),
                  Quat(number(rotation, "w"), number(rotation, "x"), number(rotation, "y"), number(rotation, "z")))
            << i;
    }
}

TEST_F(Ghost, ReplaysEachSampleInTenStepsAndRestsAtTheLast) {
    straight.Write(ownFile);
    GhostReplay& replay = Replay(true);
    EXPECT_EQ(replay.personalBest, 62345);
    Rigidbody& body = replay.RequireComponent<Rigidbody>();
    // At ten steps a sample, fifteen steps are one and a half samples, so the kart must be between
    // two samples and not on one.
    RunSeconds(15 * Time::kStep);
    EXPECT_NEAR(body.Position().z, 13.5f, 0.1f);
    // Long enough for the samples to run out; the kart then has to stand still at the last one
    // instead of running on or starting over.
    RunSeconds(3);
    EXPECT_LT(Distance(body.Position(), Vec3(straight.steps.back().PositionStamp)), 0.01f);
}

TEST_F(Ghost, TheOwnBestCountsWithOrWithoutAnOpponent) {
    // No own file exists yet, so there is no best time to report.
    EXPECT_EQ(Replay(true).personalBest, GhostRecord::kNoRecord);
    straight.Write(ownFile);
    EXPECT_EQ(Replay(false).personalBest, 62345);
    // Without the local ghost and without an opponent's file nothing is replayed, yet the own best
    // is still known.
    EXPECT_TRUE(Replay(false).previousRecord.steps.empty());

    GhostRecord opponent = straight;
    opponent.timeRecord = 50'000;
    opponent.Write(dataFolder.Path() / "opponent.ghst");
    // With both files present the opponent's record is the one to replay, at 50000, while the best
    // time still comes from the player's own file.
    const GhostReplay& replay = Replay(false);
    EXPECT_EQ(replay.personalBest, 62345);
    EXPECT_EQ(replay.previousRecord.timeRecord, 50'000);
}

// The skin of a record that holds none, null in another writer's file, and what a record holds in place of it.
std::optional<std::string> StoredSkin(const std::string& bytes) {
    const Nrbf::Graph graph = Nrbf::ReadGraph(bytes);
    const auto& record = std::get<Nrbf::Instance>(graph.objects.at(graph.root.index));
    const auto& members = record.type->members;
    const auto found = std::ranges::find(members, "avatarSkin", &Nrbf::Class::Member::name);
    // Values stand in the order of the class's members, so the offset of the name picks the value.
    // A null is not held as a reference and ends in nullopt; a reference leads to the string
    // object.
    const auto* text = std::get_if<Nrbf::Reference>(&record.values.at(found - members.begin()));
    if (!text) return std::nullopt;
    return std::get<std::string>(graph.objects.at(text->index));
}

TEST_F(Ghost, ASkinThatAnotherWriterLeftNullIsWrittenBackNull) {
    const std::string fixture = ReadFile(Fixture("straight.ghst")).value();
    // Confirms that the fixture really holds a null; a record read from it shows just an empty
    // skin, which could also be an empty string.
    ASSERT_EQ(StoredSkin(fixture), std::nullopt);
    straight.Write(ownFile);
    EXPECT_EQ(StoredSkin(ReadFile(ownFile).value()), std::nullopt);
    GhostRecord skinned = straight;
    skinned.avatarSkin = "////Af8AfwB0VBcG////AP///wE=";
    skinned.Write(ownFile);
    EXPECT_EQ(StoredSkin(ReadFile(ownFile).value()), skinned.avatarSkin);
}

TEST_F(Ghost, ABadFileCountsAsMissingAndIsSetAsideBeforeTheNextRecord) {
    const std::string sound = ReadFile(Fixture("straight.ghst")).value();
    // An empty file, a record cut off after 300 bytes and a file of another kind fail as data. The
    // four added below are complete records in which a single field has a value that Read must
    // refuse.
    std::vector<std::string> damaged{std::string(), sound.substr(0, 300), ReadFile(Fixture("veteran.pimbo")).value()};
    for (const auto& [field, value] : {std::pair(&GhostRecord::kart, 19), std::pair(&GhostRecord::character, -1),
                                       std::pair(&GhostRecord::tires, 26), std::pair(&GhostRecord::timeRecord, 0)}) {
        GhostRecord record = straight;
        record.*field = value;
        // Write stores the value as it is, which makes it usable for building the bad files.
        record.Write(ownFile);
        damaged.push_back(ReadFile(ownFile).value());
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        WriteFileAtomically(ownFile, damaged[i]);
        EXPECT_FALSE(GhostRecord::Read(ownFile)) << i;
        // Read itself moves the bad file away, so the next Write cannot overwrite it.
        EXPECT_FALSE(std::filesystem::exists(ownFile)) << i;
        straight.Write(ownFile);
        // The numbers count up from 1 and earlier copies stay: the seven files end as .damaged-1
        // to .damaged-7, each with its bytes unchanged, the empty one included.
        EXPECT_EQ(ReadFile(ownFile.string() + fmt::format(".damaged-{}", i + 1)), damaged[i]) << i;
    }
    EXPECT_EQ(GhostRecord::Read(ownFile)->timeRecord, straight.timeRecord);
}

}  // namespace
}  // namespace ZurazUdez

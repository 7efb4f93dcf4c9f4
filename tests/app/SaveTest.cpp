#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/nrbf/Graph.h"
#include "progression/missions/MissionManager.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace ZurazUdez {
namespace {

namespace fs = std::filesystem;

std::string Veteran() {
    return ReadFile(Fixture("veteran.pimbo")).value();
}

TEST(SaveFormat, AnotherWritersSaveDecodesAndEncodesToTheSameValues) {
    const Json expected = Json::parse(ReadFile(Fixture("veteran.json")).value());
    const SaveGame save = DecodeSave(Veteran());
    EXPECT_EQ(SaveToJson(save), expected);
    EXPECT_EQ(SaveToJson(DecodeSave(EncodeSave(save))), expected);
    EXPECT_THROW(DecodeSave(ReadFile(Fixture("straight.ghst")).value()), std::exception);
}

// Each class of a stream with its members' names and declared types, whichever library it is said to be from.
std::set<std::string> ClassesIn(const std::string& bytes) {
    std::set<std::string> classes;
    const Nrbf::Graph graph = Nrbf::ReadGraph(bytes);
    for (const Nrbf::Object& object : graph.objects) {
        const auto* instance = std::get_if<Nrbf::Instance>(&object);
        if (!instance) continue;
        std::string text = fmt::format("{} {}", instance->type->isSystem, instance->type->name);
        for (const auto& [name, type] : instance->type->members) {
            text += fmt::format("; {} {} {} {}", name, EnumName(type.kind), EnumName(type.primitive), type.className);
        }
        classes.insert(ReplaceAll(text, "GameCode,", "ZurazUdez,"));
    }
    return classes;
}

TEST(SaveFormat, DeclaresItsClassesAsAnotherWriterDoes) {
    EXPECT_EQ(ClassesIn(EncodeSave(DecodeSave(Veteran()))), ClassesIn(Veteran()));
}

TEST(SaveFormat, GivesBackWhatTheGameCountsOn) {
    SaveGame odd;
    odd.equippedTeam = nullptr;
    odd.activeMissionIDs.clear();
    odd.cardPackTimers->cardPacks.clear();
    odd.wSC_PlayerEntry->requirements.pop_back();
    odd.levelData->cupsProgress[0].tracks = {{.goldBarrels = INT32_MAX}};
    const SaveGame save = DecodeSave(EncodeSave(odd));
    EXPECT_EQ(save.equippedTeam->kartID, "200");
    EXPECT_EQ(save.activeMissionIDs.size(), 3u);
    EXPECT_EQ(save.cardPackTimers->cardPacks.size(), 3u);
    EXPECT_EQ(save.wSC_PlayerEntry->requirements.at(6).day, DayOfWeek::Sunday);
    EXPECT_EQ(save.levelData->cupsProgress[0].tracks.size(), 4u);
    EXPECT_EQ(save.levelData->GoldBarrels(), 3);

    odd.inventory = std::make_shared<PlayerInventory>();
    odd.inventory->serializedCloset = "{";
    EXPECT_THROW(DecodeSave(EncodeSave(odd)), std::exception);
}

TEST(SaveFormat, MutatedSavesAreRefusedOrSound) {
    const std::string original = Veteran();
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = original;
        for (int edits = 1 + random() % 3; edits > 0; --edits) bytes[random() % bytes.size()] = random() % 24 - 4;
        if (round % 8 == 0) bytes.resize(random() % bytes.size());
        SaveGame save;
        try {
            save = DecodeSave(bytes);
        } catch (const std::exception&) {
            continue;
        }
        ++accepted;
        ASSERT_NO_THROW(DecodeSave(EncodeSave(save))) << "round " << round;
    }
    EXPECT_GT(accepted, 0);
}

class DataManagerTest : public EngineTest {
protected:
    DataManagerTest() { Add<DataManager>(); }
};

TEST_F(DataManagerTest, ANewSaveIsWrittenOnlyWhenAskedAndKeepsItsDictionaries) {
    EXPECT_EQ(DataManager::LocalData().coins, 100);
    Application::SetFocus(false);
    Restart();
    EXPECT_FALSE(DataManager::CheckIfFileExists());

    SaveGame& save = DataManager::LocalData();
    save.avatarItemsData["Hat_2"] = {"Hat_2", 300, true, false};
    save.inventory = std::make_shared<PlayerInventory>();
    save.inventory->closet[3][7] = 1;
    save.inventory->SerializeInventory();
    DataManager::SaveLocal();
    Restart();
    const SaveGame& loaded = DataManager::LocalData();
    EXPECT_TRUE(loaded.fileFound);
    EXPECT_EQ(loaded.avatarItemsData.GetOr("Hat_2").price, 300);
    EXPECT_EQ(loaded.inventory->closet.GetOr(3).GetOr(7), 1);
    EXPECT_EQ(loaded.inventory->serializedKartCustomization, R"({"keys":[0,2,1,3,4],"values":[-1,-1,-1,-1,25]})");
    EXPECT_EQ(Json::parse(loaded.gsStoreListing)["store_items"][10]["quantity"], 1992);
}

TEST_F(DataManagerTest, RegainingFocusMakesNewRecordsAndKeepsMissionCounts) {
    DataManager::NewGame();
    const auto levelData = DataManager::LocalData().levelData;
    MissionManager::IncrementMission(MissionType::Coins);
    Application::SetFocus(false);
    Application::SetFocus(true);
    EXPECT_NE(DataManager::LocalData().levelData, levelData);
    EXPECT_EQ(DataManager::LocalData().missionProgress.GetOr("Coins"), 1);
}

TEST_F(DataManagerTest, ADamagedFileIsSetAsideAndCountsAsNone) {
    const std::string truncated = Veteran().substr(0, 4000);
    WriteFileAtomically(DataManager::SaveFile(), truncated);
    EXPECT_FALSE(DataManager::CheckIfFileExists());
    DataManager::NewGame();
    EXPECT_EQ(ReadFile(dataFolder.Path() / "gamesave.pimbo.damaged-1"), truncated);
    EXPECT_FALSE(DataManager::Install(truncated));
    EXPECT_EQ(DataManager::LoadData().coins, 100);
}

TEST_F(DataManagerTest, AFailedWriteLeavesTheOldFileAndLosesNothingInMemory) {
    ASSERT_TRUE(DataManager::Install(Veteran()));
    const fs::path obstacle = dataFolder.Path() / "gamesave.pimbo.tmp";
    fs::create_directory(obstacle);
    DataManager::LocalData().coins = 5;
    EXPECT_FALSE(DataManager::SaveLocal());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(ReadFile(DataManager::SaveFile()), Veteran());
    EXPECT_EQ(DataManager::LoadData().coins, 5);

    fs::remove(obstacle);
    Restart();
    EXPECT_EQ(DataManager::LocalData().coins, 5);
}

// A child game saves over and over and is killed at a random moment; the game that starts next finds one whole save.
TEST_F(DataManagerTest, AGameKilledWhileSavingStartsAgainWithTheOldSaveOrTheNew) {
    constexpr int kRounds = 20, kSavesAtMost = 2000;
    ASSERT_TRUE(DataManager::Install(Veteran()));
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    int roundsThatSaved = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int before = DataManager::LocalData().coins;
        const pid_t child = fork();
        if (child == 0) {
            for (int saves = 1; saves <= kSavesAtMost; ++saves) {
                DataManager::LocalData().coins = before + saves;
                DataManager::SaveLocal();
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        const SaveGame& save = DataManager::LocalData();
        ASSERT_TRUE(save.fileFound) << "seed " << seed << ", round " << round;
        ASSERT_GE(save.coins, before) << "seed " << seed;
        ASSERT_LE(save.coins, before + kSavesAtMost) << "seed " << seed;
        EXPECT_EQ(save.gems, 730);
        roundsThatSaved += save.coins > before;
    }
    EXPECT_GT(roundsThatSaved, 0) << "no child lived to save";
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "gamesave.pimbo.damaged-1"));
}

TEST_F(DataManagerTest, TheKartVaultIsCompleteWithEveryStickerAndDriftSkin) {
    for (int sticker = 0; sticker < 36; ++sticker) PlayerInventory::AddItemToKartVault(0, sticker);
    for (int skin = 0; skin < 30; ++skin) PlayerInventory::AddItemToKartVault(1, std::min(skin, 28));
    EXPECT_FALSE(PlayerInventory::IsItemInKartVault(1, 29));
    EXPECT_FALSE(PlayerInventory::IsKartVaultCompleted());
    PlayerInventory::AddItemToKartVault(1, 29);
    EXPECT_TRUE(PlayerInventory::IsKartVaultCompleted());
}

TEST_F(DataManagerTest, ResettingAMissionSparesACompletedOne) {
    auto& progress = DataManager::LocalData().missionProgress;
    progress = {{"Drift_Race", 1000}, {"Coins_Lap", 1}};
    MissionManager::ResetMission(MissionType::Drift_Race);
    MissionManager::ResetMission(MissionType::Coins_Lap);
    EXPECT_EQ(progress.ToJson(), R"({"keys":["Drift_Race","Coins_Lap"],"values":[1000,0]})");
}

}  // namespace
}  // namespace ZurazUdez

/*
 * Checks the save from its byte format up to the file on disk. The format tests decode and encode
 * a fixture written by another program and compare values, texts and class declarations, then feed
 * in odd, damaged and random input. The DataManager tests go through the file: they write, restart
 * the game and look at what comes back, also after a failed write or a killed process. A new save
 * holds 100 coins, so that number often means that a file was not accepted.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <set>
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
    // The comparison is by value, so the encoder may lay out its bytes differently from the
    // fixture.
    EXPECT_EQ(SaveToJson(DecodeSave(EncodeSave(save))), expected);
    EXPECT_THROW(DecodeSave(ReadFile(Fixture("straight.ghst")).value()), std::exception);
}

// Calls `visit` with each record of a stream's graph.
template <typename Visit>
void ForEachInstance(const Nrbf::Graph& graph, Visit visit) {
    for (const Nrbf::Object& object : graph.objects) {
        if (const auto* instance = std::get_if<Nrbf::Instance>(&object)) visit(*instance);
    }
}

// Each text member of each record of a stream, with its class and its value or null.
std::multiset<std::string> TextMembersIn(const std::string& bytes) {
    std::multiset<std::string> texts;
    const Nrbf::Graph graph = Nrbf::ReadGraph(bytes);
    ForEachInstance(graph, [&](const Nrbf::Instance& instance) {
        // Values and member declarations run in parallel: the value at an index belongs to the
        // member at the same index.
        for (size_t i = 0; i < instance.values.size(); ++i) {
            const auto& [name, type] = instance.type->members[i];
            if (type.kind != Nrbf::BinaryType::String) continue;
            const auto* reference = std::get_if<Nrbf::Reference>(&instance.values[i]);
            // A text is an object of its own in the graph and the member refers to it; a member
            // without a reference counts as null.
            const std::string value = reference ? std::get<std::string>(graph.objects[reference->index]) : "null";
            // Only the first 40 bytes are kept, so texts that differ further on compare as equal.
            // The multiset still counts repeated entries.
            texts.insert(fmt::format("{}.{} {}", instance.type->name, name, value.substr(0, 40)));
        }
    });
    return texts;
}

// Each class of a stream with its members' names and declared types, whichever library it is said to be from.
std::set<std::string> ClassesIn(const std::string& bytes) {
    std::set<std::string> classes;
    const Nrbf::Graph graph = Nrbf::ReadGraph(bytes);
    ForEachInstance(graph, [&](const Nrbf::Instance& instance) {
        std::string text = fmt::format("{} {}", instance.type->isSystem, instance.type->name);
        for (const auto& [name, type] : instance.type->members) {
            text += fmt::format("; {} {} {} {}", name, EnumName(type.kind), EnumName(type.primitive), type.className);
        }
        // The two library names are made one, so that a difference in them alone does not count.
        classes.insert(ReplaceAll(text, "GameCode,", "ZurazUdez,"));
    });
    return classes;
}

TEST(SaveFormat, KeepsEveryTextThatAnotherWriterLeftNullAsNull) {
    // Every text member of every record of the veteran's save made null, as another writer leaves those it never set.
    Nrbf::Graph graph = Nrbf::ReadGraph(EncodeSave(DecodeSave(Veteran())));
    for (Nrbf::Object& object : graph.objects) {
        auto* instance = std::get_if<Nrbf::Instance>(&object);
        // System records are left alone; only the game's own classes are changed.
        if (!instance || instance->type->isSystem) continue;
        for (size_t i = 0; i < instance->values.size(); ++i) {
            if (instance->type->members[i].type.kind == Nrbf::BinaryType::String) instance->values[i] = {};
        }
    }
    const std::string allNull = Nrbf::WriteGraph(graph);
    const std::multiset<std::string> texts = TextMembersIn(allNull);
    // The count covers system records too, which the loop passed over, so it also shows that none
    // of them holds a text.
    ASSERT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.ends_with(" null"); }),
              std::ssize(texts));
    EXPECT_THAT(texts, testing::Contains("ZurazUdez.SaveGame.playerID null"));
    EXPECT_THAT(texts, testing::Contains("ZurazUdez.Card.name null"));

    for (const std::string& bytes : {Veteran(), allNull}) {
        const SaveGame save = DecodeSave(bytes);
        EXPECT_EQ(TextMembersIn(EncodeSave(save)), TextMembersIn(bytes));
        // A second round trip shows that the nulls survive more than the first rewrite.
        EXPECT_EQ(TextMembersIn(EncodeSave(DecodeSave(EncodeSave(save)))), TextMembersIn(bytes));
    }
    // The game reads a null as the text that a new record holds, and a change is written as it is.
    SaveGame save = DecodeSave(allNull);
    EXPECT_EQ(save.displayName, kDefaultDisplayName);
    EXPECT_EQ(save.equippedTeam->tiresID, "300");
    save.displayName = "speedy";
    EXPECT_THAT(TextMembersIn(EncodeSave(save)), testing::Contains("ZurazUdez.SaveGame.displayName speedy"));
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
    // One track instead of four, with an impossible count. Decoding fills the cup up to four
    // tracks and cuts the count to 3, which is then the total, as the others add nothing.
    odd.levelData->cupsProgress[0].tracks = {{.goldBarrels = INT32_MAX}};
    const SaveGame save = DecodeSave(EncodeSave(odd));
    EXPECT_EQ(save.equippedTeam->kartID, "200");
    EXPECT_EQ(save.activeMissionIDs.size(), 3u);
    EXPECT_EQ(save.cardPackTimers->cardPacks.size(), 3u);
    // The last requirement was dropped above, yet index 6 must hold Sunday again.
    EXPECT_EQ(save.wSC_PlayerEntry->requirements.at(6).day, DayOfWeek::Sunday);
    EXPECT_EQ(save.levelData->cupsProgress[0].tracks.size(), 4u);
    EXPECT_EQ(save.levelData->GoldBarrels(), 3);

    odd.inventory = std::make_shared<PlayerInventory>();
    // Gaps are filled in, but text that is not whole JSON makes the entire save fail.
    odd.inventory->serializedCloset = "{";
    EXPECT_THROW(DecodeSave(EncodeSave(odd)), std::exception);
}

TEST(SaveFormat, MutatedSavesAreRefusedOrSound) {
    const std::string original = Veteran();
    // The fixed seed gives the same 2000 rounds in each run, so a reported round can be repeated.
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = original;
        // Makes one to three edits. The subtraction is unsigned and wraps below zero, so a
        // remainder of 0 to 3 becomes a byte from 252 to 255, and one of 4 to 23 a byte from 0 to
        // 19.
        for (int edits = 1 + random() % 3; edits > 0; --edits) bytes[random() % bytes.size()] = random() % 24 - 4;
        // Each eighth round, starting with round 0, also cuts the bytes off at a random length,
        // possibly to nothing.
        if (round % 8 == 0) bytes.resize(random() % bytes.size());
        SaveGame save;
        try {
            save = DecodeSave(bytes);
        } catch (const std::exception&) {
            continue;
        }
        ++accepted;
        // What the decoder accepts must also survive being written and read again.
        ASSERT_NO_THROW(DecodeSave(EncodeSave(save))) << "round " << round;
    }
    // Without this the test would pass even if every save were refused and nothing had been
    // written back.
    EXPECT_GT(accepted, 0);
}

class DataManagerTest : public EngineTest {
protected:
    DataManagerTest() { Add<DataManager>(); }
};

TEST_F(DataManagerTest, ANewSaveIsWrittenOnlyWhenAskedAndKeepsItsDictionaries) {
    EXPECT_EQ(DataManager::LocalData().coins, 100);
    // Losing focus must not write a save that nobody asked for, so no file exists after the
    // restart.
    Application::SetFocus(false);
    Restart();
    EXPECT_FALSE(DataManager::CheckIfFileExists());

    SaveGame& save = DataManager::LocalData();
    save.avatarItemsData["Hat_2"] = {"Hat_2", 300, true, false};
    save.inventory = std::make_shared<PlayerInventory>();
    save.inventory->closet[3][7] = 1;
    // The closet is put into its text form by hand before saving, while the avatar items above
    // come back without such a call.
    save.inventory->SerializeInventory();
    DataManager::SaveLocal();
    Restart();
    const SaveGame& loaded = DataManager::LocalData();
    EXPECT_TRUE(loaded.fileFound);
    EXPECT_EQ(loaded.avatarItemsData.GetOr("Hat_2").price, 300);
    EXPECT_EQ(loaded.inventory->closet.GetOr(3).GetOr(7), 1);
    // The text is compared whole, so the order of the keys counts as well as their values.
    EXPECT_EQ(loaded.inventory->serializedKartCustomization, R"({"keys":[0,2,1,3,4],"values":[-1,-1,-1,-1,25]})");
    EXPECT_EQ(Json::parse(loaded.gsStoreListing)["store_items"][10]["quantity"], 1992);
}

TEST_F(DataManagerTest, RegainingFocusMakesNewRecordsAndKeepsMissionCounts) {
    DataManager::NewGame();
    // Copies the pointer, not the record: the check below asks whether another object has taken
    // its place, not whether the contents differ.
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
    // The damaged bytes are kept unchanged under a new name, so starting a new game does not
    // destroy them.
    EXPECT_EQ(ReadFile(dataFolder.Path() / "gamesave.pimbo.damaged-1"), truncated);
    EXPECT_FALSE(DataManager::Install(truncated));
    EXPECT_EQ(DataManager::LoadData().coins, 100);
}

TEST_F(DataManagerTest, ASaveWhoseDictionariesHoldNumbersBeyondTheirKindIsSetAside) {
    SaveGame crafted = DecodeSave(Veteran());
    // Twenty nines exceed even an unsigned 64-bit number, whose largest value is about 1.8 times
    // ten to the nineteenth.
    crafted.inventory->serializedKartCustomization = R"({"keys":[0],"values":[99999999999999999999]})";
    crafted.SerializeDictionaries();
    SaveGame pricey = DecodeSave(Veteran());
    pricey.avatarItemsData["Hat_2"] = {"Hat_2", 300, true, false};
    pricey.SerializeDictionaries();
    // The price is changed in the text after the dictionaries were serialized, so the text and not
    // the map holds the large number. 3000000000 lies above 2147483647, the most a signed 32-bit
    // number can hold.
    std::string& text = *pricey.avatarItemsDataSerialized;
    text.replace(text.find("300"), 3, "3000000000");
    for (const SaveGame& save : {crafted, pricey}) {
        const std::string bytes = EncodeSave(save);
        WriteFileAtomically(DataManager::SaveFile(), bytes);
        EXPECT_EQ(DataManager::LoadData().coins, 100);
        EXPECT_FALSE(DataManager::CheckIfFileExists());
        EXPECT_FALSE(DataManager::Install(bytes));
    }
    // Two files were refused, and the second took the next number instead of replacing the first.
    EXPECT_TRUE(fs::exists(dataFolder.Path() / "gamesave.pimbo.damaged-2"));
}

TEST_F(DataManagerTest, AFailedWriteLeavesTheOldFileAndLosesNothingInMemory) {
    ASSERT_TRUE(DataManager::Install(Veteran()));
    const fs::path obstacle = dataFolder.Path() / "gamesave.pimbo.tmp";
    // A directory under the temporary file's name makes the write fail before the real save is
    // touched.
    fs::create_directory(obstacle);
    DataManager::LocalData().coins = 5;
    EXPECT_FALSE(DataManager::SaveLocal());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(ReadFile(DataManager::SaveFile()), Veteran());
    // Loading after the failed write must not bring back the older value from the file.
    EXPECT_EQ(DataManager::LoadData().coins, 5);

    fs::remove(obstacle);
    // No save is asked for after the obstacle is gone; the 5 coins must still be there when the
    // game is back.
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
        // The child has its own copy of the memory, so its coins reach the parent only through the
        // file.
        if (child == 0) {
            for (int saves = 1; saves <= kSavesAtMost; ++saves) {
                // Each save holds one coin more than the last, so the number found later tells how
                // far the child got.
                DataManager::LocalData().coins = before + saves;
                DataManager::SaveLocal();
            }
            // Leaves without running destructors or exit handlers, so the child does not go on
            // into the rest of the test program.
            _exit(0);
        }
        // Waits anywhere from nothing to just under 20 milliseconds, so the kill can fall before,
        // between or within writes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        // The child must be gone before the parent restarts, or both could use the file at once.
        waitpid(child, nullptr, 0);

        Restart();
        const SaveGame& save = DataManager::LocalData();
        ASSERT_TRUE(save.fileFound) << "seed " << seed << ", round " << round;
        ASSERT_GE(save.coins, before) << "seed " << seed;
        ASSERT_LE(save.coins, before + kSavesAtMost) << "seed " << seed;
        // The child never changes the gems, so another number would mean a save that is not whole.
        EXPECT_EQ(save.gems, 730);
        roundsThatSaved += save.coins > before;
    }
    // If each child died before its first save, the rounds above would have shown nothing.
    EXPECT_GT(roundsThatSaved, 0) << "no child lived to save";
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "gamesave.pimbo.damaged-1"));
}

TEST_F(DataManagerTest, TheKartVaultIsCompleteWithEveryStickerAndDriftSkin) {
    for (int sticker = 0; sticker < 36; ++sticker) PlayerInventory::AddItemToKartVault(0, sticker);
    // Thirty calls add only 29 different skins: 28 goes in twice and 29 is left out. The duplicate
    // must not stand in for the one still lacking.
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
    // The 1000 counts as completed and stays, while the unfinished 1 goes back to 0.
    EXPECT_EQ(progress.ToJson(), R"({"keys":["Drift_Race","Coins_Lap"],"values":[1000,0]})");
}

}  // namespace
}  // namespace ZurazUdez

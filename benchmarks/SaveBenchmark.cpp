// Encoding and decoding the save of a player who has finished the game. A save is encoded after every change.
#include <benchmark/benchmark.h>

#include "app/save/SaveFormat.h"
#include "app/save/SaveGame.h"

namespace ZurazUdez {
namespace {

// Fills the level, inventory, price and mission parts of a save from constants, so that both
// benchmarks work on the same load in every run.
SaveGame FinishedGame() {
    constexpr int kCups = 38, kItemsOfAKind = 31, kPricedItems = 70, kMissions = 28;
    SaveGame save;
    PlayerLevelData& level = *save.levelData;
    level.cupsProgress.assign(kCups, {"CupAA", true});
    level.unlockedCharacters.assign(kItemsOfAKind, {"WrestlerBorvandel Character"});
    level.unlockedKarts = level.unlockedTires = level.unlockedCharacters;
    save.inventory = std::make_shared<PlayerInventory>();
    PlayerInventory& inventory = *save.inventory;
    inventory.CharacterCards.assign(kItemsOfAKind, {"card-117", "Character", "WrestlerBorvandel Character", 5});
    inventory.KartCards = inventory.TiresCards = inventory.CharacterCards;
    // Seventy codes, Shirt_0 to Shirt_69, each get two prices and an avatar item; the first 28,
    // with i from 0 to 27, get mission progress too.
    for (int i = 0; i < kPricedItems; ++i) {
        const std::string code = "Shirt_" + std::to_string(i);
        save.customizablePrices[code] = save.avatarItemPrices[code] = i;
        save.avatarItemsData[code] = {code, i};
        if (i < kMissions) save.missionProgress[code] = i;
    }
    // DecodeAFinishedGame passes this save straight to EncodeSave, so the dictionaries have to be
    // serialized before it is returned.
    save.SerializeDictionaries();
    return save;
}

void EncodeAFinishedGame(benchmark::State& state) {
    SaveGame save = FinishedGame();
    // The save is built before the loop and so is not timed, while serializing its dictionaries
    // counts as part of each encoding.
    for (auto _ : state) {
        save.SerializeDictionaries();
        benchmark::DoNotOptimize(EncodeSave(save));
    }
}
BENCHMARK(EncodeAFinishedGame)->Unit(benchmark::kMicrosecond);

void DecodeAFinishedGame(benchmark::State& state) {
    // Encoded once outside the timed loop; each turn then decodes the same bytes.
    const std::string bytes = EncodeSave(FinishedGame());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(bytes));
    state.counters["bytes"] = bytes.size();
}
BENCHMARK(DecodeAFinishedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZurazUdez

BENCHMARK_MAIN();

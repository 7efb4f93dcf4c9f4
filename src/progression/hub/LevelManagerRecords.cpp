// The hub's part that keeps the save's records: reading them, storing them back and saving.
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez {

// AddToStatistics walks both arrays with one index, so a slot added to one and not to the other
// stops the build here.
static_assert(kStatisticCounters.size() == std::tuple_size_v<RaceStats::Statistics>);

void LevelManager::SetPlayerData(std::shared_ptr<PlayerLevelData> data) {
    playerLevelData = std::move(data);
    SetPlayerLevelData();
}

void LevelManager::SetPlayerLevelData() {
    UpdateLevelBar();
    DataManager::LocalData().levelData = playerLevelData;
    ServerManager::SaveGame();
}

// The team is assigned into the existing object, so other holders of the pointer see it too. The
// signal comes last, once the save's data has the new team, because listeners such as TeamIcons
// redraw from it.
void LevelManager::SavePlayerTeam(PlayerTeam team) {
    *playerTeam = std::move(team);
    DataManager::LocalData().equippedTeam = playerTeam;
    ServerManager::SaveGame();
    looksChanged();
}

void LevelManager::SetPlayerInventory(std::shared_ptr<PlayerInventory> inventory) {
    playerInventory = std::move(inventory);
    SetInventoryData();
}

// The inventory is serialized before the save is written, so that the write finds its current
// state.
void LevelManager::SetInventoryData() {
    playerInventory->SerializeInventory();
    DataManager::LocalData().inventory = playerInventory;
    ServerManager::SaveGame();
    looksChanged();
}

// The result points into the owned vector: adding to that vector or replacing it can leave the
// pointer dangling, so use it at once. Null means that the part is not owned.
Unlockables* LevelManager::GetUpgradeInfo(TeamPart part) {
    std::vector<Unlockables>& owned = GetUnlockablesOfType(part.Kind());
    const auto found = std::ranges::find(owned, part.Name(), &Unlockables::name);
    return found == owned.end() ? nullptr : &*found;
}

// For a cup with an entry just the track at this index is copied, and its other tracks keep their
// saved results. A cup without one is added whole.
void LevelManager::SetCupProgress(const CupsPlayed& cup, int index) {
    if (CupsPlayed* saved = playerLevelData->FindCup(cup.cupID)) {
        saved->tracks.at(index) = cup.tracks.at(index);
    } else {
        playerLevelData->cupsProgress.push_back(cup);
    }
    SetPlayerLevelData();
}

void LevelManager::SaveCupProgress(std::vector<CupsPlayed> progress) {
    playerLevelData->cupsProgress = std::move(progress);
    SetPlayerLevelData();
}

void LevelManager::SetWSCPlayerEntry(WSC_PlayerEntry entry) {
    playerLevelData->wSC_PlayerEntry = std::move(entry);
    SetPlayerLevelData();
}

void LevelManager::SetPlayerStatistics(const RaceStats::Statistics& raceStatistics) {
    AddToStatistics(raceStatistics);
    ServerManager::SaveGame();
}

// Changes the save's data in memory and leaves the writing to its caller, as GrantNextLevel needs.
void LevelManager::AddToStatistics(const RaceStats::Statistics& raceStatistics) {
    PlayerStatistics& lifetime = *DataManager::LocalData().playerStatistics;
    for (size_t slot = 0; slot < kStatisticCounters.size(); ++slot) {
        int& counter = lifetime.*kStatisticCounters[slot];
        const bool isTotal = kStatisticCounters[slot] == &PlayerStatistics::cupsFinished;
        // A slot of 0 leaves its counter alone. Otherwise the slot is added, so 40 and 3 give 43,
        // except for cupsFinished, which arrives as a total: 4 and 5 give 5, not 9.
        if (raceStatistics[slot] != 0) counter = raceStatistics[slot] + (isTotal ? 0 : counter);
    }
}

// Tickets have no counter. Whatever is neither a ticket nor coins is counted as gems.
void LevelManager::CountReward(Reward paid) {
    if (paid.currency == CurrencyType::TicketWSC) return;
    const StatisticSlot slot =
        paid.currency == CurrencyType::Coins ? StatisticSlot::TotalCoins : StatisticSlot::TotalGems;
    RaceStats::Statistics statistics{};
    statistics[static_cast<size_t>(slot)] = paid.quantity;
    SetPlayerStatistics(statistics);
}

}  // namespace ZurazUdez

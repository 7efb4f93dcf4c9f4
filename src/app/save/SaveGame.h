// Everything that is kept of a player; a default-made one is a new player's. SaveFormat gives its stored form.
// The records in it are shared-owned, because the save is read anew under the screens that hold them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/PlayerInventory.h"
#include "app/save/PlayerStatistics.h"
#include "engine/core/DateTime.h"
#include "engine/storage/nrbf/NullableString.h"
#include "progression/calendar/LastLoginData.h"
#include "progression/hub/PlayerLevelData.h"
#include "progression/packs/TimeRecords.h"
#include "race/data/PlayerTeam.h"

namespace ZurazUdez {

constexpr std::string_view kDefaultDisplayName = "Avatar";

// An avatar item as the shop's catalogue last described it.
struct ItemStoreData {
    std::string shortCode;
    int price = 0;
    bool availability = false;
    bool promotion = false;
};

void to_json(Engine::Json& json, const ItemStoreData& item);
void from_json(const Engine::Json& json, ItemStoreData& item);

// The shop's catalogue for a player who has never been online, in the form that the backend sends.
const std::string& OfflineStoreListing();

struct SaveGame {
    static constexpr size_t kActiveMissionCount = 3;

    void SerializeDictionaries();
    // Throws std::exception when a text is malformed.
    void DeserializeDictionaries();

    bool fileFound = false;
    Engine::DateTime timeStamp = Engine::DateTime::Now();

    // Never null.
    std::shared_ptr<PlayerLevelData> levelData = std::make_shared<PlayerLevelData>();
    std::shared_ptr<PlayerTeam> equippedTeam = std::make_shared<PlayerTeam>();
    std::shared_ptr<WSC_PlayerEntry> wSC_PlayerEntry = std::make_shared<WSC_PlayerEntry>();
    std::shared_ptr<PlayerStatistics> playerStatistics = std::make_shared<PlayerStatistics>();
    std::shared_ptr<TimeRecords> cardPackTimers = std::make_shared<TimeRecords>();
    // Null until the player hub and the login calendar make them.
    std::shared_ptr<PlayerInventory> inventory;
    std::shared_ptr<LastLoginData> lastLoginData;

    // Changed through EconomyManager only.
    int coins = PlayerStatistics::kStartingCoins;
    int gems = 25;
    // From 0, before the tutorial race, to 8, when the tutorial is over.
    int FTUE_Progress = 0;
    // The arcade series last joined, and whether the prize of the one before it waits.
    Engine::NullableString arcadeID;
    bool prizeArcade = false;
    std::vector<std::string> activeMissionIDs = std::vector<std::string>(kActiveMissionCount);
    Engine::NullableString gsStoreListing = OfflineStoreListing();
    int customizablesBought = 0;

    Engine::NullableString displayName{kDefaultDisplayName};
    bool usernameAssigned = false;
    int usernameChanges = 0;
    // The player said to be under 13.
    bool coppaRestriction = false;
    // The account's only credential: never shown, shared or logged.
    Engine::NullableString playerID;
    Engine::NullableString facebookExternalID;
    // These two hold a marker once that sign-in is linked, never the token.
    Engine::NullableString facebookAuthToken;
    Engine::NullableString appleAuthToken;
    // From an earlier backend.
    Engine::NullableString gameSparksID;

    // The dictionaries reach the file only as the texts below.
    Framework::SerializableDictionary<std::string, int> missionProgress;
    Framework::SerializableDictionary<std::string, int> customizablePrices;
    Framework::SerializableDictionary<std::string, int> avatarItemPrices;
    Framework::SerializableDictionary<std::string, ItemStoreData> avatarItemsData;
    std::optional<std::string> missionProgressSerialized;
    std::optional<std::string> customizablePricesSerialized;
    std::optional<std::string> avatarItemPricesSerialized;
    std::optional<std::string> avatarItemsDataSerialized;
};

}  // namespace ZurazUdez

/*
 * Records and looks up owned items in two-level dictionaries, from a group to its items. The
 * static methods share one inventory through Held, while SerializeInventory and
 * DeserializeInventory copy between an object's dictionaries and its JSON texts. Adding an item
 * changes only the dictionary, so the texts are stale until SerializeInventory runs.
 */
#include "app/save/PlayerInventory.h"

#include "app/save/DataManager.h"
#include "collection/avatar/AvatarSkin.h"
#include "collection/kart/KartCustomization.h"
#include "progression/hub/LevelManager.h"
#include "race/kart/effects/DriftSkin.h"

namespace ZurazUdez {
namespace {

PlayerInventory& Held() {
    // The hub's inventory takes precedence. Without a hub the save's own is used, and created if
    // it is null.
    if (const LevelManager* hub = LevelManager::Instance()) return *hub->playerInventory;
    std::shared_ptr<PlayerInventory>& inventory = DataManager::LocalData().inventory;
    if (!inventory) inventory = std::make_shared<PlayerInventory>();
    return *inventory;
}

bool Owns(const PlayerInventory::DoubleDictionary& owned, int group, int item) {
    const PlayerInventory::IntDictionary* items = owned.Find(group);
    return items && items->ContainsKey(item);
}

int CountOwned(const PlayerInventory::DoubleDictionary& owned) {
    int count = 0;
    // With group 0 holding items 3 and 5, and group 1 holding item 2, the result is 2 + 1 = 3.
    for (const auto& [group, items] : owned) count += items.Count();
    return count;
}

}  // namespace

void PlayerInventory::SerializeInventory() {
    serializedKartVault = SerializeDoubleDictionary(kartVault);
    serializedCloset = SerializeDoubleDictionary(closet);
    serializedKartCustomization = kartCustomization.ToJson();
}

void PlayerInventory::DeserializeInventory() {
    // Changes made to the dictionaries since the last SerializeInventory are lost here.
    kartVault = DeserializeDoubleDictionary(serializedKartVault);
    closet = DeserializeDoubleDictionary(serializedCloset);
    kartCustomization = IntDictionary::FromJson(serializedKartCustomization);
}

void PlayerInventory::AddItemToUserCloset(int feature, int variation) {
    Held().closet[feature].Add(variation, 1);
}

bool PlayerInventory::IsItemInUserCloset(int feature, int variation) {
    return Owns(Held().closet, feature, variation);
}

void PlayerInventory::AddItemToKartVault(int type, int element) {
    Held().kartVault[type].Add(element, 1);
}

bool PlayerInventory::IsItemInKartVault(int type, int element) {
    return Owns(Held().kartVault, type, element);
}

bool PlayerInventory::IsAvatarClosetCompleted() {
    // Compares the number of owned pieces only, not which ones they are.
    return CountOwned(Held().closet) >= AvatarSkin::Default()->totalFeatureVariations();
}

bool PlayerInventory::IsKartVaultCompleted() {
    return CountOwned(Held().kartVault) >= EnumCount<ESticker>() + EnumCount<DriftSkin>();
}

}  // namespace ZurazUdez

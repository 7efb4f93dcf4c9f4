#include "app/save/PlayerInventory.h"

#include "app/save/DataManager.h"

namespace ZurazUdez {
namespace {

PlayerInventory& Held() {
    std::shared_ptr<PlayerInventory>& inventory = DataManager::LocalData().inventory;
    if (!inventory) inventory = std::make_shared<PlayerInventory>();
    return *inventory;
}

bool Owns(const PlayerInventory::DoubleDictionary& owned, int group, int item) {
    const PlayerInventory::IntDictionary* items = owned.Find(group);
    return items && items->ContainsKey(item);
}

}  // namespace

void PlayerInventory::SerializeInventory() {
    serializedKartVault = SerializeDoubleDictionary(kartVault);
    serializedCloset = SerializeDoubleDictionary(closet);
    serializedKartCustomization = kartCustomization.ToJson();
}

void PlayerInventory::DeserializeInventory() {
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

}  // namespace ZurazUdez

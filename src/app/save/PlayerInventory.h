// What the player has collected: cards, and the pieces of the avatar and the kart.
// The three dictionaries reach the file only as their JSON texts, which the inventory's owner, the player hub, keeps
// in step with SerializeInventory and DeserializeInventory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "collection/cards/Card.h"
#include "engine/storage/nrbf/NullableString.h"
#include "framework/containers/SerializableDictionary.h"

namespace ZurazUdez {

constexpr std::string_view kDefaultAvatarSkin = "////Af8AfwB0VBcG////AP///wE=";

struct PlayerInventory {
    using IntDictionary = Framework::SerializableDictionary<int, int>;
    using DoubleDictionary = Framework::SerializableDictionary<int, IntDictionary>;

    PlayerInventory() { SerializeInventory(); }

    void SerializeInventory();
    void DeserializeInventory();
    static std::string SerializeDoubleDictionary(const DoubleDictionary& dictionary) { return dictionary.ToJson(); }
    static DoubleDictionary DeserializeDoubleDictionary(std::string_view text) {
        return DoubleDictionary::FromJson(text);
    }

    // These act on the inventory that the player hub holds.
    static void AddItemToUserCloset(int feature, int variation);
    static bool IsItemInUserCloset(int feature, int variation);
    static void AddItemToKartVault(int type, int element);
    static bool IsItemInKartVault(int type, int element);
    static bool IsAvatarClosetCompleted();
    static bool IsKartVaultCompleted();

    int bodyType = 0;
    Engine::NullableString avatarSkin{kDefaultAvatarSkin};
    // Keys 0 to 3 give the sticker on each side (-1 for none), key 4 the drift skin.
    IntDictionary kartCustomization = {{0, -1}, {2, -1}, {1, -1}, {3, -1}, {4, 25}};
    std::vector<Card> CharacterCards;
    std::vector<Card> KartCards;
    std::vector<Card> TiresCards;
    // Avatar feature to owned variations, each with the value 1.
    DoubleDictionary closet;
    // 0 (stickers) or 1 (drift skins) to owned elements, each with the value 1.
    DoubleDictionary kartVault;

    Engine::NullableString serializedCloset;
    Engine::NullableString serializedAvatarStore;
    Engine::NullableString serializedKartVault;
    Engine::NullableString serializedKartCustomization;
};

}  // namespace ZurazUdez

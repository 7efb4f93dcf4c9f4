// What the avatar's items cost and whether they are on sale: as the backend says, or else as the save remembers.
#pragma once

#include "app/backend/BackendAnswer.h"
#include "app/save/SaveGame.h"
#include "collection/avatar/AvatarSkin.h"

namespace ZurazUdez {

struct AvatarItems {
    // Nothing when the request failed or was refused, or the answer holds no list.
    static std::optional<AvatarItems> FromAnswer(const BackendAnswer& answer);
    // The save's tables, with the skin's own terms for every item that they lack.
    static AvatarItems LoadLocalData(const SaveGame& save, const AvatarSkin& skin);

    // The item's own terms where the tables do not know its code.
    ItemStoreData TermsOf(const Feature& item) const;
    void StoreIn(SaveGame& save) const;

    // By item code.
    SerializableDictionary<std::string, int> itemPrices;
    SerializableDictionary<std::string, ItemStoreData> itemsData;
};

}  // namespace ZurazUdez

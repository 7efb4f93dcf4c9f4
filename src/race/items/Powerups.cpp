/*
 * Loads the item templates on first demand and keeps two lists of them, one for races and one for
 * multiplayer; an item marked Both is in each.
 */
#include "race/items/Powerups.h"

namespace ZurazUdez {
namespace {

PowerupList LoadAllBut(EGameplayType excluded) {
    PowerupList items;
    // The order of this listing is the order of the items.
    for (const std::string& name : Resources::List(Powerups::kFolder, kTemplateExtension)) {
        auto& item = Resources::Template(name).RequireComponent<PowerupBase>();
        if (item.gameplayType != excluded) items.emplace_back(&item);
    }
    return items;
}

}  // namespace

const PowerupList& Powerups::Prefabs() {
    auto& list = Shared<Powerups>()._prefabs;
    if (!list) {
        list = LoadAllBut(EGameplayType::Multiplayer);
        Log::Info("{} Powerups loaded from resources", list->size());
    }
    return *list;
}

const PowerupList& Powerups::MultiplayerPrefabs() {
    auto& list = Shared<Powerups>()._multiplayerPrefabs;
    if (!list) list = LoadAllBut(EGameplayType::Race);
    return *list;
}

void Powerups::Clear() {
    Log::Info("Clearing powerups");
    // References obtained from Prefabs end here, and its next call loads the list anew.
    Shared<Powerups>()._prefabs.reset();
}

}  // namespace ZurazUdez

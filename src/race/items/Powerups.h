// The catalogue: the templates of all items, as one list for races and one for the arena.
#pragma once

#include "race/items/PowerupBase.h"

namespace ZurazUdez {

using PowerupList = std::vector<Ref<PowerupBase>>;

class Powerups {
public:
    static constexpr std::string_view kFolder = "PhotonPrefabs/Powerups";

    static const PowerupList& Prefabs();
    static const PowerupList& MultiplayerPrefabs();
    // Forgets the race list.
    static void Clear();

private:
    std::optional<PowerupList> _prefabs, _multiplayerPrefabs;
};

}  // namespace ZurazUdez

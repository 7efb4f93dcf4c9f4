/*
 * Packs what the hub knows about the player into KartSetup::Own() and then loads the lobby scene.
 * The packing comes first because it reads LevelManager, which belongs to the scene being left.
 * Parts travel as indexes, and upgrades and customization as JSON strings.
 */
#include "multiplayer/lobby/MultiplayerLoader.h"

#include "engine/scene/Scenes.h"
#include "multiplayer/MultiplayerSettings.h"
#include "multiplayer/kart/KartSetup.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez::MultiPlayer {

const Registered<MultiplayerLoader, MultiplayerContainer> registered;

void MultiplayerLoader::Describe(Schema<MultiplayerLoader>& schema) {
    schema.Method("LoadLobby", &MultiplayerLoader::LoadLobby);
}

void MultiplayerLoader::LoadLobby() {
    PassPlayerData();
    Scenes::Load(MultiplayerSettings::Instance().lobbySceneName);
}

void MultiplayerLoader::PassPlayerData() {
    LevelManager& hub = *LevelManager::Instance();
    // Default tires are never looked up. For them, and for a part without upgrade information, the
    // JSON of an empty Unlockables is used, so there is always a string to read.
    const auto upgradesOf = [&](TeamPart part) {
        const Unlockables* const upgrades = part == MiniTires::Default ? nullptr : hub.GetUpgradeInfo(part);
        return UpgradesToJson(upgrades ? *upgrades : Unlockables());
    };
    const PlayerTeam& playerTeam = hub.GetPlayerTeam();
    const TeamPart character = TeamPart::FromTeamId(CardType::Character, playerTeam.characterID);
    const TeamPart kart = TeamPart::FromTeamId(CardType::Kart, playerTeam.kartID);
    const TeamPart tires = TeamPart::FromTeamId(CardType::Tires, playerTeam.tiresID);

    // Tires are stored one below their part index, so index 3 becomes 2, while the default ones
    // get kDefaultTires. The XP values are joined with commas: 10 and 20 become "10,20".
    KartSetup::Own() = {
        .characterIndex = character.Index(),
        .characterUpgradeInfo = upgradesOf(character),
        .kartIndex = kart.Index(),
        .kartUpgradeInfo = upgradesOf(kart),
        .tiresIndex = tires == MiniTires::Default ? KartSetup::kDefaultTires : tires.Index() - 1,
        .tiresUpgradeInfo = upgradesOf(tires),
        .avatarSkin = hub.GetPlayerInventory()->avatarSkin,
        .kartCustomizationString = hub.GetPlayerInventory()->kartCustomization.ToJson(),
        .level = hub.GetPlayerLevel(),
        .xpString = fmt::format("{}", fmt::join(hub.GetPlayerXP(), ",")),
    };
}

}  // namespace ZurazUdez::MultiPlayer

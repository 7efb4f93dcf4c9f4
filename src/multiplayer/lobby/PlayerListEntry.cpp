/*
 * Shows one player's name, icon and readiness, and lets the local player change their own.
 * InitializeWithPlayer must run before OnStart, which compares ownerId with the local actor. A tap
 * changes the row and the player's room property; on other clients LobbyPanel passes that change
 * to SetPlayerReady.
 */
#include "multiplayer/lobby/PlayerListEntry.h"

#include "framework/localization/Localization.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/lobby/LobbyPanel.h"
#include "race/data/TeamComponents.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Rooms;

const Registered<PlayerListEntry> registered;

void PlayerListEntry::Describe(Schema<PlayerListEntry>& schema) {
    schema.Required("nameLabel", &PlayerListEntry::nameLabel)
        .Required("iconImage", &PlayerListEntry::iconImage)
        .Required("readyButton", &PlayerListEntry::readyButton)
        .Required("checkImage", &PlayerListEntry::checkImage)
        .Required("masterBadge", &PlayerListEntry::masterBadge);
}

void PlayerListEntry::InitializeWithPlayer(const Protocol::Player& player) {
    ownerId = player.actor;
    nameLabel->SetText(player.nickname);
    const auto index = player.properties.Get<int>(PLAYER_ICON_INDEX_KEY);
    // Without a published icon index the image is hidden, so the prefab's own sprite does not pass
    // for a character.
    iconImage->SetEnabled(index.has_value());
    if (index) {
        const TeamPart character = TeamPart::FromIndex(CardType::Character, *index);
        iconImage->SetSprite(TeamComponents::Instance()->Get(character)->characterIcon);
    }
    readyButton->Object().SetActive(ownerId == Rooms().LocalActor());
    SetPlayerReady(player.properties.Get<bool>(PLAYER_READY).value_or(false));
}

void PlayerListEntry::OnStart() {
    if (ownerId != Rooms().LocalActor()) return;
    // Clears what an earlier match left in the player's properties. The button gets its listener
    // only afterwards, so isPlayerReady is still false here.
    Rooms().SetPlayerProperties({{{PLAYER_READY, isPlayerReady}, {PLAYER_LIVES, PLAYER_MAX_LIVES}, {kScoreKey, 0}}});
    readyButton->onClick.Add(this, &PlayerListEntry::ToggleReady);
}

void PlayerListEntry::ToggleReady() {
    isPlayerReady = !isPlayerReady;
    SetPlayerReady(isPlayerReady);
    Rooms().SetPlayerProperties({{{PLAYER_READY, isPlayerReady}}});
    // The start button depends on the master's own readiness too; other clients do not get to see
    // it.
    if (Rooms().IsMasterClient()) Ref(FindComponent<LobbyPanel>())->LocalPlayerPropertiesUpdated();
}

// Only changes what is shown. It leaves isPlayerReady alone, as it also serves the rows of other
// players.
void PlayerListEntry::SetPlayerReady(bool playerReady) {
    const Ref<Text> label = readyButton->Object().GetComponentInChildren<Text>();
    label->SetText(Localization::GetLocalizedString(playerReady ? "ARENA_READY" : "ARENA_READY_ASK", kArenaSheet));
    checkImage->SetEnabled(playerReady);
}

}  // namespace ZurazUdez::MultiPlayer

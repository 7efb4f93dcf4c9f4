/*
 * Fills a race ticket from the save and the launch parameters, then leaves for the loading scene.
 * SetupRace gathers the equipped parts, writes the ticket and ends in StartRace, unless the team
 * offer takes over. StartRace raises the overlay and runs GoToRace. The ticket is kept in
 * trackResults, so that ChangeTeam can still swap a part in it after SetupRace.
 */
#include "modes/launch/RaceLoader.h"

#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "collection/team/TeamOffer.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "progression/hub/LevelManager.h"
#include "race/data/TeamComponents.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {

const Registered<RaceLoader> registered;

namespace {

// Seconds in which the loading overlay covers the menu.
constexpr float kDepartureDelay = 0.5f;

// The hub's records are the save's, which is why a race can also be launched from a track scene, where there is no hub.
std::shared_ptr<TeamComponentData> EquippedWithUpgrades(const SaveGame& save, CardType kind) {
    const auto& entry = TeamComponents::Instance()->Equipped(*save.equippedTeam, kind);
    const Unlockables* upgrades = save.levelData->FindOwned(entry->Part());
    // An empty Unlockables is written where there is no record, or for the default tires, so that
    // no upgrades set on the entry earlier stay in force.
    entry->SetUpgradeInformation(upgrades && entry->Part() != MiniTires::Default ? *upgrades : Unlockables());
    return entry;
}

}  // namespace

void RaceLoader::SetupRace(QuickMode quickMode, ETracks track, ETrackVariation trackVariation, ERaceMode raceMode,
                           bool localGhost, float avgLap, float clockBonus, float aiDifficulty, std::string cupID,
                           int trackIndex) {
    const SaveGame& save = DataManager::LocalData();
    characterSelected = EquippedWithUpgrades(save, CardType::Character);
    kartSelected = EquippedWithUpgrades(save, CardType::Kart);
    tiresSelected = EquippedWithUpgrades(save, CardType::Tires);
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // function. A save without an inventory gives the default one.
    const PlayerInventory& inventory = save.inventory ? *save.inventory : PlayerInventory();
    if (characterSelected->Part() == MiniCharacters::Avatar) characterSelected->AvatarSkin = inventory.avatarSkin;
    kartSelected->KartCustomization = inventory.kartCustomization;

    TrackData& ticket = TrackData::Issue();
    trackResults = &ticket;
    ticket.track = track;
    ticket.variation = trackVariation;
    ticket.raceMode = raceMode;
    ticket.cupID = std::move(cupID);
    ticket.averageLapTime = avgLap;
    ticket.clockBonus = clockBonus;
    ticket.raceAILevel = aiDifficulty;
    // The ghost flag counts for these two routes alone, and trackIndex for the other three; the
    // field that is passed over keeps what the ticket was issued with.
    if (quickMode == QuickMode::SingleRace || quickMode == QuickMode::TimeTrial) {
        ticket.localGhost = localGhost;
    } else {
        ticket.trackIndex = trackIndex;
    }
    ticket.SetTeamSelection(characterSelected, kartSelected, tiresSelected);
    const PlayerLevelData& level = *save.levelData;
    ticket.SetPlayerLevel(level.playerLevel, level.playerXP, level.XPNextLevel(), level.lastTier);
    ticket.trackName = ticket.sceneToLoad = TracksInfo::GetTrackScene(track, trackVariation);

    const LevelManager* hub = LevelManager::Instance();
    // Returns without starting the race, which is then up to the offer. On other routes, or with
    // no hub in the scene, the race starts directly.
    if (quickMode == QuickMode::Campaign && hub && TeamOffer::IsDue()) return hub->teamOffer->Setup(false);
    StartRace();
}

void RaceLoader::StartRace() {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    // A repeated call during the departure sends the event again but does not start a second
    // routine.
    if (!departure.IsRunning()) departure = StartRoutine(GoToRace());
}

Routine RaceLoader::GoToRace() {
    co_await Seconds(kDepartureDelay);
    // Loaded on top of the current scene, which stays; the check keeps a second copy from being
    // added.
    if (!Scenes::IsLoaded(kLoadingScene)) co_await Scenes::LoadAsync(kLoadingScene, LoadMode::Additive);
}

// Needs a ticket from SetupRace. The loan goes into the ticket only: characterSelected,
// kartSelected and tiresSelected keep the equipped parts.
void RaceLoader::ChangeTeam(CardType type, std::shared_ptr<TeamComponentData> newTeamMember) {
    TrackData& ticket = *trackResults;
    const auto lend = [&](size_t slot, std::shared_ptr<TeamComponentData>& selection) {
        selection = std::move(newTeamMember);
        ticket.testedTeam[slot] = true;
    };
    // The type matches one of these at most, so newTeamMember is moved from no more than once. Any
    // other type changes nothing.
    if (type == CardType::Character) lend(0, ticket.characterSelection);
    if (type == CardType::Kart) lend(1, ticket.kartSelection);
    if (type == CardType::Tires) lend(2, ticket.tiresSelection);
}

}  // namespace ZurazUdez

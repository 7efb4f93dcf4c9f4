/*
 * Counts mission progress in the save and runs the screen of active missions. The static methods
 * work without the component and change counters by type; the component fills the slots at its
 * start, makes a tile for each, and polls them for the alert icon. A swap goes from a tile through
 * confirmation, then a free timer or an advert, to AssignNewMission, while a claim goes there
 * directly. Slot order in activeMissionIDs and tile order in activeMissionObjects must stay the
 * same, because a tile's position picks the saved ID to replace.
 */
#include "progression/missions/MissionManager.h"

#include "app/ads/AdsManager.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/save/DataManager.h"
#include "app/timers/TimersManager.h"
#include "engine/math/Random.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "framework/tweening/TweenComponentBase.h"
#include "progression/hub/LevelManager.h"
#include "progression/missions/MissionObject.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"

namespace ZurazUdez {
namespace {

const Registered<MissionManager> registered;

using Missions = std::vector<std::shared_ptr<MissionData>>;

constexpr std::string_view kFreeSwapTimer = "resetMission";
constexpr float kFreeSwapSeconds = 43'200;
// Some missions are completed in the menu itself, and counting them raises no event.
constexpr float kAlertCheckSeconds = 1;

struct LoadedMissions {
    LoadedMissions() {
        if (allMissions.empty()) Log::Error("No Mission Data found!");
    }

    // Members are initialized before the constructor's body runs, so the check above sees the
    // loaded list.
    Missions allMissions = Resources::LoadAll<MissionData>("Missions");
};

// The finish settles what the race counted in its one write. The kart drives on from there, and what it meets counts
// for the missions no more than for the race's record: a later write would otherwise keep what the menu's reload drops.
bool IsRaceSettled() {
    const Ref<RaceManager> race = RaceManager::Current();
    // With no race, as in the menu, this is false and counting goes on.
    return race && race->RaceStats().settled.isSettled;
}

// Returns a reference into the save, so callers change the stored counter directly.
int& CounterOf(MissionType type) {
    return DataManager::LocalData().missionProgress[std::string(EnumName(type))];
}

bool IsSwapFree() {
    return TimersManager::Instance()->IsTimerDone(kFreeSwapTimer, 0);
}

// Keeps missions out of the draw whose goal has nothing left to count, such as a stat upgrade when
// every upgrade is done.
bool CanStillBeDone(MissionType type) {
    switch (type) {
        case MissionType::Upgrade_Stat: return !LevelManager::Instance()->playerLevelData->EveryUpgradeDone();
        case MissionType::Buy_AvatarItem: return !PlayerInventory::IsAvatarClosetCompleted();
        case MissionType::Buy_KartCustomizable: return !PlayerInventory::IsKartVaultCompleted();
        default: return true;
    }
}

// In the authored order.
Missions Candidates() {
    const std::vector<std::string>& active = DataManager::LocalData().activeMissionIDs;
    // This is a copy, so erasing from it leaves the shared list whole.
    Missions candidates = MissionManager::AllMissions();
    std::erase_if(candidates, [&](const auto& data) {
        // During a swap the outgoing mission's ID is still in the active list, so the same mission
        // cannot be drawn straight back.
        return std::ranges::count(active, data->id()) > 0 || !CanStillBeDone(data->mission);
    });
    return candidates;
}

void Activate(size_t slot, const MissionData& data) {
    DataManager::LocalData().activeMissionIDs.at(slot) = data.id();
    // The type was being counted while inactive, so without this a new mission could start partly
    // or wholly done.
    CounterOf(data.mission) = 0;
    ServerManager::SaveGame();
}

}  // namespace

void MissionManager::Describe(Schema<MissionManager>& schema) {
    schema.Field("activeMissions", &MissionManager::activeMissions)
        .Required("root", &MissionManager::root)
        .Required("missionsContainer", &MissionManager::missionsContainer)
        .Required("missionPrefab", &MissionManager::missionPrefab)
        .Required("confirmationPanel", &MissionManager::confirmationPanel)
        .Required("confirmationBody", &MissionManager::confirmationBody)
        .Required("confirmationPrice", &MissionManager::confirmationPrice)
        .Required("missionAlertIcon", &MissionManager::missionAlertIcon)
        .Field("missionBounceTweens", &MissionManager::missionBounceTweens);
    schema.Method("ShowMissionsView", &MissionManager::ShowMissionsView)
        .Method("TryChargeForNewMission", &MissionManager::TryChargeForNewMission)
        .Method("CheckForCompletedMissions", &MissionManager::CheckForCompletedMissions);
}

// Stops at the largest int, since going past it would be undefined behaviour.
void MissionManager::IncrementMission(MissionType type) {
    if (IsRaceSettled()) return;
    int& counter = CounterOf(type);
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

void MissionManager::ResetMission(MissionType type) {
    if (IsRaceSettled()) return;
    const auto found = std::ranges::find_if(AllMissions(), [&](const auto& data) { return data->mission == type; });
    // A type that no authored mission uses is reset as well. For the others the goal decides: with
    // a goal of 3, a counter of 2 goes back to 0 and a counter of 3 stays.
    if (found == AllMissions().end() || !(*found)->IsCompleted()) CounterOf(type) = 0;
}

const Missions& MissionManager::AllMissions() {
    return Shared<LoadedMissions>().allMissions;
}

void MissionManager::OnStart() {
    InitializeMissions();
    // The first check is due with no delay, and the name is the one that Describe registers.
    CallRepeating("CheckForCompletedMissions", 0, kAlertCheckSeconds);
}

void MissionManager::InitializeMissions() {
    // Asking starts the timer with no duration, which makes the first swap free.
    IsSwapFree();
    std::vector<std::string>& ids = DataManager::LocalData().activeMissionIDs;
    // A list that is too short gains blank slots, and one that is too long loses its last ones.
    // The loop then fills each slot whose ID matches no authored mission.
    ids.resize(activeMissions);
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        const auto saved = std::ranges::find(AllMissions(), ids[slot], &MissionData::id);
        // Takes the first candidate in authored order, not a random one. Activate stores its ID
        // before the next slot is looked at, so a fresh save gets three different missions. With
        // no candidate left, at() throws.
        const std::shared_ptr<MissionData> data = saved != AllMissions().end() ? *saved : Candidates().at(0);
        if (saved == AllMissions().end()) Activate(slot, *data);

        MissionObject& tile = Instantiate(*missionPrefab, missionsContainer);
        tile.Object().SetName(fmt::format("Mission {}", slot + 1));
        tile.missionManager = this;
        tile.Setup(data);
        // Tiles are added in slot order, which AssignNewMission relies on.
        activeMissionObjects.emplace_back(&tile);
    }
}

void MissionManager::ShowMissionsView(bool state) {
    // The earlier entry is removed whether the view opens or closes, so that opening it twice does
    // not stack two Close handlers.
    BackStack::PopDelete(this, &MissionManager::Close);
    root->SetActive(state);
    if (!state) return;
    // Progress may have changed since the tiles were last drawn.
    for (MissionObject* tile : activeMissionObjects) tile->UpdateStatus();
    BackStack::Push(this, &MissionManager::Close);
    BackStack::ShowBackButton(true);
}

void MissionManager::CheckForCompletedMissions() {
    MissionCompletedHighlight(std::ranges::any_of(
        activeMissionObjects, [](const MissionObject* tile) { return tile->missionData->IsCompleted(); }));
}

void MissionManager::MissionCompletedHighlight(bool state) {
    // The check repeats every second. Without this return it would restart the bounce each time.
    if (missionAlertIcon->IsActiveSelf() == state) return;
    missionAlertIcon->SetActive(state);
    for (TweenComponentBase* tween : missionBounceTweens) {
        // It must also start again when the home screen comes back.
        tween->autoPlay = state;
        if (state) {
            tween->Play();
        } else {
            tween->Stop();
            // A stopped tween can be caught in mid-bounce, so the pose is put back to its resting
            // scale and angle.
            tween->Pose().SetLocalScale(Vec3(1));
            tween->Pose().SetLocalEulerAngles(Vec3(0));
        }
    }
}

void MissionManager::TryAssignNewMission(MissionObject& tile, bool requiresConfirmation) {
    // Remembered here because the confirmation and the advert finish later, and AssignNewMission
    // takes no tile.
    missionToReplace = &tile;
    requiresConfirmation ? ShowConfirmationWindow() : AssignNewMission();
}

void MissionManager::ShowConfirmationWindow() {
    const bool isFree = IsSwapFree();
    confirmationBody->SetText(Localization::GetLocalizedString(
        isFree ? "MISSIONS_CONFIRM_RESET_FREE" : "MISSIONS_CONFIRM_RESET", "MISSIONS"));
    confirmationPrice->SetActive(!isFree);
    confirmationPanel->SetActive(true);
}

void MissionManager::TryChargeForNewMission() {
    // Drops the listeners of an earlier press, so that one successful advert does not bring two
    // swaps.
    StopWaitingForAd();
    if (IsSwapFree()) {
        AssignNewMission();
        // Starts the wait for the next free swap. Paths through an advert or a claim do not touch
        // this timer.
        TimersManager::Instance()->StartTimer(kFreeSwapTimer, kFreeSwapSeconds);
        confirmationPanel->SetActive(false);
        return;
    }
    // Listening begins before the advert is asked for, so that an answer given during the call is
    // not missed.
    EventManager::StartListening(EZurazUdezEvent::PurchaseSuccessful, this, &MissionManager::ProcessPurchase);
    EventManager::StartListening(EZurazUdezEvent::PurchaseFailed, this, &MissionManager::StopWaitingForAd);
    confirmationPanel->RequireComponent<AdsManager>().OnUnityAdsReady("replaceMission");
}

void MissionManager::ProcessPurchase() {
    // The listeners go first: both events are shared, and a later purchase elsewhere must not
    // replace a mission.
    StopWaitingForAd();
    AssignNewMission();
}

void MissionManager::StopWaitingForAd() {
    EventManager::StopListening(EZurazUdezEvent::PurchaseSuccessful, this, &MissionManager::ProcessPurchase);
    EventManager::StopListening(EZurazUdezEvent::PurchaseFailed, this, &MissionManager::StopWaitingForAd);
}

void MissionManager::AssignNewMission() {
    const Missions candidates = Candidates();
    // The upper bound is exclusive, so five candidates give an index from 0 to 4. With none, at()
    // throws and the old mission stays.
    const std::shared_ptr<MissionData> drawn = candidates.at(Random().Int(0, static_cast<int>(candidates.size())));
    // The tile's position is its slot: the second tile gives 1. Activate comes before Setup
    // because Setup draws the counter that Activate sets to 0.
    Activate(std::ranges::find(activeMissionObjects, missionToReplace) - activeMissionObjects.begin(), *drawn);
    missionToReplace->Setup(drawn);
    // Updates the alert at once instead of at the next poll, as a claim may have removed the last
    // completed mission.
    CheckForCompletedMissions();
}

}  // namespace ZurazUdez

// The race manager's set-up: the track as the mode wants it, and the karts on the grid.
#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostKart.h"
#include "modes/hud/RaceHUDPanel.h"
#include "progression/missions/MissionManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/RivalDraw.h"
#include "race/flow/TrackData.h"
#include "race/kart/KartAlphaLocationInTrack.h"
#include "race/kart/RaceKart.h"
#include "race/kart/control/AIData.h"
#include "race/track/StartPosition.h"
#include "race/track/Track.h"

namespace ZurazUdez {

namespace {

// Seconds between the steps, during which the loading overlay covers them.
constexpr float kSetupPause = 0.5f;
// A lap time of 50 seconds gives par times of 50 and 60.
constexpr float kSecondParFactor = 1.2f;
// Where the ghost waits, out of sight, for its replay.
constexpr float kGhostParkingHeight = 1000;

// The last race's last lap would otherwise count towards this one's first.
constexpr std::array kPerRaceMissions{MissionType::Coins_Lap, MissionType::AnyPowerUp_Use_Race, MissionType::Drift_Race,
                                      MissionType::SpeedBooster_Race};

}  // namespace

// The pauses split the work into stages: clear the old state, build the track and the grid, then
// lift the loading overlay and begin the intro. The start runs as a routine of its own, so this
// one ends without waiting for the race.
Routine RaceManager::InitializeRace(ERaceMode mode) {
    co_await Seconds(kSetupPause);
    if (IsTutorial()) {
        DataManager::Load();
    } else {
        for (const MissionType mission : kPerRaceMissions) MissionManager::ResetMission(mission);
    }
    // Restart does not empty this list. Karts left in it would count towards the new race's finish
    // and could end it too early.
    racersFinished.clear();
    Hud().SetCoins(0);
    Hud().SetFlagsEnabled(false);
    Hud().SetSpecialCoinsEnabled(false);

    co_await Seconds(kSetupPause);
    // The level used when there is no ticket to set another.
    float aiLevel = 1;
    if (const TrackData* ticket = TrackData::Find()) {
        RaceStats().timePerLap.assign(raceLaps, 0);
        RaceStats().raceMode = mode;
        RaceStats().trackName = ticket->trackName;
        RaceStats().cupID = ticket->cupID;
        aiLevel = ticket->raceAILevel;
    }
    Time::SetScale(1);
    // Both counts are lowered before the next two calls: SetUpTrack may multiply the flags by the
    // laps, and SpawnRacers fills one slot for each racer.
    if (!HasRivals(mode)) racersCount = 1;
    if (IsSingleLap(mode)) raceLaps = 1;
    SetUpTrack(mode);
    SpawnRacers(mode, aiLevel);

    co_await Seconds(kSetupPause);
    // Sent after the karts are placed, so the overlay does not lift on an empty grid.
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
    StartRoutine(StartRace(mode));
}

void RaceManager::SetUpTrack(ERaceMode mode) {
    ZurazUdez::RaceStats& stats = RaceStats();
    // Each feature is set to on or off and not merely switched on, so nothing stays behind from
    // another mode when the track is used again after a Restart.
    Track()->SetReverse(mode == ERaceMode::Mirror);
    Track()->SetBarrelsEnabled(HasRivals(mode));
    Track()->SetClocksEnabled(mode == ERaceMode::TimeAttack);
    Track()->SetFlagsEnabled(mode == ERaceMode::PassTheFlags);
    Track()->SetSpecialCoinsEnabled(mode == ERaceMode::CollectCoins);
    failedRace = false;

    if (mode == ERaceMode::PassTheFlags) {
        // The total covers all laps, and the HUD and the stats share it, so both count towards the
        // same number.
        stats.maxFlags = GetFlagCount();
        Hud().SetFlagsEnabled(true);
        Hud().SetFlags(0, stats.maxFlags);
    } else if (mode == ERaceMode::CollectCoins) {
        // This mode needs a ticket, since its par times come from the lap time stored there. It
        // runs over a single lap, so one lap time is the par for the whole race.
        const float lapTime = CurrentTrackData()->averageLapTime;
        trackParTimes = {lapTime, lapTime * kSecondParFactor};
        stats.maxSpecialCoins = GetSpecialCoinCount();
        Hud().SetSpecialCoinsEnabled(true);
        Hud().SetSpecialCoins(0, stats.maxSpecialCoins);
    }
}

std::vector<StartPosition*> RaceManager::GetStartPositions() {
    std::vector<StartPosition*> slots = FindComponents<StartPosition>();
    // The grid order comes from the objects' names, compared as text: "Slot10" would come before
    // "Slot2", so numbers need equal width. The first name is the player's slot.
    std::ranges::stable_sort(slots, {}, [](const StartPosition* slot) { return slot->Object().Name(); });
    return slots;
}

void RaceManager::SpawnRacers(ERaceMode mode, float aiLevel) {
    const std::vector<StartPosition*> slots = GetStartPositions();
    // Needs at least as many slots as racers; with fewer, at throws.
    for (int i = 0; i < racersCount; ++i) SetupRacer(i, aiLevel, *slots.at(i), mode == ERaceMode::Mirror);
    // Comes after the loop because the ghost takes its position and heading from the player's
    // kart.
    if (mode == ERaceMode::TimeTrial) SpawnGhost();
}

void RaceManager::SpawnGhost() {
    const Transform& player = PlayerKart().Pose();
    ghost = &Instantiate(Resources::Template("GhostKart").RequireComponent<GhostKart>(),
                         Flattened(player.Position()) + kUp * kGhostParkingHeight, player.Rotation());
}

void RaceManager::SetupRacer(int index, float aiLevel, const StartPosition& slot, bool mirror) {
    const Vec3 position = slot.Pose().Position();
    const Quat rotation = slot.Pose().Rotation();
    RaceKart* kart = nullptr;
    // Index 0 has to be the player, because PlayerKart returns the first kart in the list.
    if (index == 0) {
        kart = &Instantiate(*playerKartPrefab, position, rotation);
        kart->SetupAsPlayer(*Track());
        // The player's character goes in first, so the draws for the rivals are told that it is
        // taken.
        spawnedCharacters.push_back(kart->character);
    } else {
        const auto& templates = AIRacers::Instance()->kartAI;
        const std::optional<Rival> rival = DrawRival(spawnedCharacters, templates.size());
        // An empty draw stops the set-up, since a smaller field would never match racersCount, on
        // which the finish depends.
        if (!rival) throw std::runtime_error("the AI racers are too few to fill the grid");
        spawnedCharacters.push_back(rival->character);
        kart = &Instantiate(*templates[rival->templateIndex], position, rotation);
        // Rivals are numbered from 0, so the kart in slot 1 is rival 0.
        kart->SetupAsNPC(index - 1, aiLevel, *Track());
    }
    kart->AlphaLocationInTrack()->SetMirrorMode(mirror);
    // Added before the event, so a listener already finds the kart in Karts().
    _karts.push_back(kart);
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerAdded, kart);
}

}  // namespace ZurazUdez

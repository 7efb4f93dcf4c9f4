/*
 * Holds the current series for all scenes. It fetches the series id, joins that series in the
 * save, and then fetches its tracks; an empty track list stands for "no series" throughout.
 * NextRace combines the tracks with the race index kept in the preferences, and the menu, the
 * leaderboard and Score all rely on it. GoToNextRaceFromGameplay writes the next scene into the
 * ticket and brings in the loading scene.
 */
#include "modes/arcade/ArcadeMode_Manager.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "modes/arcade/ArcadeRules.h"

namespace ZurazUdez {
namespace {

const Registered<ArcadeMode_Manager> registered;

constexpr float kDepartureDelay = 0.5f;

void ShowFailure(const BackendAnswer& answer, bool back) {
    Log::Warning("No arcade series: {}", answer.Problem());
    ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_SERVER", "ERRORS"), back);
}

void JoinSeries(const std::string& id) {
    SaveGame& save = DataManager::LocalData();
    // Meeting the same series again must not reset the player's progress in it.
    if (save.arcadeID == id) return;
    Prefs().SetInt(PreferenceKeys::kArcadeCurrentRace, 0);
    // A first series has no predecessor and so no prize. Going from "A" to "B" stores "A" as the
    // previous id and opens its claim.
    if (!save.arcadeID.empty()) {
        Prefs().SetString(PreferenceKeys::kPreviousArcadeID, save.arcadeID);
        save.prizeArcade = true;
    }
    // Once the save has the new id, only the preferences know the old one.
    Prefs().Save();
    save.arcadeID = id;
    ServerManager::SaveGame();
}

}  // namespace

std::string ArcadeMode_Manager::Race::Caption() const {
    // Index 0 of 5 is captioned with 1 and 5.
    return Localization::Format("ARCADE_RACE", "EVENTS", index + 1, count);
}

void ArcadeMode_Manager::Describe(Schema<ArcadeMode_Manager>& schema) {
    schema.Field("getIDurl", &ArcadeMode_Manager::getIDurl)
        .Field("getTracks", &ArcadeMode_Manager::getTracks)
        .Method("GoToNextRaceFromGameplay", &ArcadeMode_Manager::GoToNextRaceFromGameplay);
}

void ArcadeMode_Manager::OnCreate() {
    MonoSingleton::OnCreate();
    // A second copy, such as one from a reloaded scene, removes itself and leaves the first in
    // charge.
    if (!IsTheInstance()) return Destroy(&Object());
    Object().KeepAcrossScenes();
}

void ArcadeMode_Manager::OnStart() {
    if (DataManager::CheckIfFileExists()) GetArcadeID();
}

std::optional<ArcadeMode_Manager::Race> ArcadeMode_Manager::NextRace() {
    if (!Existing() || Existing()->tracksPull.empty()) return std::nullopt;
    const std::vector<TracksPull>& tracks = Existing()->tracksPull;
    const int count = static_cast<int>(tracks.size());
    const int stored = Prefs().GetInt(PreferenceKeys::kArcadeCurrentRace);
    // A stored index can lie outside the present list: with 5 tracks, a stored 5 falls back to 0.
    const int index = stored >= 0 && stored < count ? stored : 0;
    return Race{index, count, tracks[index]};
}

bool ArcadeMode_Manager::Score(int points, int raced) {
    const std::optional<Race> next = NextRace();
    if (!next) return false;
    // An index outside the series, such as -1, counts as the current race.
    if (raced < 0 || raced >= next->count) raced = next->index;
    // A race that is retried after a podium has already moved the series on: its points are in, and a retry must
    // neither add them again nor move the series past the race after.
    if (raced != next->index) return false;
    ServerManager& client = ServerManager::Instance();
    client.StartRoutine(client.SendArcadePoints(points, Existing()->arcadeID, raced, next->count));
    // True means that sending has begun, not that the server has accepted the points.
    return true;
}

void ArcadeMode_Manager::GetArcadeID() {
    // Calls made during a fetch share it; a later call fetches again.
    if (!request.IsRunning()) request = StartRoutine(FetchSeries());
}

Routine ArcadeMode_Manager::FetchSeries() {
    const BackendAnswer series = co_await ServerManager::Get(getIDurl);
    series.LogBody();
    if (!series.Ok() || series.TextAt({"arcade_id"}).empty()) co_return ShowFailure(series, false);
    arcadeID = series.TextAt({"arcade_id"});
    // Joined before the tracks are requested, so the prize claim for the old series is opened even
    // if the track list fails.
    JoinSeries(arcadeID);

    const BackendAnswer list = co_await ServerManager::Get(getTracks + Services::EscapeUrl(arcadeID));
    list.LogBody();
    std::vector<TracksPull> tracks = Arcade::ReadTracks(list.json);
    // A failed or empty answer leaves the tracks already held untouched.
    if (!list.Ok() || tracks.empty()) co_return ShowFailure(list, true);
    tracksPull = std::move(tracks);
}

void ArcadeMode_Manager::GoToNextRaceFromGameplay() {
    TrackData* ticket = TrackData::Find();
    const std::optional<Race> next = NextRace();
    if (!ticket || !next) return;
    // A destination other than the main menu also lets ArcadeLeaderboard stop for its screen; it
    // fills in the rest of the ticket there.
    ticket->trackName = ticket->sceneToLoad = next->track.Scene();
    StartRoutine(GoToRace());
}

Routine ArcadeMode_Manager::GoToRace() {
    co_await Seconds(kDepartureDelay);
    // Additive loading leaves the current scene in place. The progress is only logged, scaled so
    // that the ready mark counts as 1, and the loop waits for IsDone.
    for (const SceneOperation load = Scenes::LoadAsync(kLoadingScene, LoadMode::Additive); !load.IsDone();) {
        Log::Debug("loading progress {0}", Clamp01(load.Progress() / SceneOperation::kReadyProgress));
        co_await NextFrame();
    }
}

}  // namespace ZurazUdez

/*
 * Keeps one client alive across scenes and carries each save from memory to the file and on to the
 * backend. SaveGame marks the progress as unsent, writes the file and counts an upload as waiting;
 * OnUpdate sees the finished write and starts Upload, which acknowledges the progress only if
 * nothing changed meanwhile. Deleting the account and restarting from the file both suspend saving
 * first, and LoadLauncher lifts that once the save is loaded again. Requests share the base
 * address and the token of the single instance.
 */
#include "app/backend/ServerManager.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/SocialData.h"
#include "app/backend/UnsentProgress.h"
#include "app/save/DataManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "services/LaunchSettings.h"
#include "services/Phone.h"
#include "services/http/Http.h"

namespace ZurazUdez {

using Services::Future;
using Services::HttpRequest;

namespace {

const Registered<ServerManager> registered;

constexpr std::string_view kUploadRoutine = "Upload";
// Writes in quick succession are uploaded in their latest state.
constexpr float kUploadDelay = 0.5f;
constexpr float kRestartDelay = 1;

Ref<ServerManager>& Current() {
    return Shared<Ref<ServerManager>>();
}

// The saves asked for in this run, and the last of them that reached the file.
struct SaveChanges {
    // The two are equal only when the newest save reached the file. After a third save whose write
    // failed they stand at 3 and 2, and an upload that reads the file then cannot acknowledge
    // anything.
    int made = 0;
    int written = 0;
};

SaveChanges& Changes() {
    return Shared<SaveChanges>();
}

std::string AuthorizationFor(Auth auth) {
    return auth == Auth::Token ? ServerManager::Instance().authToken : std::string();
}

}  // namespace

void ServerManager::Describe(Schema<ServerManager>& schema) {
    schema.Field("url", &ServerManager::url)
        .Field("saveDataURL", &ServerManager::saveDataURL)
        .Field("loadDataURL", &ServerManager::loadDataURL)
        .Field("saveSocialDataURL", &ServerManager::saveSocialDataURL)
        .Field("loadSocialDateURL", &ServerManager::loadSocialDateURL)
        .Field("setArcadeScoreURL", &ServerManager::setArcadeScoreURL)
        .Field("deleteDataURL", &ServerManager::deleteDataURL)
        .Field("getServerDateURL", &ServerManager::getServerDateURL)
        .Field("timeOut", &ServerManager::timeOut)
        .Watch("deeplinkURL", &ServerManager::deeplinkURL);
}

// Relies on OnCreate having run by the time Instantiate returns: it is what fills Current(), which
// is dereferenced next.
ServerManager& ServerManager::Instance() {
    if (!Current()) Instantiate(Resources::Template("GameSparks"));
    return *Current();
}

void ServerManager::OnCreate() {
    // A second copy leaves before it subscribes or clears the stored link, so the first one keeps
    // its token and its waiting uploads.
    if (Current()) return DestroyNow(&Object());
    Current() = this;
    Object().KeepAcrossScenes();
    if (url.empty()) url = Services::Launch().backendUrl;

    // Emptied before the launch link is looked up: a link from an earlier run does not linger, and
    // the one that started this run is stored after the clearing, not wiped by it.
    Prefs().SetString(PreferenceKeys::kDynamicLink, "");
    Services::SystemService& system = *Services::Phone().system;
    system.dynamicLinkReceived.Add(this, &ServerManager::OnDynamicLink);
    system.deepLinkActivated.Add(this, &ServerManager::OnDeepLinkActivated);
    deeplinkURL = "[none]";
    if (const std::string link = system.LaunchLink(); !link.empty()) OnDeepLinkActivated(link);
}

void ServerManager::OnDeepLinkActivated(const std::string& link) {
    deeplinkURL = link;
    Log::Info("Dynamic Link (deep): {}", link);
    Prefs().SetString(PreferenceKeys::kDynamicLink, link);
}

// Unlike a deep link, this leaves deeplinkURL as it was. The preference holds whichever link of
// either kind came last.
void ServerManager::OnDynamicLink(const std::string& link) {
    Log::Info("Dynamic link received!");
    Log::Info("Received dynamic link {0}", link);
    Log::Info("ABSOLUTE URI: {}", link);
    Prefs().SetString(PreferenceKeys::kDynamicLink, link);
}

// The given value replaces any authorization the request already had. The future is resolved with
// whatever response arrives, failed ones included, so callers have to check Ok() themselves.
Future<BackendAnswer> ServerManager::Send(HttpRequest request, std::string authorization) {
    Future<BackendAnswer> answer;
    request.authorization = std::move(authorization);
    Services::Http().Send(std::move(request), [answer](Services::HttpResponse response) {
        answer.Resolve(BackendAnswer(std::move(response)));
    });
    return answer;
}

Future<BackendAnswer> ServerManager::Get(std::string_view path, Auth auth) {
    return Send(HttpRequest::Get(Instance().url + std::string(path)), AuthorizationFor(auth));
}

Future<BackendAnswer> ServerManager::Post(std::string_view path, const Services::FormFields& form, Auth auth) {
    return Send(HttpRequest::PostForm(Instance().url + std::string(path), form), AuthorizationFor(auth));
}

// Sent without a token. A failed request and an unreadable date both end in the device's clock,
// and the result does not tell the caller which clock it came from.
Future<DateTime> ServerManager::ServerDate(std::string_view path) {
    Future<DateTime> date;
    Services::Http().Send(HttpRequest::Get(Instance().url + std::string(path)),
                          [date](Services::HttpResponse response) {
                              const BackendAnswer answer(std::move(response));
                              answer.LogBody();
                              const auto parsed = answer.Ok() ? DateTime::Parse(answer.TextAt({"date"})) : std::nullopt;
                              if (!parsed) Log::Warning("The server gave no date. {}", answer.error);
                              date.Resolve(parsed.value_or(DateTime::UtcNow()));
                          });
    return date;
}

void ServerManager::SaveGame() {
    // Tested before the held saves: while saving is suspended a request is dropped for good, not
    // put off.
    if (Current() && Current()->isSavingSuspended) return;
    if (SavedTogether::held > 0) {
        SavedTogether::isDue = true;
        return;
    }
    UnsentProgress::MarkChanged();
    ++Changes().made;
    // The second test keeps Instance() below from creating a new object while the scenes are being
    // torn down. The file has been written by then; only the upload is given up.
    if (!DataManager::SaveLocal() || (!Current() && Scenes::IsTearingDown())) return;
    Changes().written = Changes().made;
    // DeleteAccount leaves the token empty, and saves made in that state stay on the device.
    if (!Instance().authToken.empty()) ++Instance().waitingUploads;
}

void ServerManager::OnUpdate() {
    // The count is tested first, so the flag of a finished write is not used up while no upload is
    // waiting for it.
    if (waitingUploads == 0 || !std::exchange(DataManager::HasSavedLocal(), false)) return;
    --waitingUploads;
    StartRoutine(Upload(), kUploadRoutine);
}

ServerManager::SavedTogether::~SavedTogether() {
    // With two scopes nested, the inner one brings `held` from 2 to 1 and leaves isDue alone; the
    // outer one reaches 0 and saves once. The count has to be 0 before SaveGame runs, or the save
    // would only be marked as due again.
    if (--held == 0 && std::exchange(isDue, false)) SaveGame();
}

// Reads the file after the delay, not when the routine starts, so that what it sends includes the
// writes made while it waited.
Routine ServerManager::Upload() {
    co_await Seconds(kUploadDelay);
    const std::optional<std::string> bytes = ReadFile(DataManager::SaveFile());
    if (!bytes) co_return;
    // The file holds every change made so far only when the last one was written.
    const std::optional<int> sent = Changes().written == Changes().made ? std::optional(Changes().made) : std::nullopt;
    // The count in `sent` was taken before this wait, since saves can go on during the transfer.
    // If the file was read at save 5 and save 6 is made before the answer, 5 no longer matches 6
    // and the progress stays unacknowledged. An empty `sent` matches no count.
    const BackendAnswer answer =
        co_await Send(HttpRequest::PostFile(url + saveDataURL, "file", DataManager::kFileName, *bytes), authToken);
    if (!answer.Ok()) {
        Log::Warning("Error saving Game Data: {}", answer.error);
    } else if (sent == Changes().made) {
        UnsentProgress::Acknowledge();
    }
    // Reached after a failed upload as well. The flag is cleared as it is read, so one override
    // causes one reload.
    if (std::exchange(DataManager::HasOverridenData(), false)) Scenes::Load(kLauncherScene);
}

// Drops the uploads that still wait and stops the one under way, so that neither sends a state
// that is about to be replaced. Only the routine of that name is stopped; DeleteAccount, which
// calls this, was started without one.
void ServerManager::SuspendSaving() {
    isSavingSuspended = true;
    waitingUploads = 0;
    StopRoutine(kUploadRoutine);
}

void ServerManager::DeleteUserData() {
    // The suspension doubles as a guard: during a deletion or a restart, another request to delete
    // is ignored.
    if (!isSavingSuspended) StartRoutine(DeleteAccount());
}

Routine ServerManager::DeleteAccount() {
    Services::SignInService& signIn = *Services::Phone().signIn;
    if (signIn.IsLoggedInToSocial()) signIn.LogOutOfSocial();
    // Has to come before the local game is deleted, or a screen that is still open could write it
    // back.
    SuspendSaving();
    DataManager::DeleteGame();
    Prefs().DeleteAll();
    Prefs().Save();
    Destroy(FindObject("TrackData"));

    // The device's data is gone by now, whatever the backend answers: a failure is only logged and
    // the game restarts all the same. The token is cleared after this request because the request
    // needs it.
    const BackendAnswer answer = co_await Get(deleteDataURL, Auth::Token);
    if (answer.Ok()) {
        answer.LogBody();
    } else {
        Log::Warning("Error deleting Game Data: {}", answer.error);
    }
    co_await Seconds(kRestartDelay);
    authToken.clear();
    co_await LoadLauncher();
}

void ServerManager::RestartFromFile() {
    SuspendSaving();
    StartRoutine(LoadLauncher());
}

// The order matters: the launcher replaces the old screens, the file replaces the save in memory,
// and only then may anything be saved. Lifting the suspension earlier would let old state
// overwrite the file.
Routine ServerManager::LoadLauncher() {
    co_await Scenes::Load(kLauncherScene);
    DataManager::Load();
    isSavingSuspended = false;
}

Routine ServerManager::SendArcadePoints(int pts, std::string arcadeID, int raced, int trackCount) {
    const Services::FormFields form = {{"arcade_id", arcadeID}, {"points", std::to_string(pts)}};
    const BackendAnswer answer = co_await Post(setArcadeScoreURL, form, Auth::Token);
    if (!answer.Ok()) {
        Log::Warning("Set Score in Arcade failed: {}", answer.error);
        co_return;
    }
    answer.LogBody();
    AnalyticsManager::ReportAnalyticsEvent_Arcade(EAnalyticsEvent_Arcade::Arcade_Points, {{"racePoints", pts}});

    // Wraps to 0 after the last race: with a trackCount of 4, race 2 leads to 3 and race 3 to 0. A
    // failed request has returned above, so the stored race stays where it was.
    const int next = raced < trackCount - 1 ? raced + 1 : 0;
    Prefs().SetInt(PreferenceKeys::kArcadeCurrentRace, next);
    AnalyticsManager::ReportAnalyticsEvent_Arcade(EAnalyticsEvent_Arcade::Arcade_RaceProgress,
                                                  {{"Arcade_Progress", fmt::format("{}/{}", next, trackCount)}});
}

Routine ServerManager::SaveSocialData() {
    // Away from the main menu nothing is sent, and the request is not kept for later.
    if (Scenes::ActiveName() != kMainMenuScene) co_return;
    const std::string summary = SocialData::Of(DataManager::LocalData()).ToJson();
    const BackendAnswer answer = co_await Send(HttpRequest::PostText(url + saveSocialDataURL, summary), authToken);
    if (!answer.Ok()) {
        Log::Warning("Error saving Social Data: {}", answer.error);
        co_return;
    }
    answer.LogBody();
    Log::Debug("<color=green> Social Data UPDATED SUCCESS </color>");
}

void ServerManager::ChangeAvatarName(const std::string& name) {
    // An empty name or a single space changes nothing, and no save is made.
    if (name.empty() || name == " ") return;
    Log::Info("New display name is: {}", name);
    DataManager::LocalData().usernameAssigned = true;
    DataManager::LocalData().displayName = name;
    SaveGame();
}

}  // namespace ZurazUdez

/*
 * Runs the account popup as three pages under one root, of which ShowPage leaves one active. The
 * requests go through StartUnlessBusy, so one routine runs at a time. Both sign-ins obtain an
 * identity and hand it to CheckAccount, which asks the backend whose it is and then links it to
 * this account, recovers the other account's save, or just closes the popup. ClaimName sends a
 * chosen name after checking it against a word list. The save and the token change after the
 * backend has agreed, except that confirming a name change is saved at once.
 */
#include "app/account/SignInManager.h"

#include "app/PreferenceKeys.h"
#include "app/account/Access.h"
#include "app/account/SocialPicture.h"
#include "app/account/UserName.h"
#include "app/backend/ServerManager.h"
#include "app/backend/UnsentProgress.h"
#include "app/save/DataManager.h"
#include "app/settings/SystemSettings.h"
#include "collection/profile/ProfileView.h"
#include "engine/storage/Prefs.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "services/Phone.h"
#include "services/http/Http.h"

namespace ZurazUdez {

using Services::HttpRequest;
using Services::Identity;

namespace {

const Registered<SignInManager> registered;

// Compared whole with the backend's message, so a different wording there would show a taken name
// as a general server error.
constexpr std::string_view kNameTakenMessage = "Nombre de usuario previamente registrado";
// Stands in the save for a sign-in's token, of which readers only ask whether there is one.
constexpr std::string_view kLinkedMarker = "linked";

// A missing online preference counts as online. With FTUE_Progress at 0 no name is due, even if
// none is assigned; above 0, either an unassigned name or the flag set by a registration makes it
// due.
bool IsNameDue() {
    const SaveGame& save = DataManager::LocalData();
    return Prefs().GetInt(PreferenceKeys::kOnline, 1) == 1 && save.FTUE_Progress > 0 &&
           (!save.usernameAssigned || Prefs().GetInt(PreferenceKeys::kShouldChangeUsername) == 1);
}

void ShowOverlay(bool shown) {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, shown);
}

// Hides the overlay whether or not it was shown, so a failing step of any sign-in can end with
// this one call.
void GiveUp(std::string_view line, std::string_view error) {
    Log::Warning("{} {}", line, error);
    ShowOverlay(false);
}

Services::Future<BackendAnswer> PostField(std::string_view path, const char* field, const std::string& value,
                                          Auth auth) {
    return ServerManager::Post(path, {{field, value}}, auth);
}

}  // namespace

void SignInManager::Describe(Schema<SignInManager>& schema) {
    schema.Required("root", &SignInManager::root)
        .Required("signInView", &SignInManager::signInView)
        .Required("usernameView", &SignInManager::usernameView)
        .Required("warningView", &SignInManager::warningView)
        .Required("appleLoginButton", &SignInManager::appleLoginButton)
        .Required("confirmChangeButton", &SignInManager::confirmChangeButton)
        .Required("usernameField", &SignInManager::usernameField)
        .Required("errorMessage", &SignInManager::errorMessage)
        .Required("warningBody", &SignInManager::warningBody)
        .Field("avatarName", &SignInManager::avatarName)
        .Field("profilePic", &SignInManager::profilePic)
        .Field("registerURL", &SignInManager::registerURL)
        .Field("recoverProfileURL", &SignInManager::recoverProfileURL)
        .Field("updateUserURL", &SignInManager::updateUserURL)
        .Field("getProfanityURL", &SignInManager::getProfanityURL)
        .Field("loadDataURL", &SignInManager::loadDataURL)
        .Method("ShowSignIn", &SignInManager::ShowSignIn)
        .Method("ShowAllSignInOptions", &SignInManager::ShowAllSignInOptions)
        .Method("ShowUsernameView", &SignInManager::ShowUsernameView)
        .Method("ShowUsernameChangeWarning", &SignInManager::ShowUsernameChangeWarning)
        .Method("Close", &SignInManager::Close)
        .Method("FacebookConnect_bttn", &SignInManager::FacebookConnect_bttn)
        .Method("SignInWithApple", &SignInManager::SignInWithApple)
        .Method("ValidateNewUser", &SignInManager::ValidateNewUser)
        .Method("ResetWarning", &SignInManager::ResetWarning)
        .Method("ConfirmUsernameChange", &SignInManager::ConfirmUsernameChange);
}

void SignInManager::OnStart() {
    if (IsNameDue()) ShowUsernameView();
}

// Pages are compared by address, so the chosen one is switched on and the other two off. The root
// comes last, when the right page is already set.
void SignInManager::ShowPage(const SceneObject* page) {
    for (SceneObject* view : {signInView, usernameView, warningView}) view->SetActive(view == page);
    root->SetActive(true);
}

void SignInManager::ShowSignIn() {
    appleLoginButton->SetActive(false);
    ShowPage(signInView);
}

void SignInManager::ShowAllSignInOptions() {
    appleLoginButton->SetActive(true);
    ShowPage(signInView);
}

void SignInManager::ShowUsernameView() {
    if (!IsNameDue()) return Close();
    ResetWarning();
    ShowPage(usernameView);
}

void SignInManager::ShowUsernameChangeWarning() {
    // A name that was put off is still to be chosen, and choosing it is no change.
    if (IsNameDue()) return ShowUsernameView();
    // With no change made yet the button to confirm is offered; from the first change on, the page
    // only explains that there is none left.
    const bool isFree = DataManager::LocalData().usernameChanges == 0;
    warningBody->SetText(
        Localization::GetLocalizedString(isFree ? "USERNAME_FREE_CHANGE" : "USERNAME_NO_CHANGE", "PROFILE"));
    confirmChangeButton->SetActive(isFree);
    ShowPage(warningView);
}

void SignInManager::ConfirmUsernameChange() {
    SaveGame& save = DataManager::LocalData();
    // Checked again here, so the limit holds even if this is called without the warning page.
    if (save.usernameChanges != 0) return;
    // The change is counted when it is confirmed, not when a new name is accepted. Clearing
    // usernameAssigned is what makes IsNameDue true again, and saving both keeps the name due
    // after a restart.
    ++save.usernameChanges;
    save.usernameAssigned = false;
    ServerManager::SaveGame();
    ShowUsernameView();
}

void SignInManager::ShowLinked() {
    // The profile and the settings may be absent from the scene, so each is updated only if found.
    if (auto* profile = FindComponent<ProfileView>()) profile->SetSignInButton(false);
    if (auto* settings = FindComponent<SystemSettings>()) settings->ShowAccount();
    Close();
    ShowOverlay(false);
}

// A call made while a request is running is dropped, not queued. The name claim and both sign-ins
// share this one handle, so they cannot overlap.
void SignInManager::StartUnlessBusy(Routine routine) {
    if (!request.IsRunning()) request = StartRoutine(std::move(routine));
}

// An entry of nothing but blanks is ignored without a message. Otherwise the untrimmed entry is
// checked, so blanks around a name are judged too, and the name goes on in lower case: "Zuraz" is
// claimed as "zuraz".
void SignInManager::ValidateNewUser() {
    const std::string entry = usernameField->GetText();
    if (Trim(entry).empty()) return;
    if (const auto problem = UserNameProblem(entry)) return ShowNameError(*problem);
    StartUnlessBusy(ClaimName(ToLower(entry)));
}

void SignInManager::ShowNameError(std::string_view key, std::string_view sheet) {
    errorMessage->SetText(Localization::GetLocalizedString(key, sheet));
}

Routine SignInManager::ClaimName(std::string name) {
    const BackendAnswer list = co_await ServerManager::Get(getProfanityURL);
    const Json& words = list.At({"data", "profanity_words"});
    // Without the list the name is not sent at all; the page stays open and the reason goes to the
    // log.
    if (!list.Ok() || !words.is_array()) co_return Log::Warning("The words list is unavailable. {}", list.error);
    if (const auto word = FindListedWord(name, words)) {
        Log::Debug("<color=yellow>Name contains profanity word: {} </color>", *word);
        co_return ShowNameError("USERNAME_ERROR_PROFANITY");
    }

    const BackendAnswer answer = co_await PostField(updateUserURL, "username", name, Auth::Token);
    // A taken name comes back as an answer that is Ok but has not succeeded, and its message tells
    // it apart. Any other refusal or failure shows the general server error.
    if (answer.Succeeded()) {
        Log::Debug("<color=lime>Name available</color>");
        DataManager::LocalData().usernameAssigned = true;
        DataManager::LocalData().displayName = name;
        // IsNameDue looks at this flag as well as at usernameAssigned, so both must be settled or
        // the page would be asked for again.
        Prefs().SetInt(PreferenceKeys::kShouldChangeUsername, 0);
        ServerManager::SaveGame();
        Close();
    } else if (answer.Ok() && answer.Message() == kNameTakenMessage) {
        Log::Debug("<color=yellow>Name already taken by another player(s)</color>");
        ShowNameError("USERNAME_ERROR_TAKEN");
    } else {
        Log::Warning("The user name was not accepted. {}", answer.error);
        ShowNameError("ERROR_SERVER", "ERRORS");
    }
}

void SignInManager::FacebookConnect_bttn() {
    StartUnlessBusy(SignInToSocial());
}

void SignInManager::SignInWithApple() {
    StartUnlessBusy(SignInToPlatform());
}

// The overlay goes up after the initialization and stays until GiveUp, ShowLinked or Recover takes
// it down. CheckAccount is awaited, so the request counts as running until the account is settled.
Routine SignInManager::SignInToSocial() {
    Services::SignInService& service = *Services::Phone().signIn;
    if (!service.IsSocialInitialized()) co_await service.InitializeSocial();
    ShowOverlay(true);
    service.ReportAppActivation();
    const Services::SignInResult result = co_await service.LogInToSocial(kSocialReadPermissions);
    if (!result.identity) co_return GiveUp("The sign-in failed.", result.error);
    co_await CheckAccount(SignInOption::Facebook, *result.identity);
}

// Unlike the social sign-in, this closes the popup as soon as there is an identity, so a later
// failure shows only in the log.
Routine SignInManager::SignInToPlatform() {
    const Services::SignInResult result = co_await Services::Phone().signIn->LogInToPlatform();
    if (!result.identity) co_return GiveUp("The sign-in failed.", result.error);
    Close();
    ShowOverlay(false);
    co_await CheckAccount(SignInOption::AppleSignIn, *result.identity);
}

// Not found means that no account has this sign-in, so it is linked here. With "A" as the save's
// id, an answer of "A" just closes the popup and "B" recovers B; an Ok answer without an id gives
// up.
Routine SignInManager::CheckAccount(SignInOption option, Identity identity) {
    const BackendAnswer answer = co_await PostField(recoverProfileURL, "user_id", identity.token, Auth::None);
    const std::string playerId = answer.TextAt({"data", "player_id"});
    if (answer.IsNotFound()) {
        co_await Link(option, identity);
    } else if (answer.Ok() && !playerId.empty() && playerId == DataManager::LocalData().playerID) {
        // Linked to this very account: the save here holds all of it, and more than the backend when an upload failed.
        Log::Info("The sign-in is linked to this account already");
        ShowLinked();
    } else if (answer.Ok() && !playerId.empty()) {
        co_await Recover(playerId);
    } else {
        GiveUp("Error recovering player.", answer.error);
    }
}

// The token is switched last: with it and this device's save, the next upload would overwrite the other account's.
Routine SignInManager::Recover(std::string playerId) {
    const BackendAnswer access = co_await PostField(registerURL, "player_id", playerId, Auth::None);
    const std::optional<std::string> authorization = GrantedAuthorization(access);
    if (!authorization) co_return GiveUp("Error recovering player.", access.error);

    constexpr std::string_view kNoFile = "Error recovering data file from player.";
    ServerManager& server = ServerManager::Instance();
    // The other account's authorization is passed along by hand, because ServerManager still holds
    // this device's own token.
    const BackendAnswer place =
        co_await ServerManager::Send(HttpRequest::Get(server.url + loadDataURL), *authorization);
    if (!place.Ok()) co_return GiveUp(kNoFile, place.error);
    if (UnsentProgress::IsNewerThan(UnsentProgress::ParseStoredAt(place.TextAt({"data", "stored_at"})))) {
        // Taking the account's copy would lose what this device played since it was stored.
        Log::Info("This device's progress is newer than the account's copy, and stays");
        Close();
        ShowOverlay(false);
        // authToken has not been switched at this point, so this device stays in its own account.
        ServerManager::SaveGame();
        co_return;
    }
    const std::string address = place.TextAt({"data", "url"});
    const Services::HttpResponse download = co_await Services::Fetch(HttpRequest::Get(address));
    // A failed download does not reach Install, and a body that Install turns down ends here too,
    // with the token and the remembered id unchanged.
    if (!download.Ok() || !DataManager::Install(download.body)) co_return GiveUp(kNoFile, download.error);

    Log::Info("Download saved to: {}", DataManager::SaveFile().string());
    // The save now in place came from the backend, so none of its progress is waiting for an
    // upload.
    UnsentProgress::Acknowledge();
    server.authToken = *authorization;
    RememberPlayerId(playerId);
    // It was this device's earlier account that had no name yet.
    Prefs().SetInt(PreferenceKeys::kShouldChangeUsername, 0);
    // Comes last, so that the token, the remembered id and the name flag are all set before the
    // restart.
    server.RestartFromFile();
}

Routine SignInManager::Link(SignInOption option, Identity identity) {
    const bool isSocial = option == SignInOption::Facebook;
    const BackendAnswer answer =
        co_await PostField(updateUserURL, isSocial ? "fb_id" : "apple_id", identity.token, Auth::Token);
    // Nothing in the save is marked as linked until the backend has accepted the link.
    if (!answer.Succeeded()) co_return GiveUp("Error linking the account.", answer.error);

    SaveGame& save = DataManager::LocalData();
    (isSocial ? save.facebookAuthToken : save.appleAuthToken) = kLinkedMarker;
    if (isSocial) save.facebookExternalID = identity.userId;
    ServerManager::SaveGame();
    ShowLinked();
    // The picture is fetched after the popup and overlay are gone, so a slow one does not hold up
    // the player. The request still counts as running until then.
    if (isSocial) co_await ShowSocialProfile();
}

Routine SignInManager::ShowSocialProfile() {
    // The name shown is the save's own, not one from the social network.
    for (Text* label : avatarName) label->SetText(DataManager::LocalData().displayName);
    co_await ShowSocialPicture(profilePic);
}

}  // namespace ZurazUdez

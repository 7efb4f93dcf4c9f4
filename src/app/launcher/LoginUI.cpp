/*
 * Takes the player from the first frame to the next scene through a chain of routines. OnStart
 * begins ConnectAfter, directly or by way of the permission button, and its probe and the save
 * file decide the branch. Without a save the age gate takes over: FinishCoppa creates the save at
 * once when offline, or waits for the ads event and goes through GoOnline when connected. All
 * these branches end in LoadInStages, which picks the scene. The age typed at the gate and
 * isOffline carry the decisions from one step to the next.
 */
#include "app/launcher/LoginUI.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "app/account/Access.h"
#include "app/account/SignInManager.h"
#include "app/backend/ServerManager.h"
#include "app/notifications/NotificationSystem.h"
#include "app/save/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "services/Phone.h"

namespace ZurazUdez {
namespace {

const Registered<LoginUI> registered;

constexpr std::string_view kPhoneStatePermission = "android.permission.READ_PHONE_STATE";
// The longer wait leaves time to answer the system's prompt. Connecting then goes ahead whatever
// the answer was.
constexpr float kWaitWithPermission = 1, kWaitForPermission = 5;
constexpr size_t kMaxAgeDigits = 3;
constexpr int kYoungest = 1, kOldest = 120;
// Below this age the ads are child-directed and no push messages are received.
constexpr int kUnrestrictedAge = 13;

struct Stage {
    float fill;
    std::string_view text;
    float seconds;
};

// The bar jumps to each fill and holds it for the given seconds. These stages take 0.45 + 0.8 +
// 0.75 + 1.3 = 3.3 seconds, and the full bar adds 1.5, so loading lasts at least 4.8.
constexpr Stage kStages[] = {{0, "LOADING_LOGGIN_IN", 0.45f},
                             {0.15f, "LOADING_LOADING", 0.8f},
                             {0.57f, "LOADING_LOADING_CURRENCIES", 0.75f},
                             {0.73f, "LOADING_LOADING_TRACKS", 1.3f}};
constexpr float kLastStageSeconds = 1.5f;

// Only the first child is switched, and a scene without the message object is accepted.
void ShowPermissionMessage(bool shown) {
    if (const SceneObject* message = FindObject("PermissionMessage")) message->Children().at(0)->SetActive(shown);
}

}  // namespace

void LoginUI::Describe(Schema<LoginUI>& schema) {
    schema.Field("registerURL", &LoginUI::registerURL)
        .Field("probeURL", &LoginUI::probeURL)
        .Required("adsInitializer", &LoginUI::adsInitializer)
        .Required("coppaObject", &LoginUI::coppaObject)
        .Required("ageContainer", &LoginUI::ageContainer)
        .Required("termsContainer", &LoginUI::termsContainer)
        .Required("ageText", &LoginUI::ageText)
        .Required("loadingBar", &LoginUI::loadingBar)
        .Required("loadingText", &LoginUI::loadingText)
        .Required("logoPimbo", &LoginUI::logoPimbo)
        .Required("logoES", &LoginUI::logoES)
        .Required("logoPT", &LoginUI::logoPT)
        .Watch("isOffline", &LoginUI::isOffline)
        .Method("RequestAndroidPermission", &LoginUI::RequestAndroidPermission)
        .Method("AddNumber", &LoginUI::AddNumber)
        .Method("RemoveNumber", &LoginUI::RemoveNumber)
        .Method("ValidateAge", &LoginUI::ValidateAge)
        .Method("FinishCoppa", &LoginUI::FinishCoppa)
        .Method("RestartApp", &LoginUI::RestartApp);
}

void LoginUI::OnStart() {
    if (Prefs().HasKey(PreferenceKeys::kLanguage)) {
        UseLanguage(Prefs().GetString(PreferenceKeys::kLanguage));
    } else {
        UseSystemLanguage();
    }
    ShowProgress(0, "LOADING_LOADING");
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);

    // Without the permission nothing connects yet: the launcher waits until
    // RequestAndroidPermission is called.
    if (Services::Phone().system->HasPermission(kPhoneStatePermission)) {
        connecting = StartRoutine(ConnectAfter(kWaitWithPermission));
    } else {
        ShowPermissionMessage(true);
    }
}

// A code that names no known language still sets a logo, since an empty result differs from PT,
// but the current language stays as it is.
void LoginUI::UseLanguage(const std::string& code) {
    const std::optional<ELanguages> language = ParseEnum<ELanguages>(code);
    logoPimbo->SetSprite(language == ELanguages::PT ? logoPT : logoES);
    if (language) Localization::SwitchLanguage(code);
}

// The system's code is upper-cased to match the enum's names, so "pt" becomes PT, and an unknown
// one falls back to EN. The choice is stored, so the next start takes it from the preferences.
void LoginUI::UseSystemLanguage() {
    const ELanguages language =
        ParseEnum<ELanguages>(ToUpper(Services::Phone().system->Language())).value_or(ELanguages::EN);
    Prefs().SetString(PreferenceKeys::kLanguage, EnumName(language));
    UseLanguage(std::string(EnumName(language)));
}

void LoginUI::ShowProgress(float fill, std::string_view key) {
    loadingBar->SetFillAmount(fill);
    loadingText->SetText(Localization::GetLocalizedString(key, "LOADING"));
}

void LoginUI::RequestAndroidPermission() {
    ShowPermissionMessage(false);
    Services::Phone().system->RequestPermission(kPhoneStatePermission);
    // A second press during the wait must not start a second connection beside the first.
    if (!connecting.IsRunning()) connecting = StartRoutine(ConnectAfter(kWaitForPermission));
}

Routine LoginUI::ConnectAfter(float seconds) {
    co_await Seconds(seconds);
    SetOffline(!co_await CheckConnectivity(probeURL));
    DataManager::Load();
    // No save file means a new player. The routine ends here, and the age gate's own methods carry
    // on.
    if (!DataManager::CheckIfFileExists()) {
        OpenAgeGate();
    } else if (isOffline) {
        co_await LoadInStages();
    } else {
        co_await GoOnline();
    }
}

// The preference holds the opposite of the flag: 1 for online, 0 for offline. It is written after
// the probe and again after the login, so a failed login turns a connected player into an offline
// one.
void LoginUI::SetOffline(bool offline) {
    isOffline = offline;
    Prefs().SetInt(PreferenceKeys::kOnline, !offline);
}

void LoginUI::OpenAgeGate() {
    coppaObject->SetActive(true);
    // Any value above 0 lets NotificationSystem schedule local notifications.
    Prefs().SetFloat(PreferenceKeys::kNotifications, 1);
}

void LoginUI::AddNumber(const std::string& digit) {
    if (ageText->GetText().size() < kMaxAgeDigits) ageText->SetText(ageText->GetText() + digit);
}

void LoginUI::RemoveNumber() {
    const std::string digits = ageText->GetText();
    if (!digits.empty()) ageText->SetText(digits.substr(0, digits.size() - 1));
}

void LoginUI::ValidateAge() {
    // Empty text counts as 0 and fails the range check, which leaves the age page open. 1 and 120
    // pass, 0 and 121 do not.
    age = ParseNumber<int>(ageText->GetText()).value_or(0);
    if (age < kYoungest || age > kOldest) return;
    ageContainer->SetActive(false);
    termsContainer->SetActive(true);
}

void LoginUI::FinishCoppa() {
    coppaObject->SetActive(false);
    if (age >= kUnrestrictedAge) NotificationSystem::Instance().InitFirebaseMessagging();
    // Listening comes before the ads are initialized, so the event can't be missed even if it is
    // raised during that call.
    if (!isOffline)
        EventManager::StartListening(EZurazUdezEvent::UnityAdsInitialized, this, &LoginUI::OnAdsReadyForNewDevice);
    adsInitializer->InitializeAdsSystem(age < kUnrestrictedAge);
    // Offline there is no listener to continue from, so the save is made here and loading starts
    // straight away.
    if (isOffline) {
        CreateSave();
        StartRoutine(LoadInStages());
    }
}

void LoginUI::CreateSave() {
    DataManager::NewGame();
    // Set between the two calls: NewGame makes the data that holds the flag, and SaveGame must
    // already include it. GoOnline reads it back from there.
    DataManager::LocalData().coppaRestriction = age < kUnrestrictedAge;
    ServerManager::SaveGame();
}

void LoginUI::OnAdsReadyForNewDevice() {
    // This listener stays registered and GoOnline initializes the ads again, so the event may
    // arrive twice. Only the first arrival may create a save.
    if (std::exchange(registerOnce, true)) return;
    UseSystemLanguage();
    ShowProgress(0, "LOADING_CREATING_DATA");
    Log::Info("NEW PLAYER CREATED");
    CreateSave();
    StartRoutine(GoOnline());
}

Routine LoginUI::GoOnline() {
    // Filled in by EnterAccount through a reference. It lives in this routine's frame, so it stays
    // valid while the login is awaited.
    bool isLoggedIn = false;
    co_await EnterAccount(registerURL, isLoggedIn);
    SetOffline(!isLoggedIn);
    if (isLoggedIn) {
        // Read from the save and not from the age field, which is still 0 for a returning player
        // and would make everyone a child.
        const bool isChild = DataManager::LocalData().coppaRestriction;
        if (!isChild) NotificationSystem::Instance().InitFirebaseMessagging();
        EventManager::StartListening(EZurazUdezEvent::UnityAdsInitialized, this, &LoginUI::OnAdsReadyAfterLogin);
        adsInitializer->InitializeAdsSystem(isChild);
    }
    co_await LoadInStages();
}

void LoginUI::OnAdsReadyAfterLogin() {
    // One event is enough, so the listener removes itself before doing anything else.
    EventManager::StopListening(EZurazUdezEvent::UnityAdsInitialized, this, &LoginUI::OnAdsReadyAfterLogin);
    const Services::SignInService& signIn = *Services::Phone().signIn;
    // Signs in again only when the save holds a token from before and the service is ready but has
    // no session.
    if (signIn.IsSocialInitialized() && !signIn.IsLoggedInToSocial() &&
        !DataManager::LocalData().facebookAuthToken.empty()) {
        // The handle is kept so that LoadInStages can wait for this login.
        socialLogin = StartRoutine(LogInToSocialAgain());
    }
}

Routine LoginUI::LogInToSocialAgain() {
    const Services::SignInResult result = co_await Services::Phone().signIn->LogInToSocial(kSocialReadPermissions);
    // A failure is only logged; loading goes on without the social login.
    if (!result.identity) Log::Warning("The sign-in failed. {}", result.error);
}

Routine LoginUI::LoadInStages() {
    isLoading = true;
    for (const Stage& stage : kStages) {
        ShowProgress(stage.fill, stage.text);
        co_await Seconds(stage.seconds);
    }
    // Progress 0 means the tutorial hasn't been started, so it decides both the last text and the
    // scene.
    ftueTrigger = DataManager::LocalData().FTUE_Progress == 0;
    ShowProgress(1, ftueTrigger ? "LOADING_LOADING_TUTORIAL" : "LOADING_LOADING_ARCADE");
    co_await Seconds(kLastStageSeconds);
    // A social login that is still running holds back the change of scene.
    co_await socialLogin;
    Scenes::Load(ftueTrigger ? kTutorialScene : kMainMenuScene);
    Time::SetScale(1);
}

void LoginUI::RestartApp() {
    Scenes::Load(kLauncherScene);
}

}  // namespace ZurazUdez

// The launcher, where every run and every restart begins. It picks the language, takes a new player through the age
// gate, logs in or goes on offline, and ends with a staged loading bar in the tutorial race or the main menu.
#pragma once

#include "app/account/Connectivity.h"
#include "app/ads/AdsInitializer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class LoginUI : public Component {
public:
    static void Describe(Schema<LoginUI>& schema);

    void RequestAndroidPermission();
    void AddNumber(const std::string& digit);
    void RemoveNumber();
    void ValidateAge();
    // The terms are accepted.
    void FinishCoppa();
    void RestartApp();

    // The player is logged in, or is known to be offline, and only the bar is left to run.
    bool IsLoading() const { return isLoading; }

private:
    void OnStart() override;

    void UseLanguage(const std::string& code);
    void UseSystemLanguage();
    void ShowProgress(float fill, std::string_view key);

    Routine ConnectAfter(float seconds);
    void SetOffline(bool offline);
    void OpenAgeGate();
    void CreateSave();
    void OnAdsReadyForNewDevice();
    Routine GoOnline();
    void OnAdsReadyAfterLogin();
    Routine LogInToSocialAgain();
    Routine LoadInStages();

    std::string registerURL = "api/access";
    std::string probeURL{kDefaultProbe};
    Ref<AdsInitializer> adsInitializer;
    Ref<SceneObject> coppaObject, ageContainer, termsContainer;
    Ref<Text> ageText, loadingText;
    Ref<Image> loadingBar, logoPimbo;
    std::shared_ptr<const Sprite> logoES, logoPT;

    int age = 0;
    bool ftueTrigger = false;
    bool isOffline = false;
    bool registerOnce = false;
    bool isLoading = false;
    RoutineHandle connecting, socialLogin;
};

}  // namespace ZurazUdez

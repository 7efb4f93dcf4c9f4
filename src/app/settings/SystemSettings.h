// The settings screen: the switches for music, sound and notifications, the language, and the ways out of the game.
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {

class SystemSettings : public Component {
public:
    static void Describe(Schema<SystemSettings>& schema);

    void MusicVolume(float value);
    void SFXVolume(float value);
    void NotificationToggle(float value);
    // -1 steps to the previous language, any other value to the next.
    void ChangeLanguage(int index);
    void ReplayTutorial();
    void DeleteAccount();

    void GoToBrenvik() { Open(makerURL); }
    void GoToFacebook() { Open(socialPageURL); }
    void GoToYoutube() { Open(videoChannelURL); }
    void GoToTwitter() { Open(messagesURL); }
    // Offers to connect the account only while it is not linked.
    void ShowAccount();

private:
    void OnEnable() override;
    // Makes the button inside the slider flip the preference between 0 and 1.
    void BindSwitch(Slider& slider, std::string_view key, void (SystemSettings::*store)(float));
    void ShowLanguage();
    static void Open(const std::string& url);

    Ref<Slider> musicSlider, sfxSlider, notificationsSlider;
    Ref<Text> languageText;
    Ref<SceneObject> connectButton;
    std::string makerURL, socialPageURL, videoChannelURL, messagesURL;

    ELanguages currentLanguage = ELanguages::ES;
};

}  // namespace ZurazUdez

/*
 * Connects the controls of the settings screen to the stored preferences. Enabling the screen
 * reads the switches, the language and the account's state anew and hooks up the buttons. A tap on
 * a switch flips the stored value, moves the slider and hands the value to the method that stores
 * it. A change of language is stored, applied and then announced to the other screens.
 */
#include "app/settings/SystemSettings.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "services/Phone.h"

namespace ZurazUdez {

const Registered<SystemSettings> registered;

void SystemSettings::Describe(Schema<SystemSettings>& schema) {
    // The required references are used below without a check. The connect button may be left out,
    // and ShowAccount tests for it.
    schema.Required("musicSlider", &SystemSettings::musicSlider)
        .Required("sfxSlider", &SystemSettings::sfxSlider)
        .Required("notificationsSlider", &SystemSettings::notificationsSlider)
        .Required("languageText", &SystemSettings::languageText)
        .Field("connectButton", &SystemSettings::connectButton)
        .Field("makerURL", &SystemSettings::makerURL)
        .Field("socialPageURL", &SystemSettings::socialPageURL)
        .Field("videoChannelURL", &SystemSettings::videoChannelURL)
        .Field("messagesURL", &SystemSettings::messagesURL)
        .Method("MusicVolume", &SystemSettings::MusicVolume)
        .Method("SFXVolume", &SystemSettings::SFXVolume)
        .Method("NotificationToggle", &SystemSettings::NotificationToggle)
        .Method("ChangeLanguage", &SystemSettings::ChangeLanguage)
        .Method("ReplayTutorial", &SystemSettings::ReplayTutorial)
        .Method("DeleteAccount", &SystemSettings::DeleteAccount)
        .Method("GoToBrenvik", &SystemSettings::GoToBrenvik)
        .Method("GoToFacebook", &SystemSettings::GoToFacebook)
        .Method("GoToYoutube", &SystemSettings::GoToYoutube)
        .Method("GoToTwitter", &SystemSettings::GoToTwitter);
}

void SystemSettings::OnEnable() {
    BindSwitch(*musicSlider, kMusicVolumeKey, &SystemSettings::MusicVolume);
    BindSwitch(*sfxSlider, kSfxVolumeKey, &SystemSettings::SFXVolume);
    BindSwitch(*notificationsSlider, PreferenceKeys::kNotifications, &SystemSettings::NotificationToggle);
    // A missing or unknown language name falls back to ES.
    currentLanguage = ParseEnum<ELanguages>(Prefs().GetString(PreferenceKeys::kLanguage)).value_or(ELanguages::ES);
    ShowLanguage();
    ShowAccount();
}

void SystemSettings::ShowAccount() {
    const SaveGame& save = DataManager::LocalData();
    if (connectButton) connectButton->SetActive(save.facebookAuthToken.empty() && save.appleAuthToken.empty());
}

void SystemSettings::BindSwitch(Slider& slider, std::string_view key, void (SystemSettings::*store)(float)) {
    // A preference that was never stored counts as on. The slider is set without notifying, so
    // that showing a value does not act as a change by the player.
    slider.SetValueWithoutNotify(Prefs().GetFloat(key, 1));
    const Ref<Button> button = slider.Object().GetComponentInChildren<Button>();
    // The screen can be enabled many times. Without this removal a second handler would be added,
    // and one tap would flip 1 to 0 and back to 1.
    button->onClick.RemoveAll(this);
    // The key is captured as a view, so its characters must outlive the button; the callers pass
    // constants.
    button->onClick.Add(this, [this, knob = Ref(&slider), key, store] {
        // The stored value decides, not the slider's position. A stored volume of 0.4 counts as on
        // and goes to 0; the next tap gives 1, not 0.4.
        const float value = Prefs().GetFloat(key, 1) <= 0 ? 1 : 0;
        knob->SetValue(value);
        (this->*store)(value);
    });
}

void SystemSettings::MusicVolume(float value) {
    AudioManager::Instance()->StoreVolume(kMusicVolumeKey, value);
}

void SystemSettings::SFXVolume(float value) {
    AudioManager::Instance()->StoreVolume(kSfxVolumeKey, value);
}

void SystemSettings::NotificationToggle(float value) {
    // This must be the key that OnEnable binds to the switch, because the next tap reads the value
    // back from it.
    Prefs().SetFloat(PreferenceKeys::kNotifications, value);
}

void SystemSettings::ChangeLanguage(int index) {
    const int count = EnumCount<ELanguages>();
    // Stepping back adds count - 1 because % gives a negative result for a negative number. With 5
    // languages, index 0 goes to (0 + 4) % 5 = 4, and index 4 steps forward to (4 + 1) % 5 = 0.
    // The enum's values must run from 0 without gaps.
    const int step = index == -1 ? count - 1 : 1;
    currentLanguage = static_cast<ELanguages>((static_cast<int>(currentLanguage) + step) % count);
    Prefs().SetString(PreferenceKeys::kLanguage, EnumName(currentLanguage));
    Localization::SwitchLanguage(EnumName(currentLanguage));
    ShowLanguage();
    // Raised last, so that listeners fetch their texts after the language has been switched.
    EventManager::TriggerEvent(EZurazUdezEvent::LanguageChanged);
}

void SystemSettings::ShowLanguage() {
    languageText->SetText(
        Localization::GetLocalizedString(fmt::format("SETTINGS_{}", EnumName(currentLanguage)), "SETTINGS"));
}

void SystemSettings::ReplayTutorial() {
    Scenes::Load(kTutorialScene);
}

void SystemSettings::DeleteAccount() {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, true);
    LevelManager::Instance()->LogOutFromGamesparks();
}

void SystemSettings::Open(const std::string& url) {
    Services::Phone().system->OpenUrl(url);
}

}  // namespace ZurazUdez

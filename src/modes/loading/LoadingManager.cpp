/*
 * Shows and hides a loading overlay in answer to one of two events, picked by loadingMode. In
 * section mode TogglePimboRender sets up the logo, the avatar and the repeated hello, then passes
 * on to ToggleLoadingScreen; in the other mode the event goes there directly. That method switches
 * the common parts and the routine that animates the dots. The timer and the routine are started
 * and stopped by name, so those names must match the ones in Describe.
 */
#include "modes/loading/LoadingManager.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "collection/preview/AvatarRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "framework/ui/widgets/BackgroundParallax.h"

namespace ZurazUdez {
namespace {

const Registered<LoadingManager> registered;

// Serves both as the delay before the first hello and as the interval between them.
constexpr float kHelloSeconds = 0.5f;
constexpr int kMaxDots = 3;

}  // namespace

void LoadingManager::Describe(Schema<LoadingManager>& schema) {
    schema.Field("loadingMode", &LoadingManager::loadingMode)
        .Field("isGameplayScene", &LoadingManager::isGameplayScene)
        .Field("timerText", &LoadingManager::timerText)
        .Required("background", &LoadingManager::background)
        .Required("parallaxBehaviour", &LoadingManager::parallaxBehaviour)
        .Field("container", &LoadingManager::container)
        .Required("loadingText", &LoadingManager::loadingText)
        .Field("avatarRenderer", &LoadingManager::avatarRenderer)
        .Field("pimboRawImage", &LoadingManager::pimboRawImage)
        .Field("logoPimbo", &LoadingManager::logoPimbo)
        .Field("loadingProgress", &LoadingManager::loadingProgress)
        .Field("progress", &LoadingManager::progress)
        .Field("wifiIMG", &LoadingManager::wifiIMG)
        .Field("logoES", &LoadingManager::logoES)
        .Field("logoPT", &LoadingManager::logoPT)
        .Field("zurazUdezAnimators", &LoadingManager::zurazUdezAnimators)
        .Watch("isActive", &LoadingManager::isActive);
    schema.Method("TogglePimboRender", &LoadingManager::TogglePimboRender)
        .Method("ToggleLoadingScreen", &LoadingManager::ToggleLoadingScreen)
        .Method("ChangingText", &LoadingManager::ChangingText)
        .Method("TriggerHello", &LoadingManager::TriggerHello);
}

// Starting and stopping both choose their event and handler here, so they match as long as
// loadingMode stays the same between OnCreate and OnDestroy.
template <class Action>
void LoadingManager::WithListener(Action action) {
    if (loadingMode == ELoadingMode::Section) {
        action(EZurazUdezEvent::LoadingSection, &LoadingManager::TogglePimboRender);
    } else {
        action(EZurazUdezEvent::LoadingScreen, &LoadingManager::ToggleLoadingScreen);
    }
}

void LoadingManager::OnCreate() {
    WithListener([this](EventId event, auto handler) { EventManager::StartListening(event, this, handler); });
    if (loadingMode == ELoadingMode::Section) avatarRenderer->SetLoadingSetup(isGameplayScene);
}

void LoadingManager::OnDestroy() {
    WithListener([this](EventId event, auto handler) { EventManager::StopListening(event, this, handler); });
}

void LoadingManager::TogglePimboRender(bool isShown) {
    // The method can also be called by name, and outside section mode the optional fields used
    // below may be unset.
    if (loadingMode != ELoadingMode::Section) return;
    container->SetActive(isShown);
    // Cancelled on showing as well as on hiding, so that two shows in a row do not leave two
    // timers running.
    CancelCall("TriggerHello");
    if (isShown) {
        // Every stored language other than "PT" gets logoES.
        logoPimbo->SetSprite(Prefs().GetString(PreferenceKeys::kLanguage) == "PT" ? logoPT : logoES);
        avatarRenderer->SetTargetRawImage(pimboRawImage, true);
        avatarRenderer->SetLoadingSetup(isGameplayScene);
        CallRepeating("TriggerHello", kHelloSeconds, kHelloSeconds);
    }
    ToggleLoadingScreen(isShown);
}

void LoadingManager::ToggleLoadingScreen(bool isShown) {
    background->SetEnabled(isShown);
    parallaxBehaviour->SetEnabled(isShown);
    loadingText->SetEnabled(isShown);
    loadingText->Object().SetActive(isShown);
    isActive = isShown;
    // The icon is optional, and in the main menu it is switched off on hiding as well as on
    // showing; nothing here switches it on again.
    if (wifiIMG && Scenes::ActiveName() == kMainMenuScene) wifiIMG->SetEnabled(false);

    // Stopped first, so that a repeated show begins again at one dot with a single routine. The
    // start has to come after loadingText is enabled, or the loop would end at its first test.
    StopRoutine("ChangingText");
    if (isShown) Call("ChangingText");
    // A gameplay scene therefore needs avatarRenderer set in either mode.
    if (isGameplayScene) avatarRenderer->Object().SetActive(isShown);
}

Routine LoadingManager::ChangingText() {
    // The dots run 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. Disabling the label also ends the
    // loop at its next test.
    for (int dots = 1; loadingText->IsEnabled(); dots = dots % kMaxDots + 1) {
        // The word is looked up on each pass, so a change of language shows at the next step.
        loadingText->SetText(ToUpper(Localization::GetLocalizedString("LOADING_LOADING", "LOADING")) +
                             std::string(dots, '.'));
        co_await Seconds(timerText);
    }
}

void LoadingManager::TriggerHello() {
    for (const Ref<Animator>& animator : zurazUdezAnimators) animator->SetTrigger("hello");
}

}  // namespace ZurazUdez

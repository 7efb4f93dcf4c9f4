/*
 * Carries a scene name across a scene change. SwitchToLoader leaves it in the shared Handover once
 * the fade is over, and the panel's OnStart takes it out and starts Load. Load holds the new scene
 * back until the bar has had time to fill and the camera has faded.
 */
#include "framework/loading/Loader.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/gameplay/BaseCamera.h"

namespace Framework::inline Utils {

namespace {

const Registered<LoadingPanel> registered;

constexpr float kFadeOutSeconds = 0.25f, kFullBarSeconds = 1;

struct Handover {
    std::string sceneToLoad;
};

BaseCamera* FadingCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetComponent<BaseCamera>() : nullptr;
}

// Without a camera it ends at once, so the switch goes on unfaded.
Routine FadeOut(Ref<BaseCamera> camera) {
    if (!camera) co_return;
    camera->FadeOut(kFadeOutSeconds);
    co_await Seconds(camera->fadeDuration);
}

Routine SwitchToLoader(std::string name) {
    co_await FadeOut(FadingCamera());
    Shared<Handover>().sceneToLoad = std::move(name);
    Scenes::Load("Loader");
}

}  // namespace

void Loader::LoadScene(std::string name, Component& host) {
    host.StartRoutine(SwitchToLoader(std::move(name)));
}

void LoadingPanel::Describe(Schema<LoadingPanel>& schema) {
    schema.Inherit<PanelBase>().Required("progressSlider", &LoadingPanel::progressSlider);
}

void LoadingPanel::OnStart() {
    std::string& sceneToLoad = Shared<Handover>().sceneToLoad;
    // Taking the name out empties the handover, so a panel that starts later without a new request
    // loads nothing.
    if (!sceneToLoad.empty()) LoadLevel(std::exchange(sceneToLoad, {}));
}

void LoadingPanel::LoadLevel(std::string levelToLoad) {
    progressInterpolator.InstantValue(0);
    StartRoutine(Load(std::move(levelToLoad)));
}

Routine LoadingPanel::Load(std::string levelToLoad) {
    const Ref<BaseCamera> camera = FadingCamera();
    co_await NextFrame();
    if (camera) co_await Seconds(camera->fadeDuration);

    SceneOperation async = Scenes::LoadAsync(levelToLoad);
    async.AllowActivation(false);
    // A load that fails may never reach the threshold, so IsDone must end the loop too.
    while (async.Progress() < LOAD_READY_PERCENTAGE && !async.IsDone()) {
        progressInterpolator.targetValue = async.Progress();
        co_await NextFrame();
    }
    // Done while it is held back: it has failed.
    if (async.IsDone()) co_return;

    // The bar eases from about 0.9 to 1 with a smooth time of 0.25 s, so the one-second wait spans
    // four of those.
    progressInterpolator.targetValue = 1;
    co_await Seconds(kFullBarSeconds);
    co_await FadeOut(camera);
    async.AllowActivation(true);
}

}  // namespace Framework::inline Utils

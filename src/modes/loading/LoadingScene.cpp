/*
 * Raises the loading overlay and then runs one coroutine that uses a single bar twice: faintly
 * while the main menu unloads, then at full strength while the next scene loads. After a finished
 * arcade race the coroutine waits for an outside call instead. The race ticket decides both that
 * wait and the destination.
 */
#include "modes/loading/LoadingScene.h"

#include "app/SceneNames.h"
#include "framework/events/EventManager.h"
#include "modes/loading/LoadingManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<LoadingScene> registered;

constexpr float kPauseSeconds = 0.5f;
constexpr float kUnloadingAlpha = 0.3333f;

}  // namespace

void LoadingScene::Describe(Schema<LoadingScene>& schema) {
    schema.Required("loadingScreen", &LoadingScene::loadingScreen);
    schema.Method("LoadTrackAsync", &LoadingScene::LoadTrackAsync);
}

bool LoadingScene::EndsArcadeRace(const TrackData& ticket) {
    return ticket.cupID == kArcadeCupID && ticket.raceStats && ticket.raceStats->finished;
}

void LoadingScene::OnStart() {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    const TrackData* trackResults = TrackData::Find();
    if (!trackResults || !EndsArcadeRace(*trackResults)) Call("LoadTrackAsync");
}

Routine LoadingScene::LoadTrackAsync() {
    const Ref<Image> bar = loadingScreen->progress;
    loadingScreen->loadingProgress->SetActive(true);
    bar->SetFillAmount(0);
    co_await Seconds(kPauseSeconds);

    if (Scenes::IsLoaded(kMainMenuScene)) {
        bar->SetAlpha(kUnloadingAlpha);
        co_await ShowProgress(Scenes::Unload(kMainMenuScene));
        bar->SetFillAmount(1);
        co_await Seconds(kPauseSeconds);
        bar->SetAlpha(1);
        bar->SetFillAmount(0);
    }
    // Without a ticket the destination is the main menu, so a menu unloaded just above is loaded
    // afresh.
    const TrackData* trackResults = TrackData::Find();
    co_await ShowProgress(Scenes::LoadAsync(trackResults ? trackResults->sceneToLoad : kMainMenuScene));
}

Routine LoadingScene::ShowProgress(SceneOperation operation) {
    while (!operation.IsDone()) {
        // Dividing by kReadyProgress makes the bar full when progress reaches that value, without
        // waiting for 1.
        loadingScreen->progress->SetFillAmount(operation.Progress() / SceneOperation::kReadyProgress);
        co_await NextFrame();
    }
}

}  // namespace ZurazUdez

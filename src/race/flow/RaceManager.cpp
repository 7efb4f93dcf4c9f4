#include "race/flow/RaceManager.h"

#include "app/SceneNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {

const Registered<RaceManager> registered;

namespace {

struct CurrentRace {
    Ref<RaceManager> manager;
};

}  // namespace

void RaceManager::Describe(Schema<RaceManager>& schema) {
    schema.Inherit<GameManager>()
        .Field("racersCount", &RaceManager::racersCount)
        .Field("raceLaps", &RaceManager::raceLaps)
        .Field("countdownSFX", &RaceManager::countdownSFX)
        .Field("lapFinishedSFX", &RaceManager::lapFinishedSFX)
        .Field("raceFinishedSFX", &RaceManager::raceFinishedSFX)
        .Field("finishedText", &RaceManager::finishedText)
        .Field("offWhenFinished", &RaceManager::offWhenFinished)
        .Field("FTUEContinueButton", &RaceManager::FTUEContinueButton)
        .Field("trackShowoff", &RaceManager::trackShowoff)
        .Field("raceResultsView", &RaceManager::raceResultsView)
        .Watch("raceTime", &RaceManager::raceTime)
        .Watch("failedRace", &RaceManager::failedRace);
}

Ref<RaceManager> RaceManager::Current() {
    return Shared<CurrentRace>().manager;
}

void RaceManager::OnCreate() {
    Shared<CurrentRace>().manager = this;
    Application::SetTargetFrameRate(Time::kFramesPerSecond);
    authoredRacersCount = racersCount;
    authoredRaceLaps = raceLaps;
}

Ref<TrackData> RaceManager::CurrentTrackData() {
    if (!_cachedTrackData || !_cachedTrackData->Object().IsActive()) _cachedTrackData = FindComponent<TrackData>();
    return _cachedTrackData;
}

RaceStats& RaceManager::RaceStats() {
    if (!_raceStats) _raceStats = std::make_shared<ZurazUdez::RaceStats>();
    return *_raceStats;
}

}  // namespace ZurazUdez

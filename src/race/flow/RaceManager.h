// Runs one race in a track scene, from the ticket to the exit. Its work is written in the order in which it happens:
// RaceSetup.cpp, RaceStart.cpp, RaceClock.cpp (with the ranking), RaceFinish.cpp and RaceExits.cpp.
#pragma once

#include "race/flow/GameManager.h"
#include "race/flow/RaceMode.h"
#include "race/flow/RankResults.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class GhostKart;
class GhostRecorder;
class RaceHUDPanel;
class RaceKart;
class RaceStats;
class StartPosition;
class Track;
class TrackData;
enum class MiniCharacters;

class RaceManager : public GameManager {
public:
    // Current is set before the scene's other components are created.
    static constexpr int kOrder = -50;

    static void Describe(Schema<RaceManager>& schema);

    // Empty outside a track scene.
    static Ref<RaceManager> Current();

    Ref<TrackData> CurrentTrackData();
    Ref<ZurazUdez::Track> Track();
    Ref<GhostRecorder> Recorder();
    ZurazUdez::RaceStats& RaceStats();

    int GetRaceLaps() const { return raceLaps; }
    // Seconds: a coin hunt that is faster than the first earns most, and one that is slower than the second least.
    const std::array<float, 2>& TrackParTimes() const { return trackParTimes; }
    // Over all laps.
    int GetFlagCount();
    int GetSpecialCoinCount();

    // Sets the track up, spawns the racers and goes on to the intro. Start it on this component.
    Routine InitializeRace(ERaceMode mode);

    // The karts by their progress at this moment, the leader first.
    KartList GetRanks() const;
    // Its index in Ranks; -1 when it is not there.
    int GetKartRank(const BaseKart* kart) const;
    float GetPlayerTravelledDistance() const;

    // For a rival that has completed the last lap.
    void AddFinishedKart(RaceKart* kart);
    // Only the first call in a race does anything.
    void FinishRace();

    // These three show an advert first.
    void ReturnToMenu();
    // To the menu, or to the arcade's next race. Nothing happens before the finish.
    void ReturnToCup();
    // Loads the same track again.
    void RestartRaceSystems();
    void ForceReturnToCup();
    // Clears the race in place, for a new InitializeRace.
    void Restart();

    Ref<RaceKart> playerKartPrefab;
    // The modes with one kart or one lap lower them.
    int racersCount = 6, raceLaps = 3;
    std::shared_ptr<AudioClip> countdownSFX, lapFinishedSFX, raceFinishedSFX;
    Ref<SceneObject> finishedText, FTUEContinueButton, raceResultsView;
    std::vector<Ref<SceneObject>> offWhenFinished;
    // Whether the intro flies over the track.
    bool trackShowoff = true;

    // Seconds: counted up, or down in a time attack.
    float raceTime = 0;
    // A time attack ran out of time.
    bool failedRace = false;
    // By place, from the finish on.
    std::vector<RankResults> results;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static bool IsTutorial();
    static RaceHUDPanel& Hud();
    RaceKart& PlayerKart() const;
    void DestroyKarts();

    void SetUpTrack(ERaceMode mode);
    void SpawnRacers(ERaceMode mode, float aiLevel);
    void SetupRacer(int index, float aiLevel, const StartPosition& slot, bool mirror);
    void SpawnGhost();
    static std::vector<StartPosition*> GetStartPositions();

    Routine StartRace(ERaceMode mode);

    Routine RaceClock(ERaceMode mode);
    Routine RegularClock();
    Routine TimeAttackClock();
    Routine TimeTrialClock();
    void ResetClock(float seconds);
    void OnClockCollected(float seconds);
    Routine UpdateRanksCoroutine();
    void UpdateRanks();

    void OnPlayerFinishedLap(std::array<int, 2> laps);
    Routine FinishRaceCoroutine();
    void TakeResults();
    void ShowFinalStats();
    void KeepTimeTrialRecord();
    void ShowResultsView();

    // Waits for the advert that the caller goes on to request. False when another exit was chosen first.
    bool BeginExit(std::string_view nextScene);
    void ResumeLoadScene();
    Routine LoadTrackAsync(std::string sceneName);

    int authoredRacersCount = 0, authoredRaceLaps = 0;
    RoutineHandle raceCoroutine;
    // Game time at the start signal.
    float startTime = 0;
    std::vector<MiniCharacters> spawnedCharacters;
    std::vector<Ref<RaceKart>> racersFinished;
    std::array<float, 2> trackParTimes{};
    Ref<GhostKart> ghost;
    // What an exit loads once its advert is over; empty until one is chosen.
    std::string sceneToLoad;

    Ref<TrackData> _cachedTrackData;
    Ref<ZurazUdez::Track> _track;
    Ref<GhostRecorder> recorder;
    std::shared_ptr<ZurazUdez::RaceStats> _raceStats;
};

}  // namespace ZurazUdez

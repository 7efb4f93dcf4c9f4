// The race manager's start: the intro, the countdown and the signal.
#include "engine/camera/CameraBrain.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/AudioManager.h"
#include "modes/hud/RaceHUDPanel.h"
#include "race/flow/CameraShots.h"
#include "race/flow/CountDown.h"
#include "race/flow/RaceManager.h"
#include "race/kart/RaceKart.h"

namespace ZurazUdez {

namespace {

// The countdown begins while the camera is still settling behind the kart.
constexpr float kSwingSeconds = 5, kCountDownDelay = 4;

// The underscore after the number matters, since names are matched as parts of the scene's name:
// "Track1_" does not occur in "Track10_Zorbetto", while a bare "Track1" would.
constexpr std::pair<std::string_view, MusicTracks> kSceneMusic[] = {
    {"Track1_Pimbopulco", MusicTracks::Pimbopulco},
    {"Track2_Castillo", MusicTracks::Castillo},
    {"Track3_Feria", MusicTracks::Feria},
    {"Track4_Zivovivavev", MusicTracks::Zivovivavev},
    {"Track5_Rio", MusicTracks::Rio},
    {"Track6_Tarvessa", MusicTracks::Tarvessa},
    {"Track7_CastilloInterior", MusicTracks::Castillo},
    {"Track8_Comida", MusicTracks::Tarvessa},
    {"Track9_LuchaLibre", MusicTracks::Zivovivavev},
    {"Track10_Zorbetto", MusicTracks::Zorbetto},
    {"Track11_Navidad", MusicTracks::Tarvessa},
};

MusicTracks MusicOfScene(std::string_view sceneName) {
    for (const auto& [trackScene, music] : kSceneMusic) {
        // The first entry that fits wins; a scene that fits none gets the main menu's music.
        if (Contains(sceneName, trackScene)) return music;
    }
    return MusicTracks::MainMenu;
}

}  // namespace

Routine RaceManager::StartRace(ERaceMode mode) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->PlayMusicTrack(MusicTracks::RaceStart, false);
    // With a cut as the default blend, the camera jumps to its first shot and does not glide
    // there.
    if (auto* brain = FindComponent<CameraBrain>()) brain->defaultBlend = CameraBrain::kCut;
    if (trackShowoff) {
        const Ref<SceneObject> target = &SceneObject::Create("Showoff Target");
        co_await ShowTrack(target);
        Destroy(target);
    }

    // Not awaited: the swing takes 5 seconds and the countdown begins after 4, so they overlap for
    // one second. The signal follows 3 seconds later, 7 after the swing began.
    StartRoutine(ShowPlayerKart(&PlayerKart().Pose(), kSwingSeconds));
    audio->StopMusic();
    co_await Seconds(kCountDownDelay);

    Hud().CountDown()->StartCountDown();
    audio->Play2DClip(countdownSFX);
    co_await Seconds(CountDown::kSeconds);

    audio->PlayMusicTrack(MusicOfScene(Scenes::ActiveName()), true);
    // Set before StartGame sends its event; TakeResults later measures the elapsed time from here.
    startTime = Time::Now();
    // Both loops run until _gameFinished is set, so that flag has to be down here already; after
    // an earlier race it is Restart that lowers it.
    raceCoroutine = StartRoutine(RaceClock(mode));
    StartRoutine(UpdateRanksCoroutine());
    StartGame();
}

}  // namespace ZurazUdez

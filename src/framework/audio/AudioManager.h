// The one owner of the music and of flat sound effects. It outlives scenes, cross-fades from track to track, and
// applies the player's two volumes. Its clips come from the template "AudioManager", which loads on first use.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/Volumes.h"
#include "framework/patterns/MonoSingleton.h"

namespace Framework::inline Audio {

class SpatialSound;

enum class MusicTracks {
    Castillo,
    Zivovivavev,
    Pimbopulco,
    Tarvessa,
    Feria,
    Rio,
    MainMenu,
    Shop,
    Events,
    GameOver,
    RaceStart,
    Zorbetto
};

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema);

    // While the music is turned down, the track is only remembered.
    void PlayMusicTrack(MusicTracks track, bool loop);
    void StopMusic();
    // Over whatever else is playing.
    void Play2DClip(std::shared_ptr<AudioClip> clip);
    // Applies both volumes to what is playing now. Turned up, the music starts the track last asked for while it was
    // too low, or the remembered one if none has ever started.
    void UpdateVolumes();
    // Keeps one of the two volumes in the preferences, and applies it.
    void StoreVolume(std::string_view key, float volume);

    void OnCreate() override;

    // In the order of MusicTracks.
    std::vector<std::shared_ptr<AudioClip>> musicTracks;
    Ref<AudioSource> sfxSource;
    std::array<Ref<AudioSource>, 2> musicSrcs;
    MusicTracks lastTrackPlayed = MusicTracks::Castillo;
    // They are silenced while the game is paused.
    StringMap<Ref<SpatialSound>> loopingSounds;

private:
    static constexpr int kNoneStarted = -10;

    bool HasStartedMusic() const { return audioSrcPlaying >= 0; }
    // In place of any fade that the playing source still has.
    void StartFade(Routine fade);
    void OnGamePaused(bool isPaused);

    int audioSrcPlaying = kNoneStarted;
    // The last track asked for came while the music was too low, and nothing has stopped the music since.
    bool isTrackWaiting = false;
    std::array<RoutineHandle, 2> fades;
};

}  // namespace Framework::inline Audio

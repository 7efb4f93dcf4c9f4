/*
 * Alternates music between two sources, while one-shot effects share a third. A new track fades
 * out the source at audioSrcPlaying, moves that index on and fades in the source it then points
 * to, with one slot in fades for each source. Volumes are read from the preferences at the moment
 * of use. StoreVolume saves a change and hands over to UpdateVolumes, which can also start a track
 * that was held back.
 */
#include "framework/audio/AudioManager.h"

#include "framework/audio/AudioSourceExtensions.h"
#include "framework/audio/SpatialSound.h"
#include "framework/events/EventManager.h"

namespace Framework::inline Audio {
namespace {

constexpr float kLowestMusicVolume = 0.1f;
// In volume a second.
constexpr float kFadeInSpeed = 1;
constexpr float kFadeOutSpeed = 2;
constexpr std::string_view kTagsWithEffects[] = {"SFX", "PowerupTrigger", "Powerup"};

const Registered<AudioManager> registered;

Routine FadeIn(Ref<AudioSource> source) {
    // The setting is read again each frame, so a change during the fade moves its end point. The
    // last step may overshoot, hence the exact value after the loop.
    for (float volume = 0; volume < MusicVolume();) {
        volume += kFadeInSpeed * Time::Delta();
        source->volume = volume;
        co_await EndOfFrame();
    }
    source->volume = MusicVolume();
}

Routine FadeOut(Ref<AudioSource> source) {
    for (float volume = MusicVolume(); volume > 0;) {
        volume -= kFadeOutSpeed * Time::Delta();
        source->volume = volume;
        co_await EndOfFrame();
    }
    source->volume = 0;
    source->clip = nullptr;
}

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("musicTracks", &AudioManager::musicTracks).Watch("lastTrackPlayed", &AudioManager::lastTrackPlayed);
}

void AudioManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!IsTheInstance()) {
        // A duplicate leaves before it adds sources or listens for events, so these belong to the
        // one instance.
        Destroy(&Object());
        return;
    }
    const auto addSource = [this](float volume) {
        auto& source = Object().AddComponent<AudioSource>();
        source.priority = 0;
        source.volume = volume;
        return &source;
    };
    sfxSource = addSource(1);
    for (Ref<AudioSource>& source : musicSrcs) source = addSource(0);
    Object().KeepAcrossScenes();
    EventManager::StartListening(ZurazUdez::EZurazUdezEvent::GamePaused, this, &AudioManager::OnGamePaused);
}

void AudioManager::PlayMusicTrack(MusicTracks track, bool loop) {
    lastTrackPlayed = track;
    isTrackWaiting = !musicSrcs[0] || MusicVolume() < kLowestMusicVolume;
    if (isTrackWaiting) return;
    // Must come before the index moves: StopMusic fades whichever source audioSrcPlaying names,
    // which here is still the old one.
    StopMusic();
    audioSrcPlaying = HasStartedMusic() ? Wrap(audioSrcPlaying + 1, musicSrcs.size()) : 0;

    AudioSource& source = *musicSrcs[audioSrcPlaying];
    const auto index = static_cast<size_t>(track);
    source.loop = loop;
    // A track without an entry in musicTracks plays a null clip instead of reading past the end.
    // The volume starts at 0 for the fade to raise.
    AudioSourceExtensions::Play(source, index < musicTracks.size() ? musicTracks[index] : nullptr, 0, 1);
    StartFade(FadeIn(&source));
}

void AudioManager::StopMusic() {
    isTrackWaiting = false;
    if (HasStartedMusic()) StartFade(FadeOut(musicSrcs[audioSrcPlaying]));
}

void AudioManager::StartFade(Routine fade) {
    // Two quick changes of track, 0 to 1 to 0, come back to a source that may still be fading out.
    // Left running, that fade would fight the new one over the volume and finally clear the new
    // clip.
    fades[audioSrcPlaying].Stop();
    fades[audioSrcPlaying] = StartRoutine(std::move(fade));
}

void AudioManager::Play2DClip(std::shared_ptr<AudioClip> clip) {
    sfxSource->volume = SfxVolume();
    sfxSource->PlayOneShot(std::move(clip));
}

void AudioManager::StoreVolume(std::string_view key, float volume) {
    Prefs().SetFloat(key, volume);
    UpdateVolumes();
}

void AudioManager::UpdateVolumes() {
    bool rises = false;
    // The exchange returns the volume a source had before, so a source at 0 under a new setting of
    // 0.5 counts as a rise.
    for (AudioSource* source : musicSrcs) rises |= std::exchange(source->volume, MusicVolume()) < MusicVolume();
    // Else a race that began with the music off would go on with the menu's tune, or with none.
    if (rises && (isTrackWaiting || !HasStartedMusic())) PlayMusicTrack(lastTrackPlayed, true);
    sfxSource->volume = SfxVolume();
    for (const std::string_view tag : kTagsWithEffects) {
        for (const SceneObject* object : FindObjectsWithTag(tag)) {
            if (auto* source = object->GetComponent<AudioSource>()) source->volume = SfxVolume();
        }
    }
}

void AudioManager::OnGamePaused(bool isPaused) {
    for (const auto& [name, sound] : loopingSounds) {
        if (!sound) continue;
        sound->audioSrc->mute = isPaused;
        sound->audioSrc->SetEnabled(!isPaused);
    }
}

}  // namespace Framework::inline Audio

/*
 * Sets up the object's own source for one sound, then despawns either when a routine finds it
 * silent or when StopAndDespawn is called.
 */
#include "framework/audio/SpatialSound.h"

#include "framework/audio/Volumes.h"

namespace Framework::inline Audio {

const Registered<SpatialSound> registered;

void SpatialSound::OnCreate() {
    audioSrc = &RequireComponent<AudioSource>();
}

void SpatialSound::PlayAndDespawn(std::shared_ptr<AudioClip> clip, bool is3D) {
    Play(std::move(clip), is3D, false);
    StartRoutine(DespawnWhenSilent());
}

void SpatialSound::PlayLoop(std::shared_ptr<AudioClip> clip, bool is3D) {
    Play(std::move(clip), is3D, true);
}

void SpatialSound::StopAndDespawn() {
    audioSrc->Stop();
    Despawn();
}

void SpatialSound::Play(std::shared_ptr<AudioClip> clip, bool is3D, bool loop) {
    // Sets each of these anew, because a pooled source still holds the values of its previous use.
    audioSrc->spatialBlend = is3D ? 1 : 0;
    audioSrc->clip = std::move(clip);
    audioSrc->loop = loop;
    audioSrc->volume = SfxVolume();
    audioSrc->Play();
}

Routine SpatialSound::DespawnWhenSilent() {
    // Lets a frame pass before the first check, so the object is not given back within the call
    // that started it.
    do {
        co_await NextFrame();
    } while (audioSrc->IsPlaying());
    Despawn();
}

}  // namespace Framework::inline Audio

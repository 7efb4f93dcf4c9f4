// Setting up a source and starting it, in one call.
#pragma once

#include "engine/audio/AudioSource.h"

namespace Framework::inline Audio::AudioSourceExtensions {

inline void PlayDelayed(AudioSource& source, std::shared_ptr<AudioClip> clip, float delay, float volume, float pitch) {
    source.clip = std::move(clip);
    source.volume = volume;
    source.pitch = pitch;
    source.PlayDelayed(delay);
}

inline void Play(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume, float pitch) {
    PlayDelayed(source, std::move(clip), 0, volume, pitch);
}

}  // namespace Framework::inline Audio::AudioSourceExtensions

/*
 * Plays its clip as a one-shot at the effects volume in force at each call.
 */
#include "framework/audio/PlaySoundAnimation.h"

#include "framework/audio/Volumes.h"

namespace Framework::inline Audio {

const Registered<PlaySoundAnimation> registered;

void PlaySoundAnimation::Describe(Schema<PlaySoundAnimation>& schema) {
    schema.Field("clip", &PlaySoundAnimation::clip).Field("src", &PlaySoundAnimation::src);
    schema.Method("Play", &PlaySoundAnimation::Play);
}

void PlaySoundAnimation::Play() {
    // Looked up at the first Play that finds none assigned, then kept for later ones.
    if (!src) src = &RequireComponent<AudioSource>();
    src->volume = SfxVolume();
    src->PlayOneShot(clip);
}

}  // namespace Framework::inline Audio

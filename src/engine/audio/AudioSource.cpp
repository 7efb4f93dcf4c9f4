/*
 * Keeps what is playing as Playback records, one in main for the clip and a list for the
 * one-shots, each with the id that AudioMixer::Admit returned and its position in seconds.
 * PlayDelayed, PlayOneShot and SetTime write these records, and Advance moves them on by a frame
 * and drops those that have ended. While main.clip is empty the main slot is idle, yet
 * main.seconds may still hold the start position for the next play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

const Registered<AudioSource, AudioGroup> registered;

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip).Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop).Field("mute", &AudioSource::mute);
    schema.Field("playOnEnable", &AudioSource::playOnEnable).Field("spatialBlend", &AudioSource::spatialBlend);
    schema.Field("minDistance", &AudioSource::minDistance).Field("maxDistance", &AudioSource::maxDistance);
    schema.Field("priority", &AudioSource::priority).Field("group", &AudioSource::group);
    schema.Watch("isPlaying", &AudioSource::IsPlaying);
    schema.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !CanPlay()) return;
    // Must be read before main is overwritten. After SetTime(3) on an idle source the clip starts
    // at 3 s; playing it again while it sounds restarts it at 0.
    const double start = main.clip ? 0 : main.seconds;
    main = {clip, Shared<AudioMixer>().Admit(*this), start};
    delay = seconds;
    paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (oneShot && CanPlay())
        oneShots.push_back({std::move(oneShot), Shared<AudioMixer>().Admit(*this), 0, volumeScale});
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && (IsClipPlaying() || !oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    // To the device, a jump is a new sound.
    main = IsClipPlaying() ? Playback{clip, Shared<AudioMixer>().Admit(*this)} : Playback{};
    main.seconds = std::max(seconds, 0.f);
}

bool AudioSource::Advance() {
    // A paused source reports that something is left, and neither its positions nor its delay
    // move.
    if (paused) return true;
    const double step = Time::kFrame * std::max(pitch, 0.f);
    // The public clip field was changed since the play began. This ends the main playback, while
    // the one-shots go on.
    if (main.clip && !IsClipPlaying()) {
        main = {};
    } else if (main.clip && IsWaiting()) {
        // The delay runs in plain frames, untouched by pitch, and the position stands still until
        // it is over.
        delay -= Time::kFrame;
    } else if (main.clip) {
        main.seconds += step;
        // Wrapping comes before the end test, so a looping 2 s clip that reaches 2.01 goes on at
        // 0.01 and is not ended.
        if (loop) main.seconds = std::fmod(main.seconds, clip->Length());
        if (main.seconds >= clip->Length()) main = {};
    }
    for (Playback& oneShot : oneShots) oneShot.seconds += step;
    std::erase_if(oneShots, [](const Playback& oneShot) { return oneShot.seconds >= oneShot.clip->Length(); });
    return main.clip || !oneShots.empty();
}

}  // namespace Engine

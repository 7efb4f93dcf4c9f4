/*
 * At the end of each frame, turns the playing sources into a sorted list of voices for the device,
 * then moves the sources on and lets go of those that have finished. Sources enter through Admit,
 * which also numbers their sounds. They advance with or without a device, so a silent run keeps
 * the same timing.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Engine {
namespace {

// Sounds below this are not sent at all, so they don't use up the device's limited voices.
constexpr float kInaudibleGain = 0.001f;

// Falls as 1 / distance, and is eased to nothing over the outer half of the range.
float Rolloff(float distance, float minDistance, float maxDistance) {
    // Also keeps a distance of 0 out of the division. With a range of 2 to 10 the easing starts at
    // 6, so at 8 the gain is 2 / 8 * 0.5 = 0.125.
    if (distance <= minDistance) return 1;
    return minDistance / distance * InverseLerp(maxDistance, (minDistance + maxDistance) / 2, distance);
}

}  // namespace

uint64_t AudioMixer::Admit(AudioSource& source) {
    // The flag keeps a source in the list once, however many sounds it starts. Ids begin at 1, as
    // the device uses 0 for a channel without a voice.
    if (!std::exchange(source.isInMixer, true)) sources.emplace_back(&source);
    return ++lastId;
}

void AudioMixer::EndFrame() {
    if (device) {
        voices.clear();
        for (const AudioSource* source : sources) {
            if (source && source->IsPlaying() && !source->mute) AddVoices(*source);
        }
        // Lower priority numbers come first, and louder voices first among equals, so the device
        // leaves out the least important.
        std::ranges::sort(voices, {}, [](const auto& voice) { return std::pair(voice.priority, -voice.gain); });
        device->Play(voices);
    }
    std::erase_if(sources, [](AudioSource* source) {
        // Runs after Play, because the voices hold bare pointers to clips that the sources own.
        // Clearing the flag lets Admit take the source in again later.
        if (source) source->isInMixer = source->Advance();
        return !source || !source->isInMixer;
    });
}

void AudioMixer::AddVoices(const AudioSource& source) {
    float gain = Clamp01(source.volume) * (source.group ? source.group->volume : 1);
    float pan = 0;
    if (source.spatialBlend > 0 && !listeners.empty()) {
        const Transform& ears = listeners.back()->Pose();
        const Vec3 offset = source.Pose().Position() - ears.Position();
        const float distance = glm::length(offset);
        // At a blend of 0.5, a rolloff of 0.2 gives a factor of 0.6.
        gain *= Lerp(1, Rolloff(distance, source.minDistance, source.maxDistance), source.spatialBlend);
        // What is close stays near the middle, and does not leap from ear to ear as it passes.
        pan = glm::dot(offset, ears.Right()) / std::max({distance, source.minDistance, 1.f}) *
              Clamp01(source.spatialBlend);
    }

    const auto add = [&](const AudioSource::Playback& playback, bool loop) {
        if (gain * playback.gain < kInaudibleGain) return;
        voices.push_back({.id = playback.id,
                          .clip = playback.clip.get(),
                          .seconds = static_cast<float>(playback.seconds),
                          .gain = Clamp01(gain * playback.gain),
                          .pitch = source.pitch,
                          .pan = pan,
                          .loop = loop,
                          .priority = source.priority});
    };
    // Only the main sound can loop; each one-shot is a voice of its own with its own id.
    if (source.IsClipPlaying() && !source.IsWaiting()) add(source.main, source.loop);
    for (const auto& oneShot : source.oneShots) add(oneShot, false);
}

}  // namespace Engine

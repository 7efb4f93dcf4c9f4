// Plays one clip, once or in a loop, and any number of one-shots over it; flat, or from its place in the world.
// Playback runs in real time, counted in frames, so it behaves the same with or without a device.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<AudioSource>& schema);

    // Neither these nor one-shots do anything on a source that is switched off, or without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    // At `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // The one-shots too.
    void Stop();
    void Pause() { paused = true; }
    void UnPause() { paused = false; }

    // Also while it waits out a delay, and while only one-shots sound.
    bool IsPlaying() const;
    // Seconds into the clip. Set while the clip is not playing, it is where the next Play begins.
    float Time() const { return static_cast<float>(main.seconds); }
    void SetTime(float seconds);

    // Changing it ends the playback of the old one.
    std::shared_ptr<AudioClip> clip;
    // Heard as 0..1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    // 0 is flat, 1 is positional.
    float spatialBlend = 0;
    // A positional sound is at full volume within the first distance, and silent beyond the second.
    float minDistance = 15;
    float maxDistance = 120;
    // When there are more sounds than the device can play, the highest numbers are dropped.
    int priority = 128;
    std::shared_ptr<AudioGroup> group;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioMixer;

    struct Playback {
        // Empty once it has ended.
        std::shared_ptr<AudioClip> clip;
        uint64_t id = 0;
        double seconds = 0;
        float gain = 1;
    };

    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }
    bool IsClipPlaying() const { return main.clip && main.clip == clip; }
    bool IsWaiting() const { return delay > Time::kFrame / 2; }
    // Moves on by a frame, and tells whether anything is left to play.
    bool Advance();

    Playback main;
    std::vector<Playback> oneShots;
    float delay = 0;
    bool paused = false;
    bool isInMixer = false;
};

}  // namespace Engine

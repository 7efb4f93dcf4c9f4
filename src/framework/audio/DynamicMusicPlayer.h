// Plays a DynamicMusic without end on two sources in turn, each segment fading out under the start of the next.
// The game steers it by choosing the next segment.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/DynamicMusic.h"
#include "framework/patterns/MonoSingleton.h"

namespace Framework::inline Audio {

class DynamicMusicPlayer : public MonoSingleton<DynamicMusicPlayer> {
public:
    static void Describe(Schema<DynamicMusicPlayer>& schema);

    void Play();
    void PlayMusic(std::shared_ptr<DynamicMusic> newMusic);
    // A segment other than the first is not played twice in a row: it alternates with the one before it.
    void SetNextSegmentIndex(int index);
    void Pause();
    void UnPause();
    void Stop(float fadeOutDuration);

    const std::shared_ptr<AudioGroup>& Output() const { return _output; }
    void SetOutput(std::shared_ptr<AudioGroup> group);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<DynamicMusic> music;
    bool autoPlay = true;
    std::array<Ref<AudioSource>, 2> audioSources;
    Ref<AudioSource> currentAudioSource;
    int currentSegmentIndex = 0;
    int nextSegmentIndex = 0;
    // Each frame, for either source: how far it is through its clip (0..1), and its volume.
    Signal<float, float> OnPlayhead1Update, OnPlayhead2Update;

private:
    Routine AutoPlay();
    Routine PlaySegment(size_t sourceIndex, int segmentIndex);
    Routine FadeAndStop(float seconds);
    void StopSources();

    std::shared_ptr<AudioGroup> _output;
    float _volume = 1;
    int lastPlayedSegmentIndex = 0;
};

}  // namespace Framework::inline Audio

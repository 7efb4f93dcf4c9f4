/*
 * Chains segments through routines: each PlaySegment waits out its segment's length, starts
 * another PlaySegment on the other source, then fades its own source out. The choice made through
 * SetNextSegmentIndex is therefore read when the current segment's length is over, and it stays in
 * force until changed. Stopping has to end the routines as well as the sources, or the chain would
 * start the next segment.
 */
#include "framework/audio/DynamicMusicPlayer.h"

#include "framework/audio/AudioSourceExtensions.h"

namespace Framework::inline Audio {
namespace {

constexpr float kAutoPlayDelay = 2;

const Registered<DynamicMusicPlayer> registered;

Routine FadeOut(Ref<AudioSource> source, float seconds) {
    // With zero seconds the loop is skipped, so nothing is divided by zero and the source falls
    // silent at once.
    for (float t = 0; t < seconds; t += Time::Delta()) {
        source->volume = 1 - t / seconds;
        co_await NextFrame();
    }
    source->volume = 0;
}

void ReportPlayhead(const Signal<float, float>& signal, const AudioSource& source) {
    // Without a clip there is no length to divide by, so nothing is reported.
    if (source.clip) signal(source.Time() / source.clip->Length(), source.volume);
}

}  // namespace

void DynamicMusicPlayer::Describe(Schema<DynamicMusicPlayer>& schema) {
    schema.Field("music", &DynamicMusicPlayer::music).Field("autoPlay", &DynamicMusicPlayer::autoPlay);
    schema.Field("_output", &DynamicMusicPlayer::_output).Field("_volume", &DynamicMusicPlayer::_volume);
}

void DynamicMusicPlayer::OnCreate() {
    MonoSingleton::OnCreate();
    for (Ref<AudioSource>& source : audioSources) source = &Object().AddComponent<AudioSource>();
    // Comes after the sources are added, since it hands the loaded group to both of them.
    SetOutput(_output);
}

void DynamicMusicPlayer::OnStart() {
    StartRoutine(AutoPlay());
}

void DynamicMusicPlayer::OnUpdate() {
    ReportPlayhead(OnPlayhead1Update, *audioSources[0]);
    ReportPlayhead(OnPlayhead2Update, *audioSources[1]);
}

void DynamicMusicPlayer::Play() {
    if (!music) return;
    nextSegmentIndex = 0;
    StartRoutine(PlaySegment(0, 0));
}

void DynamicMusicPlayer::PlayMusic(std::shared_ptr<DynamicMusic> newMusic) {
    music = std::move(newMusic);
    Play();
}

void DynamicMusicPlayer::SetNextSegmentIndex(int index) {
    if (!music) {
        Log::Warning("No music assigned.");
        return;
    }
    const int last = static_cast<int>(music->segments.size()) - 1;
    if (index > last) Log::Warning("Segment index out of range.");
    // An index past the end becomes the last one: with 3 segments, 5 turns into 2.
    nextSegmentIndex = std::min(index, last);
}

void DynamicMusicPlayer::Pause() {
    for (AudioSource* source : audioSources) source->Pause();
}

void DynamicMusicPlayer::UnPause() {
    for (AudioSource* source : audioSources) source->UnPause();
}

void DynamicMusicPlayer::Stop(float fadeOutDuration) {
    if (fadeOutDuration > 0 && currentAudioSource) {
        // Ends the chain first, so that no new segment starts during the fade. StopSources then
        // halts both sources once the fade is done.
        StopAllRoutines();
        StartRoutine(FadeAndStop(fadeOutDuration));
    } else {
        StopSources();
    }
}

void DynamicMusicPlayer::SetOutput(std::shared_ptr<AudioGroup> group) {
    _output = std::move(group);
    for (AudioSource* source : audioSources) source->group = _output;
}

void DynamicMusicPlayer::SetVolume(float volume) {
    _volume = volume;
    for (AudioSource* source : audioSources) source->volume = volume;
}

Routine DynamicMusicPlayer::AutoPlay() {
    co_await Seconds(kAutoPlayDelay);
    // Checked after the wait, so autoPlay can still be switched off during the delay.
    if (autoPlay) Play();
}

Routine DynamicMusicPlayer::PlaySegment(size_t sourceIndex, int segmentIndex) {
    // This routine's own share keeps the piece, and the reference to its segment below, alive
    // across the waits even if PlayMusic replaces the music meanwhile.
    const std::shared_ptr<const DynamicMusic> piece = music;
    if (!piece) co_return;
    const Ref<AudioSource> source = currentAudioSource = audioSources[sourceIndex];
    currentSegmentIndex = segmentIndex;
    source->Stop();
    source->SetTime(piece->SecondsOf(piece->segments.at(segmentIndex).startBeat));

    // Asked for segment 2 three times running, this plays 2, 1, 2, because the segment stored as
    // last played is the one really played. Segment 0 has none before it, so it may repeat.
    const bool wouldRepeat = segmentIndex > 0 && segmentIndex == lastPlayedSegmentIndex;
    lastPlayedSegmentIndex = wouldRepeat ? segmentIndex - 1 : segmentIndex;
    const DynamicMusic::Segment& segment = piece->segments[lastPlayedSegmentIndex];
    AudioSourceExtensions::Play(*source, segment.audioClip, 1, 1);
    co_await RealSeconds(piece->SecondsOf(segment.length));

    // Runs as a routine of its own, so the next segment sounds while this one fades. At 120 bpm,
    // with length 4 and fadeLength 1, it starts after 2 seconds and the fade takes another 0.5.
    StartRoutine(PlaySegment((sourceIndex + 1) % audioSources.size(), nextSegmentIndex));
    co_await FadeOut(source, piece->SecondsOf(segment.fadeLength));
}

Routine DynamicMusicPlayer::FadeAndStop(float seconds) {
    co_await FadeOut(currentAudioSource, seconds);
    StopSources();
}

void DynamicMusicPlayer::StopSources() {
    StopAllRoutines();
    for (AudioSource* source : audioSources) source->Stop();
}

}  // namespace Framework::inline Audio

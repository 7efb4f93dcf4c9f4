/*
 * Starts, fades and stops clips through the inherited Begin; a null clip is what stops playback.
 * BindClips gives the mixer the default clip as well as the listed ones.
 */
#include "engine/animation/Animation.h"

namespace Engine {

namespace {
const Registered<Animation> registered;
}

void Animation::Describe(Schema<Animation>& schema) {
    schema.Inherit<ClipPlayback>().Field("clip", &Animation::clip).Field("clips", &Animation::clips);
    schema.Field("playAutomatically", &Animation::playAutomatically);
    schema.Method("Play", static_cast<void (Animation::*)()>(&Animation::Play)).Method("Stop", &Animation::Stop);
}

void Animation::OnEnable() {
    ClipPlayback::OnEnable();
    if (playAutomatically) Play();
}

void Animation::Play() {
    Begin(clip.get(), 0);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const auto other = std::ranges::find_if(clips, [&](const auto& each) { return each->name == name; });
    // The default clip need not be listed, so it is the fallback; the next line rejects it if its
    // name differs.
    const AnimationClip* found = other != clips.end() ? other->get() : clip.get();
    if (!found || found->name != name) return Log::Error("{} has no clip '{}'", Object().Path(), name);
    // Fading to the clip that already plays is ignored, so repeated calls do not restart it. Zero
    // seconds restarts it.
    if (seconds == 0 || found != current.clip || !IsPlaying()) Begin(found, seconds);
}

const AnimationClip* Animation::StrongestClip() const {
    if (fading.clip && Weight() < 0.5f) return fading.clip;
    return IsPlaying() ? current.clip : nullptr;
}

void Animation::BindClips() {
    if (clip) mixer.Bind(Object(), *clip);
    for (const auto& each : clips) mixer.Bind(Object(), *each);
}

}  // namespace Engine

// Plays clips by name, one at a time, with no states and no parameters.
#pragma once

#include "engine/animation/ClipPlayback.h"

namespace Engine {

class Animation : public ClipPlayback {
public:
    static void Describe(Schema<Animation>& schema);

    void OnEnable() override;

    // The default clip, from its start.
    void Play();
    // These log an error when there is no such clip.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds = 0.3f);
    void Stop() { Begin(nullptr, 0); }

    bool IsPlaying() const { return current.clip && (current.clip->loop || !HasEnded()); }
    // Of those that play, the one with the greatest weight; nothing when none does.
    const AnimationClip* StrongestClip() const;

    // The default clip, and the others.
    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true;

private:
    void BindClips() override;
};

}  // namespace Engine

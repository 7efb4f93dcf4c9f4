// What the animator and the plain clip player share: the clip that plays, the one that fades out, their events, and
// the posing of the objects, which happens between a frame's updates and its late updates.
#pragma once

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

class ClipPlayback : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<ClipPlayback>& schema);

    void OnEnable() override;
    void OnDisable() override;

    // Moves time on and poses the objects at once, as frames would.
    void Advance(float seconds);

    float speed = 1;
    // Goes on while the game is frozen.
    bool unscaledTime = false;

protected:
    struct Playing {
        const AnimationClip* clip = nullptr;
        float time = 0;
        // Events up to here have been raised.
        float eventsDoneUntil = -1;
    };

    void Begin(const AnimationClip* clip, float fadeSeconds, float startTime = 0);
    bool HasEnded() const { return current.clip && current.time >= current.clip->length; }
    // Of the playing clip; the fading one has the rest.
    float Weight() const { return fadeLength > 0 ? SmoothStep(fadeTime / fadeLength) : 1; }

    // Before time moves on.
    virtual void ChooseClip() {}
    virtual void BindClips() = 0;
    // Whether it added any.
    virtual bool AddLayers() { return false; }
    // Whether nothing but the picture depends on the pose, so that frames that are not drawn can do without it.
    virtual bool IsCosmetic() const { return false; }

    Playing current, fading;
    PoseMixer mixer;
    // Seconds since it was enabled.
    float age = 0;

private:
    friend class AnimationSystem;

    void Tick(float seconds);
    void RaiseEvents();
    void WritePose();

    float fadeTime = 0, fadeLength = 0;
    bool isBound = false;
    // The last pose written is final, and others may change the objects until the next clip begins.
    bool isAtRest = false;
};

}  // namespace Engine

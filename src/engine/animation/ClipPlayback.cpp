/*
 * Moves the enabled players on once a frame and poses their objects. AnimationSystem ticks each
 * one in Animate: the player chooses its clip, moves its times and raises the events it has
 * passed. Poses that matter to the game are written right after the tick, cosmetic ones only in
 * BeforeDraw. Players join and leave the system's list as they are enabled and disabled, and a
 * leaver's slot is set to null so that a running loop keeps its place.
 */
#include "engine/animation/ClipPlayback.h"

namespace Engine {

class AnimationSystem : public FrameSystem {
public:
    // Ahead of whatever draws.
    int Order() const override { return kEngineOrder; }

    void Animate() override {
        // The list is compacted only here, before the loop, as erasing during it would shift the
        // players still to come.
        std::erase(players, nullptr);
        // By index: an event may enable more.
        for (size_t i = 0; i < players.size(); ++i) {
            ClipPlayback* player = players[i];
            if (!player) continue;
            player->Tick(player->unscaledTime ? Time::RealDelta() : Time::Delta());
            // The slot is read again because an event raised in Tick may have disabled this
            // player, which sets it to null.
            if (players[i] && !player->IsCosmetic()) player->WritePose();
        }
    }

    void BeforeDraw() override {
        for (size_t i = 0; i < players.size(); ++i) {
            if (players[i] && players[i]->IsCosmetic()) players[i]->WritePose();
        }
    }

    // The enabled ones; those that left are null until the next frame.
    std::vector<ClipPlayback*> players;
};

void ClipPlayback::Describe(Schema<ClipPlayback>& schema) {
    schema.Field("speed", &ClipPlayback::speed).Field("unscaledTime", &ClipPlayback::unscaledTime);
}

void ClipPlayback::OnEnable() {
    age = 0;
    Shared<AnimationSystem>().players.push_back(this);
}

void ClipPlayback::OnDisable() {
    std::ranges::replace(Shared<AnimationSystem>().players, this, nullptr);
}

void ClipPlayback::Advance(float seconds) {
    Tick(seconds);
    WritePose();
}

void ClipPlayback::Begin(const AnimationClip* clip, float fadeSeconds, float startTime) {
    // Has to come before current is replaced. A fade already under way loses its older clip, as
    // only one can fade out at a time.
    fading = fadeSeconds > 0 ? current : Playing{};
    // Starting at 0 sets the mark to -1, so that an event at time 0 is still due; starting at 0.5
    // skips the events up to 0.5.
    current = {clip, startTime, startTime > 0 ? startTime : -1};
    fadeTime = 0;
    fadeLength = fadeSeconds;
    isAtRest = false;
}

void ClipPlayback::Tick(float seconds) {
    ChooseClip();
    // Speed scales the fade and the age as well as the clip: at speed 2, a fade of 0.12 takes 0.06
    // seconds.
    seconds *= speed;
    age += seconds;
    current.time += seconds;
    fading.time += seconds;
    fadeTime += seconds;
    if (fadeTime >= fadeLength) fading = {};
    if (current.clip && !current.clip->events.empty()) RaiseEvents();
}

void ClipPlayback::RaiseEvents() {
    const AnimationClip& clip = *current.clip;
    // The mark is moved before any event is sent, and both ends are copied, because a called
    // method may begin another clip.
    const float from = std::exchange(current.eventsDoneUntil, current.time), to = current.time;
    for (const AnimationClip::Event& event : clip.events) {
        const bool repeats = clip.loop && clip.length > 0 && to > event.time;
        // Finds the latest pass of the event. With length 1, an event at 0.25 and time going from
        // 2.2 to 2.3, due is 2.25 and it is raised. Before the first pass, at 0.1, repeating would
        // give -0.75, which lies after the initial mark of -1 and would raise it too early; hence
        // the test that time is past the event.
        const float due = event.time + (repeats ? std::floor((to - event.time) / clip.length) * clip.length : 0);
        if (due <= from || due > to) continue;
        if (!Object().SendMessage(event.method)) {
            Log::Error("{} has no method '{}' for an animation event", Object().Path(), event.method);
        }
    }
}

void ClipPlayback::WritePose() {
    if (isAtRest || !current.clip) return;
    // Binding waits for the first pose, and happens once in the player's life.
    if (!std::exchange(isBound, true)) BindClips();
    mixer.Add(*current.clip, current.clip->LocalTime(current.time), Weight());
    if (fading.clip) mixer.Add(*fading.clip, fading.clip->LocalTime(fading.time), 1 - Weight());
    const bool hasLayers = AddLayers();
    // Set only when nothing can change any more: no layers, no loop, the clip over and the fade
    // complete. The final pose is still written below, and later calls return at the top.
    isAtRest = !hasLayers && HasEnded() && !current.clip->loop && Weight() == 1;
    mixer.Apply();
}

}  // namespace Engine

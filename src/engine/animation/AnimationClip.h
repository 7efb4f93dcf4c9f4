// Keyframes for the objects below a player, and the methods to call along the way (docs/animation.md).
// Authored as <name>.clip.yaml, or in place.
#pragma once

#include "engine/content/Schema.h"

namespace Engine {

// What a track changes. Moving, turning and scaling are relative to the pose that the object was authored in.
struct AnimatedProperty {
    enum class Kind { Move, Turn, Scale, Active, Field };

    friend bool operator==(const AnimatedProperty&, const AnimatedProperty&) = default;

    // Empty for the player's own object.
    std::string object;
    bool isOptional = false;
    Kind kind = Kind::Move;
    std::string component, field;
};

struct AnimationTrack {
    struct Key {
        float time;
        Vec4 value;
    };

    Vec4 At(float time, bool linear) const;

    AnimatedProperty property;
    std::vector<Key> keys;
};

struct AnimationClip {
    static constexpr std::string_view kExtension = ".clip.yaml";

    struct Event {
        float time;
        std::string method;
    };

    static void Describe(Schema<AnimationClip>& schema);

    // Where a time since the start falls within the clip.
    float LocalTime(float time) const { return loop && length > 0 ? Repeat(time, length) : std::min(time, length); }

    std::string name;
    // In seconds; up to the last key or event unless it is given.
    float length = 0;
    bool loop = false;
    // At an even pace from key to key, instead of easing out of each and into the next.
    bool linear = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;

private:
    void ReadKeys(const Node& keys);
    void ReadEvents(const Node& timedMethods);
    void MeasureLength();
};

}  // namespace Engine

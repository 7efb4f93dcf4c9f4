// Ties the tracks of clips to the objects and fields below a root, adds clips up by weight, and writes the result.
// A property that no clip speaks for goes back to the value that it had when it was first tied.
#pragma once

#include <unordered_map>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class PoseMixer {
public:
    // Logs an error for each track whose object or field is missing.
    void Bind(SceneObject& root, const AnimationClip& clip);
    // The clip must have been bound.
    void Add(const AnimationClip& clip, float localTime, float weight);
    // Writes the sum, and starts the next one.
    void Apply();

private:
    struct Channel {
        AnimatedProperty property;
        Ref<SceneObject> object;
        Ref<Component> component;
        std::span<float> field;
        // The value that changes nothing, and the sum of the clips' departures from it.
        Vec4 neutral, sum;
        Vec3 restVector;
        Quat restRotation;
    };

    static Channel Tie(SceneObject& root, const AnimatedProperty& property);

    std::vector<Channel> channels;
    std::unordered_map<const AnimationClip*, std::vector<int>> channelsOfTracks;
};

}  // namespace Engine

// The marks of one wheel: a ring of sections, each joined to the one laid before it, in which the newest replaces the
// oldest.
#pragma once

#include <array>

#include "engine/Vocabulary.h"
#include "engine/render/Mesh.h"

namespace ZurazUdez {

class SkidRibbon {
public:
    static constexpr int MAX_MARKS = 200;
    static constexpr float GROUND_OFFSET = 0.1f;
    static constexpr float MIN_DISTANCE = 0.025f;
    static constexpr float MIN_SQR_DISTANCE = MIN_DISTANCE * MIN_DISTANCE;
    // As a `lastIndex`, it starts a new strip.
    static constexpr int kNone = -1;

    // Answers the section to go on from. A step that is too short lays nothing.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    // Fills the mesh with the quads that can be seen.
    void UpdateSkidmarksMesh(Mesh& mesh, float width) const;

private:
    struct Section {
        // On the ground.
        Vec3 position, normal;
        // Across the strip.
        Vec3 tangent;
        uint8_t intensity = 0;
        int lastIndex = kNone;
    };

    std::array<Section, MAX_MARKS> skidmarks;
    int markIndex = 0;
};

}  // namespace ZurazUdez

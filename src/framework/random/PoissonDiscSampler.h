// Random points in a rectangle that keep a least distance from each other, by Bridson's algorithm.
#pragma once

#include <optional>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/math/Bounds.h"

namespace Framework::inline Sampling {

class PoissonDiscSampler {
public:
    // x runs from 0 to below the width, y likewise.
    PoissonDiscSampler(float width, float height, float separationRadius);

    // One more point; nothing once there is no room.
    std::optional<Vec2> Next();
    // All that are left.
    std::vector<Vec2> Samples();

private:
    using GridPos = Vec2i;

    // Candidates tried around a sample before it is given up.
    static constexpr int k = 30;

    bool Fits(Vec2 candidate) const;
    Vec2 Add(Vec2 sample);

    Rect rect;
    float radius2;
    // Small enough for a cell to hold one sample at most.
    float cellSize;
    GridPos cellCount;
    std::vector<std::optional<Vec2>> grid;
    std::vector<Vec2> activeSamples;
    bool hasBegun = false;
};

}  // namespace Framework::inline Sampling

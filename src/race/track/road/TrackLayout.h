// One layout of a track, as its scene file gives it: the corners of its road, where things lie along it, and its theme.
// Places along the road are shares of the lap, from the start line.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace ZurazUdez {

struct TrackTheme;

// The road runs straight from corner to corner, and rounds each with an arc.
struct RoadCorner {
    static void Describe(Schema<RoadCorner>& schema);

    Vec2 at;  // x and z
    float radius = 60;
    float height = 0;
    float width = 32;
    float bank = 0;  // degrees into the bend
};

// x is the share of the lap; y runs from -1 at the road's left edge to 1 at its right.
using RoadSpot = Vec2;

struct TrackLayout {
    static void Describe(Schema<TrackLayout>& schema);
    // Without loading the scene.
    static TrackLayout OfScene(std::string_view sceneName);
    // A template of that scene's track alone, without the race.
    static SceneObject& CourseOfScene(std::string_view sceneName);

    // The same for the same road, so that its scenery always stands where it stood.
    uint64_t Seed() const;

    std::shared_ptr<const TrackTheme> theme;
    // The start line is halfway along the straight from the last to the first.
    std::vector<RoadCorner> corners;
    std::vector<Vec2> bridges;  // each from x to y
    std::vector<float> itemBoxes;
    std::vector<RoadSpot> coins, pads, ramps, hazards, puddles;
};

}  // namespace ZurazUdez

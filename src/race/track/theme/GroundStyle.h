// A theme's land and water: its relief around the road, and its colours.
#pragma once

#include "race/track/theme/Coat.h"

namespace ZurazUdez {

struct WaterStyle {
    static void Describe(Schema<WaterStyle>& schema);

    float level = -3;
    Color foam, shallow, deep;
    Coat coat;
};

// What the bridges cross.
struct Channel {
    static void Describe(Schema<Channel>& schema);

    float length = 260;  // to each side of the road; 0 for none
    float bed = -9;
};

struct HeightColor {
    static void Describe(Schema<HeightColor>& schema);

    float height = 0;
    Color color;
};

struct GroundStyle {
    static void Describe(Schema<GroundStyle>& schema);

    Coat coat;
    // From low to high.
    std::vector<HeightColor> colors;
    // Laid over those, as strongly as their alpha says: in blotches, and on cliffs.
    Color patches = Color::Clear(), steep = Color::Clear();
    // Heights (y) at rising gaps from the barrier (x), inside and outside the lap.
    std::vector<Vec2> inside, outside;
    float raggedness = 0.35f;  // how far those gaps wander, as a share of themselves
    float follow = 110;        // the gap at which the ground no longer rises and falls with the road
    float hills = 0, hillSize = 130;
    Channel channel;
    std::optional<WaterStyle> water;
};

}  // namespace ZurazUdez

// The rules by which a theme dresses any road: profiles that are swept along it, props that are set around it, and
// rings that close the horizon. docs/tracks.md explains each field.
#pragma once

#include "engine/model/Model.h"
#include "race/track/scenery/SceneryMotion.h"
#include "race/track/theme/Coat.h"

namespace ZurazUdez {

// Inside and Outside are the lap's; BendOutside is wherever the road turns away.
enum class RoadSide { Both, Left, Right, Inside, Outside, BendOutside };
enum class RoadKind { Any, Land, Bridge };

// The parts of the road to which a rule applies.
struct RoadRule {
    static void Describe(Schema<RoadRule>& schema);

    // Shares of the lap, each from x to y; x may be negative. Empty for all of it.
    std::vector<Vec2> lap;
    RoadSide side = RoadSide::Both;
    RoadKind along = RoadKind::Land;
};

// A profile swept along the road: a barrier, a wall, a roof, a tier of seats.
struct SweepRule : RoadRule {
    static void Describe(Schema<SweepRule>& schema);

    Coat coat;
    // {out, up} from the foot of the barrier. A third number moves the point that share of the way to the middle.
    std::vector<std::vector<float>> points;
    // One for each point, taken in turn.
    std::vector<Color> colors;
    float range = kInfinity;  // not drawn from further away
};

enum class Placing { Row, Scatter, Span, Landmark };
enum class Footing { Ground, Road, Water };
enum class Facing { Any, Road, Traffic };

struct PropRule : RoadRule {
    static void Describe(Schema<PropRule>& schema);

    Placing place = Placing::Scatter;

    // One of these three.
    std::vector<std::shared_ptr<const Model>> models;
    std::optional<Coat> card;
    Ref<SceneObject> object;
    Vec2 cardSize{10};

    int count = 0;            // scattered
    float every = 40;         // in a row, or spanning
    std::optional<float> at;  // the one share of the lap
    Vec2 gap{2, 2};           // least and most room between the barrier and its footprint
    float clumps = 0;         // 0..1: the share of the ground that a scatter leaves bare
    float vista = 0;          // half the width of the lane from the road to a landmark that tall props leave open
    float steepest = 32;
    Footing stands = Footing::Ground;
    std::optional<Facing> faces;
    float lift = 0;
    Vec2 scale{1, 1};
    // The footprint that others keep clear of; by default from its size. With 0 it may stand anywhere.
    std::optional<float> radius;
    std::vector<Color> tints;
    std::optional<Motion> motion;
};

// A picture on a wall round the whole world.
struct HorizonRing {
    static void Describe(Schema<HorizonRing>& schema);

    Coat coat;
    float radius = 950;
    float bottom = -10, top = 150;
    int repeats = 4;
    // Closes the ring above, for a world indoors.
    std::optional<Coat> ceiling;
};

}  // namespace ZurazUdez

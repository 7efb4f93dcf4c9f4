/*
 * Turns a layout into a drivable track in one pass when the component is created. The Road
 * computed from the layout is the source of lengths, widths and bends; from it come the collider
 * meshes, the loft's path and width, the gates and the arrows. Once Track::UpdateTrack has applied
 * these, spots given as a share of the lap and a side from -1 to 1 are placed on the loft by
 * walkers, for pickups and furniture alike.
 */
#include "race/track/TrackBuilder.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/spline/LoftWalker.h"
#include "framework/spawning/Spawner.h"
#include "race/track/Track.h"
#include "race/track/WaypointManager.h"
#include "race/track/builders/SpawnerSetup.h"
#include "race/track/road/RoadStrips.h"
#include "race/track/scenery/TrackScenery.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

namespace {

// Gates this near a hazard or a puddle make way for it, so that racers who follow them pass it by.
constexpr float kDetourReach = 34, kDetourScale = 0.55f, kDetourShift = 0.3f;
// A kart is slowed as it enters a zone, so a verge is a row of zones with gaps in which it is out of all.
constexpr float kSlowZoneLength = 44, kSlowZoneGap = 5;
constexpr float kArrowSpacing = 20, kArrowLead = 12, kArrowGap = 1.6f;
constexpr float kRampFlight = 48;
constexpr float kSharpTurn = 55, kSharpRadius = 80;
// The special coins weave across the road, leaning to the inside of bends.
constexpr float kWeave = 0.35f, kWeaveLength = 380, kLeanByCurvature = 14, kSpecialCoinMargin = 0.05f;

const Registered<TrackBuilder> registered;

void SetShape(SceneObject& object, Mesh mesh) {
    object.RequireComponent<MeshCollider>().SetMesh(std::make_shared<Mesh>(std::move(mesh)));
}

}  // namespace

// The road is computed as soon as the layout has been loaded, so GetRoad works before OnCreate.
// OnCreate computes it only for a builder that did not come through loading.
void TrackBuilder::Describe(Schema<TrackBuilder>& schema) {
    schema.Required("layout", &TrackBuilder::layout)
        .Required("surface", &TrackBuilder::surface)
        .Required("walls", &TrackBuilder::walls)
        .Required("coinSpawner", &TrackBuilder::coinSpawner)
        .Required("pickupSpot", &TrackBuilder::pickupSpot)
        .Required("itemBoxRow", &TrackBuilder::itemBoxRow)
        .Required("roadSpot", &TrackBuilder::roadSpot)
        .Field("speedPad", &TrackBuilder::speedPad)
        .Required("slowVerge", &TrackBuilder::slowVerge)
        .Field("gateSpacing", &TrackBuilder::gateSpacing)
        .Field("clockSpacing", &TrackBuilder::clockSpacing)
        .Field("coinSpacing", &TrackBuilder::coinSpacing)
        .Field("coinsInLine", &TrackBuilder::coinsInLine)
        .Field("specialCoins", &TrackBuilder::specialCoins)
        .AfterLoad([](TrackBuilder& builder) { builder.road.emplace(builder.layout); });
}

// LayLoft has to come before UpdateTrack, which hands out the width curve it fills in, and the
// arrows must exist by then to be built with the rest. Pickups and furniture follow, since each
// walker is placed at once on the finished settings.
void TrackBuilder::OnCreate() {
    if (!road) road.emplace(layout);
    Track& track = RequireComponent<Track>();
    SetShape(*surface, RoadSurface(*road));
    SetShape(*walls, RoadWalls(*road));
    LayLoft(track);
    LayGates(track);
    LayArrows(track);
    Track::UpdateTrack();
    LaySlowVerges();
    LayPickups(track);
    LayFurniture();
    if (auto* scenery = Object().GetComponentInChildren<TrackScenery>()) scenery->Show(*road, layout);
}

// The width curve is a factor on the loft's section, so that it also serves to scale the gates.
void TrackBuilder::LayLoft(Track& track) {
    const LoftLayer& layer = track.TrackLayer();
    layer.path->splines = {road->Path()};
    track.widthCurve = road->WidthCurve();
    // With a section running from -5 to 5, a road width of 12 becomes a factor of 1.2.
    for (Curve::Key& key : track.widthCurve.keys) key.value /= layer.section.back().x - layer.section.front().x;
}

void TrackBuilder::LayGates(Track& track) {
    WaypointManager& chain = track.WaypointPanager();
    // A road of 900 with a spacing of 30 has a ring of 30 gates. The chain gets 31 and ends at
    // 31/30, so the step stays 1/30 of a lap and matches the distances in the loop below.
    const int ring = RoundToInt(road->Length() / gateSpacing);
    chain.count = ring + 1;
    chain.endAlpha = static_cast<float>(chain.count) / ring;

    for (int gate = 0; gate < ring; ++gate) {
        const float distance = road->Length() * gate / ring;
        const auto isNear = [&](RoadSpot spot) { return std::abs(spot.x * road->Length() - distance) < kDetourReach; };
        std::optional<RoadSpot> obstacle;
        // Hazards are searched last, so one of them takes precedence over a puddle near the same
        // gate.
        for (const std::vector<RoadSpot>* spots : {&layout.puddles, &layout.hazards}) {
            if (const auto found = std::ranges::find_if(*spots, isNear); found != spots->end()) obstacle = *found;
        }
        if (!obstacle) continue;
        // The shift goes to the side away from the obstacle: for y = 0.5 and an edge of 10 it is
        // -3, and the gate shrinks to 0.55 of its size.
        chain.waypointAdjustments.push_back(
            {gate, -Sign(obstacle->y) * kDetourShift * road->At(distance).edge, kDetourScale});
    }
}

void TrackBuilder::LayArrows(Track& track) {
    for (const RoadBend& bend : road->Bends()) {
        // Only bends that are both long in turn and tight in radius get arrows.
        if (std::abs(bend.turn) < kSharpTurn || bend.radius > kSharpRadius) continue;
        const RoadStation station = road->At(bend.Middle());
        SceneObject::Create("Arrows", &Object()).AddComponent<MegaLoftInstancer>([&](MegaLoftInstancer& arrows) {
            arrows.surfaceLoft = track.megaShapeLoft;
            arrows.surfaceLayer = 0;
            arrows.templateToSpawn = layout.theme->arrow;
            arrows.tangent = track.WaypointPanager().tangent;
            arrows.offset = -1;
            // A bend 28 long gives (28 + 12) / 20 = 2 arrows and a length of 40. The start is then
            // 10 before the middle, which centres the row on the bend.
            arrows.count = RoundToInt((bend.end - bend.start + kArrowLead) / kArrowSpacing);
            arrows.mode = MegaSpawnMode::Distance;
            arrows.length = arrows.count * kArrowSpacing;
            arrows.startDistance = bend.Middle() - (arrows.length - kArrowSpacing) / 2;
            // Converts a sideways distance into a share of the road's width, where 0.5 is the
            // middle. With a barrier at 11 and an edge of 10, 12.6 / 20 = 0.63 puts the arrows at
            // 1.13 or -0.13, just beyond the barrier.
            arrows.startCrossAlpha = 0.5f + bend.OutsideSide() * (station.barrier + kArrowGap) / (2 * station.edge);
            arrows.endCrossAlpha = arrows.startCrossAlpha;
        });
    }
}

void TrackBuilder::LaySlowVerges() {
    SceneObject& verges = SceneObject::Create("Slow Verges", &Object());
    const int count = RoundToInt(road->Length() / kSlowZoneLength);
    for (int i = 0; i < count; ++i) {
        // On a road of 880 there are 20 zones; the first runs from 0 to 39 and the next starts at
        // 44.
        const float from = road->Length() * i / count, to = road->Length() * (i + 1) / count - kSlowZoneGap;
        // A zone is left out only if both its ends are on a bridge; one that reaches solid ground
        // is still laid.
        if (road->IsBridge(from) && road->IsBridge(to)) continue;
        for (const float side : {-1.f, 1.f})
            SetShape(Instantiate(*slowVerge, &verges), VergeSheet(*road, from, to, side));
    }
}

// The side from -1 to 1 becomes a cross alpha from 0 to 1, so 0.5 gives 0.75. The walker is placed
// here because UpdateTrack has already run.
SceneObject& TrackBuilder::SetOnRoad(const SceneObject& walkerTemplate, RoadSpot spot, SceneObject& parent) const {
    SceneObject& object = Instantiate(walkerTemplate, &parent);
    auto& walker = object.RequireComponent<LoftWalker>();
    walker.surfaceLoft = RequireComponent<Track>().megaShapeLoft;
    walker.alpha = spot.x;
    walker.crossAlpha = (spot.y + 1) / 2;
    walker.UpdatePlacement();
    return object;
}

void TrackBuilder::LayPickups(Track& track) {
    const auto lay = [&](Spawner& spawner, const SceneObject& area, const std::vector<RoadSpot>& spots) {
        std::vector<Ref<SpawnArea>> areas;
        for (const RoadSpot& spot : spots) {
            areas.emplace_back(&SetOnRoad(area, spot, spawner.Object()).RequireComponent<SpawnArea>());
        }
        spawner.SetSpawnAreas(std::move(areas));
    };

    std::vector<RoadSpot> rows, coins, specials;
    for (const float share : layout.itemBoxes) rows.emplace_back(share, 0);
    for (const RoadSpot& line : layout.coins) {
        for (int i = 0; i < coinsInLine; ++i) {
            // Centres the line on its spot: five coins 8 apart lie at -16, -8, 0, 8 and 16,
            // divided by the road's length to give shares of the lap.
            coins.emplace_back(line.x + (i - (coinsInLine - 1) / 2.f) * coinSpacing / road->Length(), line.y);
        }
    }
    for (int i = 0; i < specialCoins; ++i) {
        // Spreads the coins evenly from 0.05 to 0.95 of the lap, which keeps them off the start
        // line.
        RoadSpot spot{Lerp(kSpecialCoinMargin, 1 - kSpecialCoinMargin, i / (specialCoins - 1.f)), 0};
        const float distance = spot.x * road->Length();
        spot.y = kWeave * std::sin(2 * kPi * distance / kWeaveLength) + kLeanByCurvature * road->At(distance).curvature;
        specials.push_back(ClearOfObstacles(spot));
    }
    lay(*track.raceModeLinks.barrelSpawner, *itemBoxRow, rows);
    lay(*coinSpawner, *pickupSpot, coins);
    lay(*track.raceModeLinks.specialCoinSpawner, *pickupSpot, specials);

    auto& clocks = track.raceModeLinks.clocksSpawner->RequireComponent<SpawnerSetup>();
    // Rounded up, so a road of 900 with a spacing of 400 gets 3 areas. SpawnerSetup lays these out
    // itself instead of taking a list of spots.
    clocks.spawnAreasCount = CeilToInt(road->Length() / clockSpacing);
    clocks.SpawnAndDistribute();
}

// Out of the flight from a ramp, and away from a hazard's or a puddle's side of the road.
RoadSpot TrackBuilder::ClearOfObstacles(RoadSpot spot) const {
    const float flight = kRampFlight / road->Length(), reach = kDetourReach / road->Length();
    // Ramps come first, because moving a coin along the road changes which obstacles are near it.
    // On a road of 1000, a coin at 0.22 behind a ramp at 0.2 moves to 0.248.
    for (const RoadSpot& ramp : layout.ramps) {
        if (spot.x > ramp.x && spot.x < ramp.x + flight) spot.x = ramp.x + flight;
    }
    for (const std::vector<RoadSpot>* spots : {&layout.puddles, &layout.hazards}) {
        for (const RoadSpot& obstacle : *spots) {
            // Keeps the distance from the middle and changes only the side.
            if (std::abs(obstacle.x - spot.x) < reach) spot.y = -Sign(obstacle.y) * std::abs(spot.y);
        }
    }
    return spot;
}

void TrackBuilder::LayFurniture() {
    SceneObject& furniture = SceneObject::Create("Furniture", &Object());
    const auto lay = [&](const SceneObject* original, const std::vector<RoadSpot>& spots) {
        // A template that is not set, such as the optional speed pad, simply leaves its spots
        // empty.
        if (!original) return;
        for (const RoadSpot& spot : spots) Instantiate(*original, &SetOnRoad(*roadSpot, spot, furniture));
    };
    lay(speedPad, layout.pads);
    lay(layout.theme->ramp, layout.ramps);
    lay(layout.theme->hazard, layout.hazards);
    lay(layout.theme->puddle, layout.puddles);
}

}  // namespace ZurazUdez

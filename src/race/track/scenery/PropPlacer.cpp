/*
 * Turns prop rules into placed scenery. For each rule, Place chooses a way to find positions; Draw
 * fixes a prop's model and size, Site accepts or refuses a position, and Stand claims the ground
 * before Emit hands the prop on. Footprints and vistas gathered by earlier rules limit later ones,
 * and all rules share one random stream, so the order of the rules shapes the whole result. Cards
 * are held back until LayCards, which has to follow the last rule.
 */
#include "race/track/scenery/PropPlacer.h"

#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "race/track/scenery/Noise.h"
#include "race/track/scenery/Sweeps.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

namespace {

constexpr float kFootprintShare = 0.36f;  // of a prop's width: crowns and eaves may overlap a little
constexpr float kHeadroom = 12;
constexpr float kLowProp = 9;           // a driver sees a landmark over it
constexpr float kLandmarkDrop = 0.06f;  // below the road, for each unit away from it
constexpr float kDryMargin = 0.4f, kFloatingDepth = 1.5f;
constexpr float kClumpSize = 90;
constexpr int kScatterTries = 12;
constexpr float kLandmarkFar = 330, kMoverFar = 120;
// A prop that has a draw call to itself is drawn up to this many times its size away.
constexpr float kRangeBySize = 32;

// How far from its origin a model reaches at the heights where it would be in a kart's way.
float GroundReach(const Mesh& mesh) {
    float reach = 0;
    for (const Vec3& point : mesh.positions) {
        // A wide crown above the headroom adds nothing, so that a tall landmark may reach out over
        // ground that others use.
        if (point.y < kHeadroom) reach = std::max(reach, Length(Flattened(point)));
    }
    return reach;
}

// The card covers its outline on the picture, in uv: only the part that shows.
void AddCard(Mesh& mesh, const Coat& coat, std::span<const Vec2> outline, const Mat4& placement, Vec2 size,
             Color tint) {
    constexpr float kMargin = 0.01f;
    Mesh card;
    for (Vec2 uv : outline) {
        // The margin rows are cut from the picture, and the rest is stretched to the full height:
        // uv.y 0.99 lands at 0 and 0.01 at size.y, so the card's foot stays on the ground.
        uv.y = std::clamp(uv.y, kMargin, 1 - kMargin);
        card.positions.emplace_back((0.5f - uv.x) * size.x, (1 - kMargin - uv.y) / (1 - 2 * kMargin) * size.y, 0);
        card.uvs.push_back(uv);
    }
    card.finishes.assign(outline.size(), coat.GetFinish());
    // A fan around the first point, which fills the outline properly if that is convex. Four
    // points give the triangles 0 1 2 and 0 2 3.
    for (uint32_t i = 2; i < outline.size(); ++i) card.AddTriangle(0, i - 1, i);
    mesh.Append(card, placement, coat.color * tint);
}

}  // namespace

// Everything but the seed is kept by reference and has to outlive the placer.
PropPlacer::PropPlacer(const Road& theRoad, const RoadMap& theMap, Terrain& theTerrain, const TrackTheme& theTheme,
                       SceneryBatch& theBatch, uint64_t seed)
    : road(theRoad), map(theMap), terrain(theTerrain), theme(theTheme), batch(theBatch), random(seed) {}

void PropPlacer::Place(const PropRule& rule) {
    switch (rule.place) {
        case Placing::Row: return PlaceRow(rule);
        case Placing::Scatter: return PlaceScatter(rule);
        case Placing::Span: return PlaceSpans(rule);
        case Placing::Landmark: return PlaceLandmark(rule);
    }
}

// The result refers to the rule, which must outlive it. A card 10 wide at scale 1.5 gets a radius
// of 10 * 0.36 * 1.5 = 5.4. A radius given by the rule replaces both the measured one and the
// orbit, but is still scaled.
PropPlacer::Prop PropPlacer::Draw(const PropRule& rule) {
    const Model* model = rule.models.empty() ? nullptr : random.Pick(rule.models).get();
    const float scale = random.Float(rule.scale.x, rule.scale.y);
    const Vec3 size = model ? model->GetMesh()->GetBounds().Size() : Vec3(rule.cardSize, 0);
    const float height = model ? model->GetMesh()->GetBounds().max.y : size.y;
    const float orbit = rule.motion ? rule.motion->orbit : 0;
    const float radius = model && rule.place == Placing::Landmark ? GroundReach(*model->GetMesh())
                                                                  : std::max(size.x, size.z) * kFootprintShare;
    return {rule, model, scale, rule.radius.value_or(radius + orbit) * scale, height * scale};
}

std::vector<float> PropPlacer::Stops(const PropRule& rule) const {
    if (rule.at) return {*rule.at * road.Length()};
    // A lap of 1000 with a prop every 300 gives three stops, at about 167, 500 and 833. The half
    // step keeps the spacing even across the start line as well.
    std::vector<float> stops(RoundToInt(road.Length() / rule.every));
    for (size_t i = 0; i < stops.size(); ++i) stops[i] = (i + 0.5f) * road.Length() / stops.size();
    return stops;
}

// Only tests and computes; nothing is claimed until Stand, so a caller may try many places and
// keep one.
std::optional<Vec3> PropPlacer::Site(const Prop& prop, float distance, float side, float gap) const {
    constexpr float kSlack = 1.5f;
    const PropRule& rule = prop.rule;
    if (!Applies(rule, road, distance, side)) return std::nullopt;
    const RoadStation station = road.At(distance);
    Vec3 site = station.At(side * station.barrier) + station.Heading() * kRight * side * (gap + prop.radius);

    const auto crowds = [&](Vec3 other) {
        // The y of a footprint or vista is its radius: props of radius 3 and 5 need 8 units
        // between their middles, whatever their heights.
        return LengthSquared(Flattened(site - other)) < (prop.radius + other.y) * (prop.radius + other.y);
    };
    if (prop.radius > 0 && std::ranges::any_of(footprints, crowds)) return std::nullopt;
    if (prop.height > kLowProp && std::ranges::any_of(vistas, crowds)) return std::nullopt;
    const RoadMap::Surroundings around = map.At(site);
    // The nearest stretch of road may be another than the one the prop was aimed from, as where a
    // bend folds back, so the gap is measured afresh. The slack allows for small differences
    // between the two measurements.
    if (around.gap < rule.gap.x + prop.radius - kSlack) return std::nullopt;
    if (rule.stands == Footing::Road) return site;

    // Without water the level is minus infinity: all ground counts as dry, and floating props find
    // no place.
    const float waterLevel = theme.ground.water ? theme.ground.water->level : -kInfinity;
    site.y = terrain.HeightAt(site, around);
    if (rule.stands == Footing::Water) {
        if (site.y > waterLevel - kFloatingDepth) return std::nullopt;
        for (const Vec3& rim : {kRight, -kRight, kForward, -kForward}) {
            if (terrain.HeightAt(site + rim * prop.radius) > waterLevel) return std::nullopt;
        }
        return Vec3(site.x, waterLevel, site.z);
    }
    // A landmark gets a mound to stand on, out of the water and in sight of the road.
    if (rule.place == Placing::Landmark) {
        // With a barrier foot at 20 and a gap of 100, the mound is at least 20 - 100 * 0.06 = 14
        // high. PlaceLandmark then brings the terrain to this height.
        return Vec3(site.x,
                    std::max({site.y, around.barrierHeight - around.gap * kLandmarkDrop, waterLevel + kFloatingDepth}),
                    site.z);
    }
    if (site.y < waterLevel + kDryMargin) return std::nullopt;
    const float slope = terrain.SlopeAt(site);
    if (slope > rule.steepest || BlocksFlyBy(prop, site)) return std::nullopt;
    // On a slope it sinks in, so that its downhill side does not hang in the air.
    return site - kUp * std::tan(ToRadians(slope)) * prop.radius / 2.f;
}

// The intro's camera comes down on the quarters of the lap from behind, swinging from one side to the other.
bool PropPlacer::BlocksFlyBy(const Prop& prop, Vec3 position) const {
    // The box lies behind each target, in the target's own axes, and is open upwards. The point
    // tested is the prop's top, so on level ground a prop 25 tall standing 50 behind a target is
    // refused, while one 15 tall passes.
    static const Bounds kFlight{{-34, 21, -88}, {34, kInfinity, -24}};
    return std::ranges::any_of(std::array{0.25f, 0.5f, 0.75f}, [&](float share) {
        const RoadStation target = road.At(share * road.Length());
        return kFlight.Contains(Inverse(target.Heading()) *
                                (position + kUp * (prop.height + prop.rule.lift) - target.center));
    });
}

Quat PropPlacer::Turn(const PropRule& rule, float distance, float side) {
    switch (rule.faces.value_or(rule.place == Placing::Scatter ? Facing::Any : Facing::Road)) {
        case Facing::Road: return road.At(distance).Heading() * AngleAxis(-90 * side, kUp);
        case Facing::Traffic: return road.At(distance).Heading() * AngleAxis(180, kUp);
        case Facing::Any: break;
    }
    // This is the one case that uses up a random number, so changing a rule's facing also changes
    // what is drawn after it.
    return AngleAxis(random.Float(0, 360), kUp);
}

void PropPlacer::PlaceRow(const PropRule& rule) {
    for (const float distance : Stops(rule)) {
        for (const float side : {-1.f, 1.f}) {
            const Prop prop = Draw(rule);
            // A refused stop stays empty on that side; there is no second try.
            if (const auto site = Site(prop, distance, side, random.Float(rule.gap.x, rule.gap.y))) {
                Stand(prop, *site, Turn(rule, distance, side));
            }
        }
    }
}

void PropPlacer::PlaceScatter(const PropRule& rule) {
    const uint64_t pattern = random.Bits();
    int placed = 0;
    // A rule for 10 props gets at most 120 tries, so a crowded road ends up with fewer props and
    // not with an endless search.
    for (int tries = 0; tries < rule.count * kScatterTries && placed < rule.count; ++tries) {
        const Vec2 part = rule.lap.empty() ? Vec2(0, 1) : random.Pick(rule.lap);
        const float distance = random.Float(part.x, part.y) * road.Length();
        const float side = random.Chance(0.5f) ? -1 : 1;
        const Prop prop = Draw(rule);
        const auto site = Site(prop, distance, side, random.Float(rule.gap.x, rule.gap.y));
        // Noise of -1 to 1 becomes 0 to 1: with clumps at 0.6, props stand only where the noise is
        // 0.2 or more. The pattern is drawn once for the rule, so that its props gather in the
        // same patches.
        if (!site || (GroundNoise(*site, kClumpSize, pattern) + 1) / 2 < rule.clumps) continue;
        Stand(prop, *site, Turn(rule, distance, side));
        ++placed;
    }
}

void PropPlacer::PlaceSpans(const PropRule& rule) {
    constexpr float kFootRadius = 3;
    for (const float distance : Stops(rule)) {
        // A rule with a fixed place skips this test and the one for the fly-by.
        if (!rule.at && !Applies(rule, road, distance, -1) && !Applies(rule, road, distance, 1)) continue;
        const RoadStation station = road.At(distance);
        const Prop prop = Draw(rule);
        if (!rule.at && BlocksFlyBy(prop, station.center)) continue;
        // Only the width follows the road: barriers 30 from the middle give 60 / 48 = 1.25. Emit
        // is called directly, as Stand would claim a circle in the middle of the road; the two
        // feet are claimed below instead.
        Emit(prop, station.center, station.rotation, {2 * station.barrier / kSpanWidth, prop.scale, prop.scale});
        const float radius = rule.radius.value_or(kFootRadius);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 foot = station.At(side * (station.barrier + radius));
            footprints.emplace_back(foot.x, radius, foot.z);
        }
    }
}

// The best place is straight ahead of a driver, which is beyond the outside of a bend's first part.
void PropPlacer::PlaceLandmark(const PropRule& rule) {
    // Searches the whole lap around the wanted place, so the rule must give one. The cost adds the
    // distance from that place, 9 for each degree off the driver's view, and the gap: 30 away, 5
    // degrees off and a gap of 40 cost 115, which beats the wanted place itself at 10 degrees off,
    // with 130.
    constexpr float kStep = 15, kSightLine = 110, kWorthOfDegree = 9;
    const Prop prop = Draw(rule);
    std::optional<Sight> best;
    float leastCost = kInfinity;
    for (float away = -road.Length() / 2; away < road.Length() / 2; away += kStep) {
        const float distance = *rule.at * road.Length() + away;
        const RoadStation driver = road.At(distance - kSightLine);
        for (const float side : {-1.f, 1.f}) {
            for (const float gap : {rule.gap.x, (rule.gap.x + rule.gap.y) / 2, rule.gap.y}) {
                // The distance alone is a lower bound of the cost, so places that cannot win skip
                // the costly test.
                const auto site = std::abs(away) < leastCost ? Site(prop, distance, side, gap) : std::nullopt;
                if (!site) continue;
                const float offSight = Angle(Flattened(driver.Forward()), Flattened(*site - driver.center));
                if (const float cost = std::abs(away) + offSight * kWorthOfDegree + gap; cost < leastCost) {
                    leastCost = cost;
                    best = {*site, distance - kSightLine};
                }
            }
        }
    }
    if (!best) return Log::Warning("No room for the landmark at {} of the lap", *rule.at);
    if (rule.stands != Footing::Water) terrain.Flatten(best->position, prop.radius);
    const Vec3 viewpoint = road.At(best->seenFrom + kSightLine / 3).center;
    Stand(prop, best->position, LookRotation(Flattened(viewpoint - best->position)));
    sights.push_back(*best);
    // A vista keeps out only what is placed later, so such a landmark has to come before the tall
    // props.
    if (rule.vista > 0) OpenVista(viewpoint, best->position, rule.vista);
}

void PropPlacer::OpenVista(Vec3 from, Vec3 to, float halfWidth) {
    const float length = Distance(from, to);
    // The circles overlap, as their spacing equals their radius: a length of 100 with 30 gives
    // circles at 0, 30, 60 and 90. A half width of 0 would never end the loop, which is why the
    // caller checks it.
    for (float along = 0; along < length; along += halfWidth) {
        const Vec3 point = Lerp(from, to, along / length);
        vistas.emplace_back(point.x, halfWidth, point.z);
    }
}

void PropPlacer::Stand(const Prop& prop, Vec3 position, Quat rotation) {
    if (prop.radius > 0) footprints.emplace_back(position.x, prop.radius, position.z);
    if (prop.rule.stands == Footing::Ground && prop.rule.lift <= 0) terrain.Shade(position, prop.radius);
    Emit(prop, position, rotation, Vec3(prop.scale));
}

void PropPlacer::Emit(const Prop& prop, Vec3 position, Quat rotation, Vec3 scale) {
    const PropRule& rule = prop.rule;
    position.y += rule.lift;
    const Color tint = rule.tints.empty() ? Color() : random.Pick(rule.tints);
    const bool isLandmark = rule.place == Placing::Landmark;

    // A card wins over an object, and an object over a model. A rule with neither card nor object
    // needs a model, as the branches below use it unchecked.
    if (rule.card) {
        Coat coat = *rule.card;
        coat.twoSided = true;
        // An opaque card would show its whole rectangle; other blends stay as they are.
        if (coat.blend == Blend::Opaque) coat.blend = Blend::Cutout;
        const bool crossed = rule.place == Placing::Scatter && rule.faces.value_or(Facing::Any) == Facing::Any;
        cards.push_back(
            {map.At(position).gap, position, std::move(coat), Compose(position, rotation, scale),
             crossed ? std::optional(Compose(position, rotation * AngleAxis(90, kUp), scale)) : std::nullopt,
             rule.cardSize, tint});
    } else if (rule.object) {
        batch.Add(
            {.object = rule.object, .position = position, .rotation = rotation, .scale = scale, .motion = rule.motion});
    } else if (rule.motion || isLandmark) {
        // A model with a diagonal of 5 at scale 2 is drawn up to 5 * 2 * 32 = 320 units away.
        const float size = Length(prop.model->GetMesh()->GetBounds().Size()) * scale.y;
        batch.Add({.mesh = prop.model->GetMesh(isLandmark ? ModelDetail::High : ModelDetail::Medium),
                   .material = batch.MaterialOf({}),
                   .farMesh = prop.model->GetMesh(ModelDetail::Low),
                   .farDistance = isLandmark ? kLandmarkFar : kMoverFar,
                   .drawDistance = size * kRangeBySize,
                   .position = position,
                   .rotation = rotation,
                   .scale = scale,
                   .motion = rule.motion});
    } else {
        batch.AddProp(*prop.model, Compose(position, rotation, scale), tint, theme.propRange);
    }
}

// A driver is always on the road, so the cards nearest it hide those behind. Drawn first, they let the depth test skip
// the hidden pixels of the others before their texture is read.
void PropPlacer::LayCards() {
    // Being stable, the sort keeps cards of equal gap in the order of placing, so that the same
    // seed gives the same meshes.
    std::ranges::stable_sort(cards, {}, &Card::fromRoad);
    for (const Card& card : cards) {
        Mesh& mesh = batch.ForCards(card.position, card.coat);
        const std::vector<Vec2>& outline = CardOutline(card.coat);
        AddCard(mesh, card.coat, outline, card.placement, card.size, card.tint);
        if (card.crossing) AddCard(mesh, card.coat, outline, *card.crossing, card.size, card.tint);
    }
    cards.clear();
}

const std::vector<Vec2>& PropPlacer::CardOutline(const Coat& coat) {
    static const std::vector<Vec2> kWhole{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    if (coat.blend != Blend::Cutout || !coat.texture) return kWhole;
    // The map's references survive later insertions, so a returned outline stays valid while
    // others are added.
    auto [place, isNew] = cardOutlines.try_emplace(coat.texture.get());
    if (isNew) place->second = OpaqueOutline(coat.texture->Pixels());
    return place->second;
}

}  // namespace ZurazUdez

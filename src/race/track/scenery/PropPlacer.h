// Sets a theme's props around a road by their rules. None stands on the road, in the water or in another, so the
// rules that come first get the best places.
#pragma once

#include <unordered_map>

#include "engine/math/Random.h"
#include "race/track/scenery/SceneryBatch.h"
#include "race/track/scenery/Terrain.h"

namespace ZurazUdez {

struct TrackTheme;

// A landmark, and the distance along the road from which a driver has it ahead.
struct Sight {
    Vec3 position;
    float seenFrom = 0;
};

class PropPlacer {
public:
    // The width between the barriers for which things that span the road are modelled.
    static constexpr float kSpanWidth = 48;

    PropPlacer(const Road& road, const RoadMap& map, Terrain& terrain, const TrackTheme& theme, SceneryBatch& batch,
               uint64_t seed);

    void Place(const PropRule& rule);
    // Puts the cards of all the rules placed into the batch.
    void LayCards();
    const std::vector<Sight>& Sights() const { return sights; }

private:
    struct Card {
        float fromRoad;
        Vec3 position;
        Coat coat;
        Mat4 placement;
        // A second card across the first, for what looks the same from all round.
        std::optional<Mat4> crossing;
        Vec2 size;
        Color tint;
    };

    struct Prop {
        const PropRule& rule;
        const Model* model;
        float scale, radius, height;
    };

    void PlaceRow(const PropRule& rule);
    void PlaceScatter(const PropRule& rule);
    void PlaceSpans(const PropRule& rule);
    void PlaceLandmark(const PropRule& rule);
    void OpenVista(Vec3 from, Vec3 to, float halfWidth);

    Prop Draw(const PropRule& rule);
    std::vector<float> Stops(const PropRule& rule) const;
    // Where it would stand at that gap beside the road; nothing if it cannot.
    std::optional<Vec3> Site(const Prop& prop, float distance, float side, float gap) const;
    Quat Turn(const PropRule& rule, float distance, float side);
    bool BlocksFlyBy(const Prop& prop, Vec3 position) const;
    void Stand(const Prop& prop, Vec3 position, Quat rotation);
    void Emit(const Prop& prop, Vec3 position, Quat rotation, Vec3 scale);
    // Where a card of that coat shows on its picture, worked out once for each picture.
    const std::vector<Vec2>& CardOutline(const Coat& coat);

    const Road& road;
    const RoadMap& map;
    Terrain& terrain;
    const TrackTheme& theme;
    SceneryBatch& batch;
    RandomGenerator random;
    std::vector<Vec3> footprints;  // x, radius, z
    std::vector<Vec3> vistas;      // likewise
    std::vector<Sight> sights;
    std::vector<Card> cards;
    std::unordered_map<const Texture*, std::vector<Vec2>> cardOutlines;
};

}  // namespace ZurazUdez

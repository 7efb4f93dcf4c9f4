// The look of a track, as pure data that fits any road: <name>.theme.yaml. docs/tracks.md explains it.
#pragma once

#include "race/track/theme/GroundStyle.h"
#include "race/track/theme/SceneryRules.h"

namespace Engine {
class Environment;
}

namespace ZurazUdez {

struct TrackTheme {
    static constexpr std::string_view kExtension = ".theme.yaml";
    static void Describe(Schema<TrackTheme>& schema);

    void SetUp(Environment& target) const;
    // Starts painting the pictures of all its coats away from the frames.
    void PaintAhead() const;

    // An Environment's fields.
    Node environment;
    // A template that stays with the camera: snow, petals, fireflies.
    Ref<SceneObject> weather;

    Coat road, kerb, verge;
    // The road on a bridge.
    std::optional<Coat> deck;
    // Templates for what stands on the road.
    Ref<SceneObject> arrow, ramp, hazard, puddle;

    GroundStyle ground;
    std::vector<HorizonRing> horizon;
    std::vector<SweepRule> sweeps;
    std::vector<PropRule> props;
    // Merged props are not drawn from further away.
    float propRange = 480;
};

}  // namespace ZurazUdez

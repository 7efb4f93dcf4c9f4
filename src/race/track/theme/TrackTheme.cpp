#include "race/track/theme/TrackTheme.h"

#include "engine/render/Environment.h"

namespace ZurazUdez {

const Registered<TrackTheme> registered;

void TrackTheme::Describe(Schema<TrackTheme>& schema) {
    schema.Required("environment", &TrackTheme::environment)
        .Field("weather", &TrackTheme::weather)
        .Required("road", &TrackTheme::road)
        .Required("kerb", &TrackTheme::kerb)
        .Required("verge", &TrackTheme::verge)
        .Field("deck", &TrackTheme::deck)
        .Required("arrow", &TrackTheme::arrow)
        .Required("ramp", &TrackTheme::ramp)
        .Required("hazard", &TrackTheme::hazard)
        .Required("puddle", &TrackTheme::puddle)
        .Required("ground", &TrackTheme::ground)
        .Field("horizon", &TrackTheme::horizon)
        .Field("sweeps", &TrackTheme::sweeps)
        .Field("props", &TrackTheme::props)
        .Field("propRange", &TrackTheme::propRange);
}

void TrackTheme::SetUp(Environment& target) const {
    TypeOf<Environment>().ReadFields(&target, environment, {});
}

}  // namespace ZurazUdez

/*
 * Describes a whole track theme to the schema and puts a loaded one to use. Describe gathers the
 * coats, the templates, the ground and the scenery rules; PaintAhead then walks the coats among
 * them, and SetUp applies the environment to a target.
 */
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

void TrackTheme::PaintAhead() const {
    // The list holds pointers so that no Coat is copied. These four exist in each theme; the
    // optional coats below are tested first. A coat added to the theme needs a line in this method
    // too, or its pictures are not started ahead.
    for (const Coat* coat : {&road, &kerb, &verge, &ground.coat}) coat->PaintAhead();
    if (deck) deck->PaintAhead();
    if (ground.water) ground.water->coat.PaintAhead();
    for (const HorizonRing& ring : horizon) {
        ring.coat.PaintAhead();
        if (ring.ceiling) ring.ceiling->PaintAhead();
    }
    for (const SweepRule& sweep : sweeps) sweep.coat.PaintAhead();
    for (const PropRule& prop : props) {
        if (prop.card) prop.card->PaintAhead();
    }
}

void TrackTheme::SetUp(Environment& target) const {
    // The theme keeps these settings as a Node, so they are read into the target at each call, by
    // the fields that Environment itself describes.
    TypeOf<Environment>().ReadFields(&target, environment, {});
}

}  // namespace ZurazUdez

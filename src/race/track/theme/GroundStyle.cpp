/*
 * Binds the keys of a theme's land and water to the members of four structs. GroundStyle holds the
 * other three, so their descriptions serve for the nested parts of its data. A member whose key is
 * left out keeps its default from the header, unless the key is Required.
 */
#include "race/track/theme/GroundStyle.h"

namespace ZurazUdez {

void WaterStyle::Describe(Schema<WaterStyle>& schema) {
    schema.Field("level", &WaterStyle::level)
        .Field("foam", &WaterStyle::foam)
        .Required("shallow", &WaterStyle::shallow)
        .Required("deep", &WaterStyle::deep)
        .Required("coat", &WaterStyle::coat);
}

void Channel::Describe(Schema<Channel>& schema) {
    schema.Field("length", &Channel::length).Field("bed", &Channel::bed);
}

void HeightColor::Describe(Schema<HeightColor>& schema) {
    // An entry without a height stands at 0, but it must name its colour.
    schema.Field("height", &HeightColor::height).Required("color", &HeightColor::color);
}

void GroundStyle::Describe(Schema<GroundStyle>& schema) {
    // Water is an optional member: a theme without that key has none, which is why
    // TrackTheme::PaintAhead tests for it.
    schema.Field("coat", &GroundStyle::coat)
        .Field("colors", &GroundStyle::colors)
        .Field("patches", &GroundStyle::patches)
        .Field("steep", &GroundStyle::steep)
        .Field("inside", &GroundStyle::inside)
        .Field("outside", &GroundStyle::outside)
        .Field("raggedness", &GroundStyle::raggedness)
        .Field("follow", &GroundStyle::follow)
        .Field("hills", &GroundStyle::hills)
        .Field("hillSize", &GroundStyle::hillSize)
        .Field("channel", &GroundStyle::channel)
        .Field("water", &GroundStyle::water);
}

}  // namespace ZurazUdez

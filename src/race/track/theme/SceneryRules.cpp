/*
 * Reads the rules for sweeps, props and horizon rings from theme data, and refuses rules that
 * contradict themselves. Sweeps and props first inherit the fields of RoadRule, which choose the
 * stretch and side of the road. Their AfterLoad steps then judge the members together, since a
 * single field cannot show such a conflict.
 */
#include "race/track/theme/SceneryRules.h"

namespace ZurazUdez {

void RoadRule::Describe(Schema<RoadRule>& schema) {
    schema.Field("lap", &RoadRule::lap).Field("side", &RoadRule::side).Field("along", &RoadRule::along);
}

void SweepRule::Describe(Schema<SweepRule>& schema) {
    schema.Inherit<RoadRule>()
        .Field("coat", &SweepRule::coat)
        .Required("points", &SweepRule::points)
        .Field("colors", &SweepRule::colors)
        .Field("range", &SweepRule::range)
        .AfterLoad([](SweepRule& rule) {
            if (rule.points.size() < 2) throw ContentError("a sweep needs two points at least");
            // The length is tested before the resize, which would otherwise cut a fourth number or
            // make up a missing one in silence. The resize pads with 0, so {4, 2} becomes {4, 2,
            // 0}: a point that does not move to the middle. After this each point has exactly
            // three numbers.
            for (std::vector<float>& point : rule.points) {
                if (point.size() != 2 && point.size() != 3) throw ContentError("a point has two or three numbers");
                point.resize(3);
            }
            // Points take their colours in turn, so there must be one to take; a single default
            // colour then serves them all.
            if (rule.colors.empty()) rule.colors.emplace_back();
        });
}

void PropRule::Describe(Schema<PropRule>& schema) {
    schema.Inherit<RoadRule>()
        .Required("place", &PropRule::place)
        .Field("models", &PropRule::models)
        .Field("card", &PropRule::card)
        .Field("cardSize", &PropRule::cardSize)
        .Field("object", &PropRule::object)
        .Field("count", &PropRule::count)
        .Field("every", &PropRule::every)
        .Field("at", &PropRule::at)
        .Field("gap", &PropRule::gap)
        .Field("clumps", &PropRule::clumps)
        .Field("vista", &PropRule::vista)
        .Field("steepest", &PropRule::steepest)
        .Field("stands", &PropRule::stands)
        .Field("faces", &PropRule::faces)
        .Field("lift", &PropRule::lift)
        .Field("scale", &PropRule::scale)
        .Field("radius", &PropRule::radius)
        .Field("tints", &PropRule::tints)
        .Field("motion", &PropRule::motion)
        .AfterLoad([](const PropRule& rule) {
            // The three tests add up as 0 or 1 each. Models with a card make 2 and none of the
            // three makes 0, and both are refused.
            if (!rule.models.empty() + rule.card.has_value() + (rule.object != nullptr) != 1) {
                throw ContentError("a prop has one of 'models', 'card' and 'object'");
            }
            // Holds for each kind of placing, even one that does not use the spacing.
            if (rule.every < 1) throw ContentError("'every' must be 1 at least");
            // This asks whether 'at' was given, not whether it is zero, so a landmark at 0, the
            // start of the lap, passes.
            if (rule.place == Placing::Landmark && !rule.at) throw ContentError("a landmark needs 'at'");
        });
}

void HorizonRing::Describe(Schema<HorizonRing>& schema) {
    schema.Required("coat", &HorizonRing::coat)
        .Field("radius", &HorizonRing::radius)
        .Field("bottom", &HorizonRing::bottom)
        .Field("top", &HorizonRing::top)
        .Field("repeats", &HorizonRing::repeats)
        .Field("ceiling", &HorizonRing::ceiling);
}

}  // namespace ZurazUdez

// The rules that every authored layout keeps.
#include "race/track/TracksInfo.h"
#include "race/track/scenery/Terrain.h"
#include "race/track/theme/TrackTheme.h"
#include "support/EngineTest.h"

using namespace ZurazUdez;

namespace {

// The parameter is the track: each test runs once for every ETracks value and goes through
// variations within it.
class LayoutsTest : public EngineTest, public testing::WithParamInterface<ETracks> {
protected:
    static TrackLayout Layout(ETrackVariation variation) {
        return TrackLayout::OfScene(TracksInfo::GetTrackScene(GetParam(), variation));
    }
};

// Samples the road from its start in equal steps. The end itself is left out, and on a closed road
// the last gap may be shorter than the step.
std::vector<RoadStation> Stations(const Road& road, float step) {
    std::vector<RoadStation> stations;
    for (float distance = 0; distance < road.Length(); distance += step) stations.push_back(road.At(distance));
    return stations;
}

TEST_P(LayoutsTest, RoadsAreDrivableCentredAndEachHarderThanTheLast) {
    constexpr float kStep = 8, kNeighbourly = 160;
    // Start values that the first variation is sure to beat; from then on each is held against the
    // one before.
    float lastTurning = 0, lastRadius = kInfinity;
    for (const ETrackVariation variation : EnumValues<ETrackVariation>()) {
        SCOPED_TRACE(EnumName(variation));
        const Road road(Layout(variation));
        EXPECT_THAT(road.Length(), testing::AllOf(testing::Ge(1800), testing::Le(2500)));
        const Bounds extent = RoadMap(road).Extent();
        EXPECT_LT(Length(Flattened(extent.Center())), 5);
        EXPECT_GT(extent.Size().y, 3);

        const std::vector<RoadStation> stations = Stations(road, kStep);
        float turning = 0, radius = kInfinity, clearance = kInfinity;
        for (size_t i = 0; i < stations.size(); ++i) {
            const RoadStation& here = stations[i];
            ASSERT_THAT(2 * here.edge, testing::AllOf(testing::Ge(28), testing::Le(36)));
            // The forward vector has length 1, so 0.2 allows a slope of about 11.5 degrees.
            ASSERT_LT(std::abs(here.Forward().y), 0.2f);
            // Curvature times distance is the angle turned, in radians. Its absolute value lets
            // left and right bends add up instead of cancelling out.
            turning += ToDegrees(std::abs(here.curvature) * kStep);
            // A dead straight spot has curvature 0 and gives infinity, which leaves the minimum as
            // it was.
            radius = std::min(radius, 1 / std::abs(here.curvature));
            for (size_t j = 0; j < i; ++j) {
                // Stations close to each other along the road are near by nature and are skipped.
                // The shorter way round the loop counts: of 250 stations, the last and the first
                // are 1 * 8 = 8 apart, not 1,992.
                if (std::min(i - j, stations.size() - (i - j)) * kStep < kNeighbourly) continue;
                // The open land between two stretches, seen from above: the distance of their
                // centres less the barrier distance of each.
                clearance = std::min(clearance, Length(Flattened(here.center - stations[j].center)) - here.barrier -
                                                    stations[j].barrier);
            }
        }
        EXPECT_GT(clearance, 30);
        EXPECT_GT(radius, 35);
        EXPECT_GT(turning, 560) << "an oval turns through 360 degrees";
        // The exchange hands back the previous variation's value and stores this one, so the
        // variations have to come in the order of the enum, each turning more and with a tighter
        // bend than the last.
        EXPECT_GT(turning, std::exchange(lastTurning, turning));
        EXPECT_LT(radius, std::exchange(lastRadius, radius));
    }
}

TEST_P(LayoutsTest, EveryModeHasWhatItNeedsAndTheGridIsStraight) {
    for (const ETrackVariation variation : EnumValues<ETrackVariation>()) {
        SCOPED_TRACE(EnumName(variation));
        const TrackLayout layout = Layout(variation);
        for (const auto* spots : {&layout.coins, &layout.pads, &layout.ramps, &layout.hazards})
            EXPECT_FALSE(spots->empty());
        EXPECT_GE(layout.itemBoxes.size(), 3u);
        const Road road(layout);
        // Compares the road 40 before the start line with 40 after it; the negative distance
        // reaches back across the line.
        EXPECT_LT(Angle(road.At(-40).rotation, road.At(40).rotation), 2);
        // A kart flies straight, from either direction.
        for (const RoadSpot& ramp : layout.ramps) {
            // A spot's x is its share of the road's length.
            const RoadStation lip = road.At(ramp.x * road.Length());
            for (const float flight : {-40.f, 40.f}) {
                // How far the road's centre strays sideways from the straight line through the
                // ramp, 40 on and 40 back. Under 8 keeps a flying kart above even the narrowest
                // road, which reaches 14 to each side.
                EXPECT_LT(
                    std::abs(Dot(road.At(ramp.x * road.Length() + flight).center - lip.center, lip.rotation * kRight)),
                    8);
            }
        }
    }
}

TEST_P(LayoutsTest, TheLandNeverShowsThroughTheRoad) {
    const TrackLayout layout = Layout(ETrackVariation::Variation4);
    const Road road(layout);
    const RoadMap map(road);
    const GroundStyle& ground = layout.theme->ground;
    const Terrain terrain(road, map, ground, layout.Seed());
    for (const RoadStation& station : Stations(road, 7)) {
        // Shares of the distance to the barrier, from nearly one side to nearly the other.
        for (const float across : {-0.95f, -0.4f, 0.1f, 0.95f}) {
            const Vec3 surface = station.At(across * station.barrier);
            ASSERT_LT(terrain.GridHeight(surface), surface.y);
            // A theme without water counts as a level of minus infinity, which passes at any
            // height.
            ASSERT_LT(ground.water ? ground.water->level : -kInfinity, surface.y);
        }
    }
}

// Names each run after its track, so that a failure shows which layout broke a rule.
INSTANTIATE_TEST_SUITE_P(Tracks, LayoutsTest, testing::ValuesIn(EnumValues<ETracks>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace

/*
 * Builds one course in the scene and measures it: the ring of gates, the starting grid, walls and
 * verges, pickups and flags, and what ground queries answer where there is no road. The fixture
 * holds references to the track and its waypoint chain, and a test sets a direction or mode, lets
 * frames run where needed, and then compares distances and dot products with tolerances. The
 * ground queries are static calls that find the course through the scene, so they depend on the
 * fixture too. The last two tests look up catalogue names and pictures and don't use the course.
 */
#include "engine/render/Sprite.h"
#include "framework/spawning/Spawner.h"
#include "race/track/StartPosition.h"
#include "race/track/Track.h"
#include "race/track/TrackBuilder.h"
#include "race/track/TrackPicture.h"
#include "race/track/TrackUtils.h"
#include "race/track/TracksInfo.h"
#include "race/track/WaypointManager.h"
#include "support/EngineTest.h"

using namespace ZurazUdez;

namespace {

class TrackTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the two frames pass with the course
    // already in the scene.
    TrackTest() { RunFrames(2); }

    const Road& TheRoad() const { return track.RequireComponent<TrackBuilder>().GetRoad(); }

    // Must stay declared before chain, whose initialiser calls into it.
    Track& track = Instantiate(TrackLayout::CourseOfScene("Track5_Rio_4")).RequireComponent<Track>();
    WaypointManager& chain = track.WaypointPanager();
};

TEST_F(TrackTest, InBothDirectionsTheGridStandsBehindARingOfGatesOnTheRoad) {
    // Reversed comes first, so the second round also proves that a reversal can be undone.
    for (const bool reversed : {true, false}) {
        track.SetReverse(reversed);
        RunFrames(1);
        const auto& gates = chain.Waypoints();
        EXPECT_LT(Distance(track.GetStartPoint(), Track::WorldPositionAtAlpha(0) + kUp), 0.1f);
        // The last gate stands in for gate 0 to close the ring. With 10 gates, gate 8 leads to
        // gate 0, while gate 9 leads to gate 1, as gate 0 would.
        EXPECT_EQ(chain.GetNextWaypoint(gates[gates.size() - 2]), gates[0]);
        EXPECT_EQ(chain.GetNextWaypoint(chain.LastWaypoint()), gates[1]);
        EXPECT_EQ(chain.GetPreviousWaypoint(gates[0]), gates[gates.size() - 2]);
        EXPECT_EQ(chain.GetNextWaypoint(nullptr), gates[0]);

        const Transform& first = gates[0]->Pose();
        EXPECT_NEAR(Dot(first.Forward(), Track::WorldPoseAtAlpha(0).rotation * kForward), reversed ? -1 : 1, 0.01f);
        ASSERT_EQ(FindComponents<StartPosition>().size(), 6u);
        for (const StartPosition* slot : FindComponents<StartPosition>()) {
            // In the gate's own space a negative z is behind it, so each slot has to be more than
            // 5 units short of the first gate.
            EXPECT_LT(first.InverseTransformPoint(slot->Pose().Position()).z, -5);
            EXPECT_GT(Dot(slot->Pose().Forward(), first.Forward()), 0.99f);
        }
        for (const Waypoint* gate : gates) {
            const Vec3 onward = chain.GetNextWaypoint(gate)->Pose().Position() - gate->Pose().Position();
            // The step to the next gate, measured along this gate's forward axis, must exceed 18.
            // A gate facing backwards gives a negative value, and bunched gates give a small one.
            ASSERT_GT(Dot(gate->Pose().Forward(), onward), 18);
            for (const Vec3& end : {gate->Left(), gate->Right()})
                ASSERT_NEAR(TrackUtils::GetHit(end, 1).point.y, end.y, 0.3f);
        }
    }
}

TEST_F(TrackTest, TheRacingLineTakesTheInsideAndPassesHazardsBy) {
    for (const bool reversed : {false, true}) {
        track.SetReverse(reversed);
        int bendGates = 0, insideGates = 0;
        for (const Waypoint* gate : chain.Waypoints()) {
            // A bend turns the other way when driven in reverse, so the sign of its curvature
            // flips with the direction.
            const float turn =
                TheRoad().At(TrackUtils::GetDistanceInTrack(gate->Pose())).curvature * (reversed ? -1 : 1);
            bendGates += std::abs(turn) > 0.015f;
            // bestSide is 0.5 in the middle, so the product is positive when the line leans the
            // way of the turn. With turn 0.02, a bestSide of 0.8 gives 0.3 * 0.02 > 0 and counts,
            // while 0.2 doesn't.
            insideGates += std::abs(turn) > 0.015f && (gate->bestSide - 0.5f) * turn > 0;
            for (const SceneObject* hazard : FindObjectsWithTag("HitObj")) {
                const Vec3 local = gate->Pose().InverseTransformPoint(hazard->Pose().Position());
                // The sign of local.x picks the gate's edge on the hazard's side. The hazard must
                // be over 3 units farther from the gate's position than that edge: 12 against 8
                // passes, 10 against 8 fails.
                const Vec3 nearest = Lerp(gate->Left(), gate->Right(), local.x < 0 ? 0.f : 1.f);
                if (Length(local) < 25)
                    EXPECT_GT(Distance(gate->Pose().Position(), hazard->Pose().Position()) -
                                  Distance(gate->Pose().Position(), nearest),
                              3);
            }
        }
        EXPECT_GT(insideGates, bendGates * 0.9f);
        // Keeps the ratio above meaningful, since a handful of bends would prove little.
        EXPECT_GT(bendGates, 15);
    }
}

TEST_F(TrackTest, WallsCloseTheRoadAndOnlyItsVergesSlow) {
    const LayerMask walls = LayerMask::Named({"Walls"});
    int samples = 0, slowVerges = 0;
    const auto slows = [](Vec3 ground) {
        return std::ranges::any_of(Physics::OverlapSphere(ground + kUp, 1),
                                   [](Collider* each) { return each->Object().Name() == "Slow Verge"; });
    };
    for (float distance = 0; distance < TheRoad().Length(); distance += 9) {
        const RoadStation station = TheRoad().At(distance);
        for (const float side : {-1.f, 1.f}) {
            // The ray starts above the centre line and runs sideways, so a gap in the barrier at
            // this station shows up as no hit within 40 units.
            const auto hit =
                Physics::Raycast({station.center + kUp * 8.f, station.Heading() * kRight * side}, 40, walls);
            ASSERT_TRUE(hit && hit->collider->Tag() == "Wall") << distance;
            ASSERT_FALSE(slows(station.At(side * (station.edge + Road::kKerbWidth / 2)))) << distance;
            // Slow verges are counted rather than asserted, because up to a fifth of the samples
            // may lack one. The kerb above may never slow.
            slowVerges += slows(station.At(side * (station.barrier - 1.5f)));
            ++samples;
        }
    }
    EXPECT_GT(slowVerges, samples * 0.8f);
}

TEST_F(TrackTest, AModesPickupsComeOnlyWhenAskedForAndAgainAfterAReset) {
    const auto count = [](Spawner& spawner) {
        return std::ssize(spawner.Object().GetComponentsInChildren<PoolManaged>());
    };
    const RaceModeLinks& links = track.raceModeLinks;
    // The second round begins with what Reset left behind, so its opening checks prove that the
    // pickups and flags are gone.
    for (int race = 0; race < 2; ++race) {
        EXPECT_EQ(count(*links.clocksSpawner) + count(*links.specialCoinSpawner), 0);
        EXPECT_FALSE(links.flags->Object().IsActive());
        track.SetReverse(false);
        track.SetClocksEnabled(true);
        track.SetSpecialCoinsEnabled(true);
        track.SetFlagsEnabled(true);
        // Enabling twice must not add a second set of flags, which the count of children below
        // would reveal.
        track.SetFlagsEnabled(true);
        EXPECT_EQ(std::ssize(links.flags->Object().Children()), track.GetFlagCount());
        RunFrames(2);
        EXPECT_GE(count(*links.clocksSpawner), 3);
        EXPECT_EQ(count(*links.specialCoinSpawner), track.GetSpecialCoinCount());
        track.Reset();
        RunFrames(2);
    }
}

TEST_F(TrackTest, WhereThereIsNoRoadThingsStayWhereTheyAre) {
    const Vec3 nowhere{900, 7, 900};
    EXPECT_EQ(TrackUtils::GetHit(nowhere, 3).point, Vec3(0));
    EXPECT_EQ(TrackUtils::GetTrackPosition(nowhere), Vec3(0));
    // The two queries above answer a miss with the zero vector, whereas this one hands back the
    // point it was given.
    EXPECT_EQ(TrackUtils::GroundOrSelf(nowhere, 3), nowhere);

    Transform& item = SceneObject::Create("Item").Pose();
    item.SetPosition(nowhere);
    TrackUtils::TranslateOnTrackGround(item, 60, 2);
    // Without ground the item still moves one unit forward, but its height of 7 is left alone.
    EXPECT_LT(Distance(item.Position(), nowhere + kForward), 0.01f);
    item.SetPosition(Track::WorldPositionAtAlpha(0) + kUp * 9.f);
    TrackUtils::TranslateOnTrackGround(item, 60, 2);
    // Over the road the last argument sets the height above ground: the item starts 9 up and ends
    // 2 up.
    EXPECT_NEAR(item.Position().y, Track::WorldPositionAtAlpha(0).y + 2, 0.1f);
}

TEST_F(TrackTest, TheCatalogueKnowsBackendNamesLetterForLetter) {
    EXPECT_EQ(TracksInfo::GetETrackEnum("LaTarvessa"), ETracks::LaTarvessa);
    EXPECT_EQ(TracksInfo::GetETrackEnum("latarvessa"), std::nullopt);
    EXPECT_EQ(TracksInfo::GetTrackScene(ETracks::Christmas, ETrackVariation::Variation4), "Track11_Navidad_4");
    for (const ETracks each : EnumValues<ETracks>()) EXPECT_NE(TracksInfo::GetLocalizedTrackName(each), "");
}

TEST_F(TrackTest, EachLayoutHasItsOwnPicture) {
    const auto pixels = [](std::string_view name) {
        // Comparing pixels catches two different names that lead to the same image.
        return Resources::Load<Sprite>(name)->texture->Pixels().EncodePng();
    };
    EXPECT_NE(pixels("Tracks/Track-Rio-Variation2"), pixels(TrackPictureName(ETracks::Rio)));
    EXPECT_THROW(pixels("Tracks/Track-Rio-Variation5"), ContentError);
}

}  // namespace

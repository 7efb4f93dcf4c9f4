/*
 * Builds small scenes from text and checks the components that set copies, objects and particles
 * along lofts, shapes and splines, with a wrap function and an effect selector besides. For the
 * loft tests, Instancer adds its fields to a common set and BuildOnLoft makes the scene, runs a
 * frame so that the builder can work, and returns the object that holds it. Places then reads
 * where its children stand.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "race/track/bezier/SplineParticles.h"
#include "race/track/builders/MegaLoftInstancer.h"
#include "support/EngineTest.h"

using namespace ZurazUdez;

namespace {

// Compares by distance, so it serves for directions as well as places.
MATCHER_P(IsAt, place, "") {
    return Distance(arg, place) < 0.02f;
}

class BuildersTest : public EngineTest {
protected:
    // On a straight loft 1,000 long and 10 wide.
    SceneObject& BuildOnLoft(std::string_view component) {
        // The template comes first, as the scene text below refers to it by name. The slope under
        // the loft matters only to copies that are dropped to the ground.
        MakeTemplate("name: Post", "Post");
        SceneObject& root = Build(fmt::format(R"(
            PathShape: {{splines: [{{points: [[0, 0, 0], [0, 0, 1000]]}}]}}
            Loft: {{layers: [{{path: ., section: [[0, 0], [10, 0]]}}]}}
            children:
              - {{name: Builder, {}}}
              - {{name: Slope, layer: Track, position: [0, -9, 0], rotation: [0, 0, 20], BoxCollider: {{size: [99, 0.01, 99]}}}})",
                                              component));
        RunFrames(1);
        return *root.FindChild("Builder");
    }

    SceneObject& Instancer(std::string_view fields) {
        return BuildOnLoft(fmt::format(
            "MegaLoftInstancer: {{surfaceLoft: .., surfaceLayer: 0, templateToSpawn: {{template: Post}}, {}}}",
            fields));
    }

    static std::vector<Vec3> Places(const SceneObject& builder) {
        std::vector<Vec3> places;
        for (const SceneObject* child : builder.Children()) places.push_back(child->Pose().Position());
        return places;
    }
};

TEST_F(BuildersTest, AnInstancerFillsItsRangesButNotTheirEnd) {
    using testing::ElementsAre;
    // Two copies divide the whole length of 1,000 into steps of 500, so they stand at 0 and 500
    // and none at the end. A single copy across stands midway between 0.2 and 0.8, at x = 5.
    EXPECT_THAT(Places(Instancer("count: 2, startCrossAlpha: 0.2, endCrossAlpha: 0.8")),
                ElementsAre(IsAt(Vec3(5, 1, 0)), IsAt(Vec3(5, 1, 500))));
}

TEST_F(BuildersTest, AnInstancerCountsInUnitsAndAcross) {
    // Along the path, 100 units from 10 on in two steps give 10 and 60, without the end at 110.
    // Across, both ends are used: 0.2 and 0.8 of the width of 10 are 2 and 8. The offset of 2
    // lifts the copies from 1 to 3.
    const SceneObject& builder = Instancer(
        "count: 2, crossCount: 2, startCrossAlpha: 0.2, endCrossAlpha: 0.8, mode: Distance, startDistance: 10, length: "
        "100, offset: 2");
    EXPECT_THAT(Places(builder), testing::ElementsAre(IsAt(Vec3(2, 3, 10)), IsAt(Vec3(8, 3, 10)), IsAt(Vec3(2, 3, 60)),
                                                      IsAt(Vec3(8, 3, 60))));
    // Numbers start at 00, so the fourth copy is 03.
    EXPECT_EQ(builder.Children().back()->Name(), "Post03");
}

TEST_F(BuildersTest, DroppedCopiesStandSquareOnTheGround) {
    const Transform& copy = Instancer("groundTag: Track").Children().at(0)->Pose();
    // The slope passes through y = -9 at x = 0 and rises by 20 degrees, so under x = 5 the ground
    // is at about -7.18. Half the box's thickness, 0.005, is within the matcher's tolerance.
    EXPECT_THAT(copy.Position(), IsAt(Vec3(5, -9 + 5 * std::tan(ToRadians(20)), 0)));
    EXPECT_THAT(copy.Up(), IsAt(Euler(0, 0, 20) * kUp));
}

TEST_F(BuildersTest, CopiesFollowAChangedLoftAndAreNeverDoubled) {
    SceneObject& builder = BuildOnLoft(
        "MegaLoftSpawn: {surfaceLoft: .., surfaceLayer: 0, templateToSpawn: {template: Post}, crossalpha: 1, "
        "startAlpha: 0.5}");
    Loft& loft = *builder.GetComponentInParent<Loft>();
    // Moves the loft's far edge from x = 10 to 30. The copy sits on that edge, so it has to move
    // along, and a single place in the result shows that the old copy is gone.
    loft.layers[0].section.back().x = 30;
    loft.rebuild = true;
    RunFrames(2);
    EXPECT_THAT(Places(builder), testing::ElementsAre(IsAt(Vec3(30, 0, 500))));
}

TEST_F(BuildersTest, AShapeWalkerGainsItsOffsetAlongThePath) {
    // The offset grows with the way covered: a quarter of the path gives a quarter of 8, so y = 2
    // at z = 250.
    EXPECT_THAT(BuildOnLoft("MegaShapeWalk: {megaShape: .., alpha: 0.25, offset: [0, 8, 0]}").Pose().Position(),
                IsAt(Vec3(0, 2, 250)));
}

TEST(BezierSpline, DistancesWrapOrClamp) {
    using enum Spline::BaseSpline::SplineWrapMode;
    // On a length of 10, Loop takes -3 to 7 and 25 to 5, but -10 to the end, 10, and not to 0.
    // Once clamps to the range from 0 to 10.
    for (const auto& [mode, position, wrapped] :
         {std::tuple(Loop, -3.f, 7.f), {Loop, 25, 5}, {Loop, -10, 10}, {Once, -3, 0}, {Once, 25, 10}}) {
        EXPECT_FLOAT_EQ(Spline::SplineUtil::WrapPosition(mode, position, 10), wrapped) << position;
    }
}

TEST_F(BuildersTest, AnEmitterKeepsAnEvenPaceAlongItsPath) {
    // The handles crowd the curve's parameter towards its start.
    const SceneObject& root = Build(R"(
        position: [0, 5, 0]
        SplineParticles:
          m_spline:
            m_reparam: Simple
            m_stepcount: 64
            m_points:
              - {m_point: [0, 0, 0], m_type: Corner}
              - {m_point: [10, 0, 0], m_prevctrl: [1, 0, 0], m_nextctrl: [10, 0, 0], m_type: BezierCorner}
              - {m_point: [10, 0, 10], m_type: Corner}
        children:
          - {name: Emitter, ParticleSystem: {duration: 4}, SplineParticlesEmitterFollowPath: {particlePath: .., orientToPath: true}})");
    const Transform& emitter = root.FindChild("Emitter")->Pose();
    // The path has two legs of 10, and 20 units in 4 s make 5 a second. After 1 s the emitter is
    // halfway along the first leg, after 3 s halfway along the second. The root adds 5 to the
    // height.
    RunSeconds(1);
    EXPECT_LT(Distance(emitter.Position(), Vec3(5, 5, 0)), 0.2f);
    RunSeconds(2);
    EXPECT_LT(Distance(emitter.Position(), Vec3(10, 5, 5)), 0.2f);
    EXPECT_THAT(emitter.Forward(), IsAt(kForward));
}

TEST_F(BuildersTest, TheGreatTreesGarlandWindsUpRoundItToTheStarAndLeavesSparklesBehind) {
    const SceneObject& tree = Instantiate(Resources::Template("Christmas/Great Tree"));
    ASSERT_TRUE(tree.FindChild("Garland"));
    const SceneObject& garland = *tree.FindChild("Garland");
    RunFrames(1);
    Vec3 lastPlace = garland.Pose().Position();
    // The reach starts beyond any real one, so the first step passes the check that it shrinks.
    float lastHeight = lastPlace.y, lastReach = 99, turned = 0;
    for (int step = 0; step < 11; ++step) {
        RunSeconds(0.5f);
        const Vec3 place = garland.Pose().Position();
        // Measured from the world's vertical axis, around which the tree stands.
        const float reach = glm::length(Vec2(place.x, place.z));
        EXPECT_GT(place.y, lastHeight) << step;
        EXPECT_LT(reach, lastReach) << step;
        EXPECT_GT(reach, 3) << "it stays outside the branches";
        const float cosine =
            glm::dot(glm::normalize(Vec2(lastPlace.x, lastPlace.z)), glm::normalize(Vec2(place.x, place.z)));
        // Adds up the angle between one place and the next, which is right as long as a step stays
        // below half a turn. Rounding can push the cosine just past 1, where acos gives NaN, hence
        // the clamp.
        turned += ToDegrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
        std::tie(lastHeight, lastReach, lastPlace) = std::tuple(place.y, reach, place);
    }
    EXPECT_GT(lastHeight, 34);
    EXPECT_GT(turned, 900) << "nearly three turns";

    int sparkles = 0;
    garland.RequireComponent<ParticleSystem>().ForEachParticle([&](const Particle& sparkle) {
        ++sparkles;
        EXPECT_LT(glm::length(Vec2(sparkle.position.x, sparkle.position.z)), 26);
    });
    EXPECT_GT(sparkles, 100);
}

TEST_F(BuildersTest, TheSelectorShowsOneEffectAtATime) {
    MakeTemplate("{Button: ~, Text: ~}", "Choice");
    SceneObject& root = Build(R"(
        ParticleSelector: {splineParticleSystems: [Arch, Ring], buttonTemplate: {template: Choice}, list: List}
        children: [{name: List}, {name: Arch, ParticleSystem: ~}, {name: Ring, active: false, ParticleSystem: ~}])");
    RunFrames(1);
    // The buttons follow the order of the listed systems, so the second one belongs to Ring.
    const SceneObject& second = *root.FindChild("List")->Children().at(1);
    EXPECT_EQ(second.RequireComponent<Text>().GetText(), "Ring");
    second.RequireComponent<Button>().onClick();
    EXPECT_FALSE(root.FindChild("Arch")->IsActive());
    EXPECT_TRUE(root.FindChild("Ring")->IsActive());
}

}  // namespace

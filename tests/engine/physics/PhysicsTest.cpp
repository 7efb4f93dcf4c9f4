/*
 * Runs bodies through small physics scenes and checks both where they end and which contacts are
 * reported. A Probe on each object pushes its body by a fixed move per step and logs the callbacks
 * it receives, so a test places probes, lets time run and compares the logs. The fixed step runs
 * 50 times a second against 60 frames, which the expected positions and counts depend on. The last
 * tests query the world by casts and overlaps without moving anything.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Moves its body every step, and writes down what it is told.
struct Probe : Component {
    void OnFixedUpdate() override {
        // A probe without a body, such as a wall or trigger, just listens.
        if (auto* body = GetComponent<Rigidbody>()) body->MovePosition(Pose().Position() + stepMove);
    }
    void OnCollisionEnter(const Collision& collision) override {
        normal = collision.contact.normal;
        Note("hit", collision.collider);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("left", collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("in", other); }
    void OnTriggerExit(Collider& other) override { Note("out", other); }

    void Note(std::string_view what, Collider& other) {
        heard.push_back(fmt::format("{} {}", what, other.Object().Name()));
        // The hook comes last because it may destroy the object that owns this probe; no member
        // may be touched after it.
        if (onContact) onContact(other);
    }

    Vec3 stepMove, normal;
    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider&)> onContact;
};

class PhysicsTest : public EngineTest {
protected:
    Probe& Place(std::string name, std::string yaml, Vec3 position = {}) {
        SceneObject& object = Instantiate(MakeTemplate(std::move(yaml)), position, Quat());
        object.SetName(std::move(name));
        return object.AddComponent<Probe>();
    }

    // Gravity is off, so the ball moves by its step alone and distances can be counted in steps.
    Probe& Ball(Vec3 position, Vec3 stepMove, std::string name = "Ball") {
        Probe& ball = Place(std::move(name), "{Rigidbody: {useGravity: false}, SphereCollider: {}}", position);
        ball.stepMove = stepMove;
        return ball;
    }

    // A sheet of small triangles, 200 by 200 around the origin.
    Probe& Sheet(std::string name, const std::function<Vec3(float, float)>& pointAt) {
        constexpr int kSide = 41;
        auto mesh = std::make_shared<Mesh>();
        // 41 points a side, 5 apart, span -100 to 100. A point closes the quad behind it, so the
        // first row and column add none: point 42 joins 0, 41, 42 and 1.
        for (int i = 0; i < kSide * kSide; ++i) {
            mesh->positions.push_back(pointAt(i % kSide * 5 - 100, i / kSide * 5 - 100));
            if (i % kSide && i >= kSide) mesh->AddQuad(i - kSide - 1, i - 1, i, i - kSide);
        }
        Probe& sheet = Add<Probe>(std::move(name));
        sheet.Object().AddComponent<MeshCollider>().SetMesh(mesh);
        return sheet;
    }
};

TEST_F(PhysicsTest, AFastBodyNeverPassesAWallOfNoThicknessNorMissesAThinTrigger) {
    Sheet("Wall", [](float x, float y) { return Vec3(x, y, 20); });
    Place("Line", "BoxCollider: {size: [200, 200, 0], isTrigger: true}", {0, 0, 10});
    for (const char* shape : {"SphereCollider: {radius: 0.2}", "BoxCollider: {size: 0.5}", "CapsuleCollider: {}"}) {
        // Shifting the start by less than a step of 3 varies where the steps land around the
        // trigger and the wall, so a test of end positions alone would miss them for some starts.
        for (float start = 0; start < 3; start += 0.37f) {
            SCOPED_TRACE(fmt::format("{} from {}", shape, start));
            Probe& body = Place("Body", fmt::format("{{Rigidbody: {{useGravity: false}}, {}}}", shape), {0, 0, start});
            body.stepMove = {0.5f, 0, 3};
            RunSeconds(0.5f);
            EXPECT_THAT(body.heard, ElementsAre("in Line", "out Line", "hit Wall"));
            EXPECT_LT(body.Pose().Position().z, 20);
            // 25 steps of 0.5 come to 12.5: the wall stops the motion into it and leaves the
            // sideways part.
            EXPECT_NEAR(body.Pose().Position().x, 12, 1) << "it slides along the wall";
            // Movement by MovePosition must not linger as velocity after the wall stops it.
            EXPECT_EQ(body.RequireComponent<Rigidbody>().velocity, Vec3(0));
            DestroyNow(&body.Object());
        }
    }
}

TEST_F(PhysicsTest, ABodyGlidesOverABankedHillyMeshWithoutLosingSpeedOrTouchAndStandsStillOnIt) {
    // Hills along z and a steady bank along x, both far below the slope limit of 45 degrees.
    const auto height = [](float x, float z) { return 4 * std::sin(z / 20) + x * 0.2f; };
    Sheet("Road", [&](float x, float z) { return Vec3(x, height(x, z), z); });
    Probe& kart =
        Place("Kart", "{Rigidbody: {traction: {slopeLimit: 45, groundSnap: 0.4}}, SphereCollider: {radius: 1}}",
              {0, height(0, -90) + 2, -90});
    // Gravity pulls all this time on a banked surface. The comparison is exact, so even a slight
    // creep fails.
    RunSeconds(2);
    EXPECT_EQ(Flattened(kart.Pose().Position()), Vec3(0, 0, -90));

    kart.stepMove = {0.1f, 0, 0.9f};
    RunSeconds(3);
    // Takes the body's own position, because the transform is interpolated between steps. 150
    // steps cover 15 across and 135 along, from -90 to 45.
    const Vec3 end = kart.RequireComponent<Rigidbody>().Position();
    EXPECT_LT(Distance(Flattened(end), Vec3(15, 0, 45)), 0.01f);
    EXPECT_NEAR(end.y, height(end.x, end.z) + 1, 0.1f);
    // One entry for the whole run means that the ball never lost the road, not even over a crest.
    EXPECT_THAT(kart.heard, ElementsAre("hit Road"));
}

TEST_F(PhysicsTest, AnImpulseLiftsABodyByItsMassAndGravityBringsItBack) {
    Place("Floor", "BoxCollider: {size: [50, 1, 50], center: [0, -1, 0]}");
    Probe& ball =
        Place("Ball", "{Rigidbody: {mass: 2, traction: {slopeLimit: 45, groundSnap: 0.4}}, SphereCollider: {}}");
    RunSeconds(0.1f);
    // An impulse of 20 on a mass of 2 gives a speed of 10. The ball rises 100 / 19.62, about 5.1,
    // in roughly one second, and is back after two; the ground snap must not hold it down.
    ball.RequireComponent<Rigidbody>().AddImpulse({0, 20, 0});
    RunSeconds(1);
    EXPECT_NEAR(ball.Pose().Position().y, 10 * 10 / (2 * 9.81f), 0.15f);
    RunSeconds(1.2f);
    EXPECT_THAT(ball.heard, ElementsAre("hit Floor", "left Floor", "hit Floor"));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnceWithTheNormalPointingAtThem) {
    Probe& left = Ball({-5, 0, 0}, {1.5f, 0, 0}, "Left");
    Probe& right = Ball({5, 0, 0}, {-1.5f, 0, 0}, "Right");
    RunSeconds(0.2f);
    // Two balls of radius 0.5 meet in the middle with their centres 1 apart.
    EXPECT_NEAR(left.Pose().Position().x, -0.5f, 0.1f);
    // Each side is told the normal that points at itself, so the two are opposite.
    EXPECT_EQ(left.normal, -kRight);
    EXPECT_EQ(right.normal, kRight);
    std::swap(left.stepMove, right.stepMove);
    RunSeconds(0.2f);
    EXPECT_THAT(left.heard, ElementsAre("hit Right", "left Right"));
    EXPECT_THAT(right.heard, ElementsAre("hit Left", "left Left"));
    // The gap of 9 closes by 3 a step, so the third of ten steps hits and the other seven count as
    // stays.
    EXPECT_EQ(left.stays, 7);
}

TEST_F(PhysicsTest, WritingATransformTeleportsAndMovesTriggersWhileMovesAreInterpolated) {
    Probe& wall = Place("Wall", "BoxCollider: {}", {0, 0, 50});
    Probe& zone = Place("Zone", "SphereCollider: {isTrigger: true, radius: 30}", {500, 0, 0});
    // 1.2 a step at 50 steps is 60 a second, so exactly 1 for each of the 60 frames if the motion
    // is interpolated evenly.
    Probe& ball = Ball({}, {0, 0, 1.2f});
    RunFrames(6);
    for (int i = 0; i < 12; ++i) {
        const float before = ball.Pose().Position().z;
        RunFrames(1);
        EXPECT_NEAR(ball.Pose().Position().z - before, 1, 1e-3f);
    }
    // The wall at 50 lies between the old place and the new. A teleport must not sweep through it,
    // or the wall would hear of a hit.
    ball.Pose().SetPosition({0, 0, 100});
    // The zone has no body; writing its transform alone must bring its trigger to the ball.
    zone.Pose().SetPosition({0, 0, 100});
    RunFrames(2);
    EXPECT_NEAR(ball.Pose().Position().z, 101, 1.01f);
    EXPECT_THAT(wall.heard, IsEmpty());
    EXPECT_THAT(zone.heard, ElementsAre("in Ball"));
}

TEST_F(PhysicsTest, IgnoredPairsAndSeparateLayersPassThroughEachOther) {
    Probe& ignored = Place("Ignored", "BoxCollider: {}", {0, 0, 3});
    Place("Layered", "BoxCollider: {}", {0, 0, 6}).Object().SetLayer(Layer::Named("UI"));
    Probe& ball = Ball({}, kForward);
    ignored.RequireComponent<Collider>().IgnoreCollision(ball.RequireComponent<Collider>());
    RunSeconds(0.3f);
    EXPECT_THAT(ball.heard, IsEmpty());

    // Undone from the other collider than the one it was set on, because the rule belongs to the
    // pair.
    ball.RequireComponent<Collider>().IgnoreCollision(ignored.RequireComponent<Collider>(), false);
    // On the way back the ball passes the layered box once more and is stopped by the other.
    ball.stepMove = -kForward;
    RunSeconds(0.3f);
    EXPECT_THAT(ball.heard, ElementsAre("hit Ignored"));
}

TEST_F(PhysicsTest, AKinematicBodyReportsWhatItTouchesAndIsNotStopped) {
    Place("Wall", "BoxCollider: {size: [9, 9, 1]}", {0, 0, 5});
    // The collider sits on a child, while the probe that hears of its contacts is on the body's
    // object.
    Probe& shot = Place("Shot", "{Rigidbody: {isKinematic: true}, children: [{name: Tip, SphereCollider: {}}]}");
    // A step of 3 jumps most of the way across the wall, so both contact and exit have to come
    // from the path and not from where the steps end.
    shot.stepMove = kForward * 3.f;
    RunSeconds(0.2f);
    EXPECT_THAT(shot.heard, ElementsAre("hit Wall", "left Wall"));
    EXPECT_EQ(shot.normal, -kForward);
}

TEST_F(PhysicsTest, WhatAHookDestroysOrSwitchesOffIsNotMetByTheNextBody) {
    for (const bool destroys : {true, false}) {
        Probe& coin = Place("Coin", "SphereCollider: {isTrigger: true, radius: 3}", {0, 0, 6});
        coin.onContact = [&](Collider&) {
            destroys ? DestroyNow(&coin.Object()) : coin.RequireComponent<Collider>().SetEnabled(false);
        };
        // Side by side, the balls reach the coin in the same step. The first one's contact removes
        // it, so the second must hear nothing even if the overlap had already been found.
        Probe& first = Ball({-1, 0, 0}, kForward);
        Probe& second = Ball({1, 0, 0}, kForward);
        RunSeconds(0.3f);
        EXPECT_THAT(first.heard, testing::Contains("in Coin"));
        EXPECT_THAT(second.heard, IsEmpty());
    }
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheirLayersWhereItNowStands) {
    Probe& road = Sheet("Road", [](float x, float z) { return Vec3(x, 0, z); });
    road.Object().SetLayer(Layer::Named("Track"));
    road.Pose().SetLocal({0, 2, 0}, Euler(0, 30, 0), Vec3(2));
    Probe& roof = Place("Roof", "BoxCollider: {size: [4, 2, 4], isTrigger: true}", {0, 6, 0});
    // The direction has length 5, yet distances come back in world units: from 10 down to the
    // roof's top at 7 is 3.
    const Ray down{{0, 10, 0}, -kUp * 5.f};
    const LayerMask track = LayerMask::Named({"Track"});

    EXPECT_NEAR(Physics::Raycast(down).value().distance, 3, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(down, 2.9f));
    EXPECT_NEAR(Physics::Raycast(down, kInfinity, track).value().point.y, 2, 1e-3f);
    // The sphere touches when its centre is 1.5 above the road: 10 - 2 - 1.5.
    EXPECT_NEAR(Physics::SphereCast(down, 1.5f, 20, track).value().distance, 6.5f, 1e-2f);
    EXPECT_EQ(Physics::RaycastAll(down).at(1).collider, road.GetComponent<Collider>());
    EXPECT_NEAR(Physics::Raycast({{150, 2, 7}, -kUp}).value().normal.y, 1, 1e-4f) << "from the surface";

    const Ray fromInside{{0, 6, 0}, -kUp};
    // A cast with length passes over what it starts inside and finds the road below. With length 0
    // it reports what it already touches.
    EXPECT_EQ(Physics::SphereCast(fromInside, 0.25f).value().collider, road.GetComponent<Collider>());
    EXPECT_EQ(Physics::SphereCast(fromInside, 0.25f, 0).value().collider, roof.GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapSphere({0, 3.5f, 0}, 2).size(), 2);

    // No frame runs in between, so casts must follow the moved transform at once.
    roof.Pose().Translate(kRight * 50.f);
    EXPECT_NEAR(Physics::Raycast(down).value().distance, 8, 1e-3f);
    road.Object().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down));
}

// The nearest cast looks no further than its nearest hit so far, so it must agree with the full list of hits.
TEST_F(PhysicsTest, TheNearestCastIsTheFirstOfAllHitsAmongManyCollidersOfSeveralLayers) {
    // A fixed seed gives the same scene and casts on each run, so a failing cast number can be
    // repeated.
    RandomGenerator random(7);
    const std::array<const char*, 3> layers{"Default", "Walls", "Gates"};
    for (int i = 0; i < 150; ++i) {
        // The braces are left open here for the trigger flag to be added before they are closed.
        const char* shape = random.Chance(0.5f) ? "SphereCollider: {radius: 0.7" : "BoxCollider: {size: [3, 1, 0.5]";
        Probe& probe = Place(fmt::format("Thing{}", i), fmt::format("{}, isTrigger: {}}}", shape, random.Chance(0.5f)),
                             {random.Float(-30, 30), random.Float(-1, 1), random.Float(-30, 30)});
        probe.Object().SetLayer(Layer::Named(random.Pick(layers)));
        probe.Pose().SetRotation(Euler(0, random.Float(0, 360), 0));
    }
    const LayerMask some = LayerMask::Named({"Walls", "Gates"});
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Ray ray{{random.Float(-35, 35), random.Float(-1, 1), random.Float(-35, 35)},
                      Vec3(random.Float(-1, 1), random.Float(-0.1f, 0.1f), random.Float(-1, 1))};
        const float radius = random.Chance(0.5f) ? 0 : 0.25f, length = random.Float(5, 90);
        const LayerMask layers = random.Chance(0.5f) ? LayerMask::All() : some;
        SCOPED_TRACE(fmt::format("cast {}", i));
        // Where a cast starts inside something, the two forms answer differently by design.
        if (!Physics::OverlapSphere(ray.origin, radius + 0.1f).empty()) continue;
        const std::vector<RaycastHit> all = Physics::SphereCastAll(ray, radius, length, layers);
        const std::optional<RaycastHit> nearest = Physics::SphereCast(ray, radius, length, layers);
        // Stops the test on a mismatch, since the lines below read both results.
        ASSERT_EQ(nearest.has_value(), !all.empty());
        if (all.empty()) continue;
        ++hits;
        EXPECT_EQ(nearest->collider, all.front().collider);
        // Compared exactly: cutting the search short may not change the answer even by rounding.
        EXPECT_EQ(nearest->distance, all.front().distance);
    }
    // Many casts are skipped or hit nothing, so this makes sure that enough were really compared.
    EXPECT_GT(hits, 80);
}

}  // namespace
}  // namespace Engine

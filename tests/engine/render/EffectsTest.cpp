/*
 * Runs particle systems, trails and decals and checks them against numbers worked out by hand. The
 * scene tests build an object, run the engine for a stretch of seconds or frames and then look at
 * what is left alive, so each expectation depends on the time run before it. The motion and decal
 * tests call the pure functions directly and need no running engine.
 */
#include "engine/render/effects/DecalProjection.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Effects = EngineTest;

std::vector<Particle> Living(const ParticleSystem& system) {
    std::vector<Particle> particles;
    system.ForEachParticle([&](const Particle& particle) { particles.push_back(particle); });
    return particles;
}

TEST_F(Effects, ABurstLivesUntilItsChildrenHaveDiedAndCanBePlayedAgain) {
    auto& system = Build(R"(
ParticleSystem: {loop: false, duration: 0.1, burst: 5, lifetime: 0.3}
children: [{ParticleSystem: {loop: false, delay: 0.5, duration: 0.1, burst: 1, lifetime: 0.5}}])")
                       .RequireComponent<ParticleSystem>();
    // Drawn from a copy, so the game's own generator stays where it is. The last check then shows
    // that two rounds of particles took no number from it.
    const uint64_t nextGameNumber = RandomGenerator(Random()).Bits();
    for (int round = 0; round < 2; ++round) {
        // The parent's five live to 0.3 s, so 0.2 s finds them all. By 0.9 s they are gone, but
        // the child's particle, born at 0.5 s, lives to 1.0 s and keeps the system alive. At 1.1 s
        // nothing is left.
        RunSeconds(0.2f);
        EXPECT_EQ(Living(system).size(), 5u);
        RunSeconds(0.7f);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_TRUE(system.IsAlive());
        RunSeconds(0.2f);
        EXPECT_FALSE(system.IsAlive());
        system.Play();
    }
    EXPECT_EQ(Random().Bits(), nextGameNumber);
}

TEST_F(Effects, EmissionFollowsItsRateItsSwitchAndTheTimeScale) {
    auto& system = Build("ParticleSystem: {rate: 25, lifetime: 2}").RequireComponent<ParticleSystem>();
    // Longer than a lifetime, so births and deaths balance: 25 a second for 2 s makes 50.
    RunSeconds(5);
    EXPECT_NEAR(Living(system).size(), 50, 1);
    system.emitting = false;
    // Only those born in the last second before the switch are still under 2 s old: 25. At scale 0
    // they neither age nor die, however long the frames go on.
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_NEAR(Living(system).size(), 25, 1);
}

TEST_F(Effects, ParticlesStayWhereTheyWereBornAndATeleportLeavesNone) {
    auto& system = Build("ParticleSystem: {rateOverDistance: 1, speed: 0}").RequireComponent<ParticleSystem>();
    // Moving 3 units gives births at 1, 2 and 3. The jump of 97 units must add none, and with
    // speed 0 none drifts from its birthplace.
    for (float x : {0.f, 3.f, 100.f}) {
        system.Pose().SetPosition({x, 0, 0});
        RunFrames(1);
    }
    const std::vector<Particle> particles = Living(system);
    ASSERT_EQ(particles.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(particles[i].position.x, i + 1, 1e-4f);
}

TEST(Particles, FlyAsSteppingThemWouldHaveIt) {
    for (float drag : {0.f, 2.f}) {
        const ParticleMotion motion{.angle = 0, .lifetime{2, 2}, .speed{10, 10}, .gravity = 9, .drag = drag};
        // The reference is stepped through one second in thousandths, velocity first. That has a
        // small error of its own, hence the tolerance of 0.03.
        Vec3 position, velocity = kForward * 10.f;
        for (int i = 0; i < 1000; ++i) {
            velocity -= (kUp * 9.f + velocity * drag) / 1000.f;
            position += velocity / 1000.f;
        }
        EXPECT_LT(Distance(ParticleAt(motion, {.count = 1}, 0, 1)->position, position), 0.03f);
        // Just before its death at 2 s the particle must still lie within the reach.
        EXPECT_LT(Length(ParticleAt(motion, {.count = 1}, 0, 1.99)->position), motion.Reach());
    }
}

TEST_F(Effects, ATrailDiesOutOnceItsObjectStandsStill) {
    auto& trail = Add<TrailRenderer>();
    for (int i = 0; i < 10; ++i) {
        trail.Pose().Translate(kForward);
        RunFrames(1);
    }
    EXPECT_EQ(trail.PositionCount(), 10);
    RunSeconds(trail.time + 0.05f);
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST(Decal, CoversJustTheFacingSurfaceInsideItsCube) {
    Mesh surface;
    // Spans x from 0 to 4, so the unit cube round the origin keeps x from 0 to 0.5. The next quad
    // is turned away and the third lies at z = 1, outside the cube. Had the turned one counted,
    // the bounds would start at x = -0.5.
    surface.Append(Mesh::Quad(), Compose({2, 0, 0}, {}, Vec3(4)));
    surface.Append(Mesh::Quad(), Compose({}, Euler(0, 180, 0), Vec3(4)));
    surface.Append(Mesh::Quad(), Compose({0, 0, 1}, {}, Vec3(4)));
    Mesh decal;
    const Mat4 identity(1);
    ProjectDecal(decal, surface, {&identity, 1}, {{0, 0}, {1, 1}}, 80);
    EXPECT_LT(Distance(decal.GetBounds().min, Vec3(0, -0.5f, 0)), 1e-5f);
    EXPECT_LT(Distance(decal.GetBounds().max, Vec3(0.5f, 0.5f, 0)), 1e-5f);
    for (int i = 0; i < decal.VertexCount(); ++i) EXPECT_NEAR(decal.uvs[i].y, 0.5f - decal.positions[i].y, 1e-5f);
}

}  // namespace
}  // namespace Engine

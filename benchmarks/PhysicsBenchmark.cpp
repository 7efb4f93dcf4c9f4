// A frame of six bodies circling on a rolling mesh among two hundred triggers, and the casts that a race makes.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr float kLapRadius = 150;

// Turns the body 0.35 degrees about the vertical axis in each fixed step, about 0.9 units along
// the lap, so a full lap takes some 1,029 steps.
struct Circler : Component {
    void OnFixedUpdate() override {
        auto& body = RequireComponent<Rigidbody>();
        body.MovePosition(AngleAxis(0.35f, kUp) * body.Position());
    }
};

// Height 4 is above the ground's highest point, which is 2.
SceneObject& OnLap(float degrees) {
    SceneObject& object = SceneObject::Create("Object");
    object.Pose().SetPosition(AngleAxis(degrees, kUp) * Vec3(kLapRadius, 4, 0));
    return object;
}

struct Stage {
    Stage() {
        // 81 vertices a side, 5 apart, span -200 to 200 and give 6,400 quads, so the lap's radius
        // of 150 fits inside.
        constexpr int kSide = 81;
        auto ground = std::make_shared<Mesh>();
        for (int i = 0; i < kSide * kSide; ++i) {
            // The integer division must come before the scaling: vertex 82 is column 1, row 1, at
            // -195, -195.
            const float x = i % kSide * 5 - 200, z = i / kSide * 5 - 200;
            ground->positions.emplace_back(x, 2 * std::sin(x / 30), z);
            // Skips the first column and row, which have no neighbour before them. Vertex 82
            // closes the quad 0, 81, 82, 1.
            if (i % kSide && i >= kSide) ground->AddQuad(i - kSide - 1, i - 1, i, i - kSide);
        }
        SceneObject::Create("Ground").AddComponent<MeshCollider>().SetMesh(ground);
        // 200 steps of 1.8 degrees space the triggers evenly around the whole lap.
        for (int i = 0; i < 200; ++i) OnLap(i * 1.8f).AddComponent<SphereCollider>().isTrigger = true;
        for (int i = 0; i < 6; ++i) {
            // Two degrees are about 5.2 units here, more than two radii of 1.45, so the karts
            // start clear of each other.
            SceneObject& kart = OnLap(i * 2.f);
            kart.AddComponent<SphereCollider>().SetRadius(1.45f);
            kart.AddComponent<Rigidbody>().traction = {.slopeLimit = 50, .groundSnap = 0.3f};
            kart.AddComponent<Circler>();
        }
    }

    TemporaryFolder folder;
    Runtime runtime{folder.Path()};
};

void Frame(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) stage.runtime.RunFrame();
}
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

void GroundRay(benchmark::State& state) {
    const Stage stage;
    // The ground here is about 1.7 high, so the ray hits after some 3.3 units.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{31, 5, 17}, -kUp}));
}
BENCHMARK(GroundRay);

void Feeler(benchmark::State& state) {
    const Stage stage;
    // At height 3 the sphere clears the ground's crests and stays well inside the lap, so this
    // times a cast that finds nothing.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::SphereCast({{31, 3, 17}, {1, 0, 2}}, 0.25f, 30));
}
BENCHMARK(Feeler);

}  // namespace
}  // namespace Engine

BENCHMARK_MAIN();

// What a frame costs to draw at 1280x720, and what effects cost in frames that are not drawn.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Bands from pole to pole and steps around: 11 circles of 12 vertices make 132, joined by 120
// quads.
constexpr int kRings = 10, kSides = 12;

// Hands back the same material for every image. DrawFrame adds it to the main camera's object only
// in the case that asks for blur.
struct Blur : ImageEffect {
    const Material& OnRenderImage(const Camera&) override { return material; }

    Material material{Shader::Find("FX/RadialBlur")};
};

std::shared_ptr<Mesh> Ball() {
    auto ball = std::make_shared<Mesh>();
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        for (uint32_t side = 0; side < kSides; ++side) {
            // Circles lie 18 degrees apart and vertices 30. On the first and last circle all
            // twelve vertices fall on the pole.
            ball->positions.push_back(Euler(ring * 180.f / kRings, side * 360.f / kSides, 0) * kUp);
            // The last side wraps to vertex 0, which closes the ball without a second set of
            // vertices at the seam.
            const uint32_t start = ring * kSides, next = (side + 1) % kSides;
            // The first circle has none before it, and the unsigned subtraction would wrap around.
            // For ring 1, side 11 the corners are 23, 12, 0 and 11.
            if (ring > 0) ball->AddQuad(start + side, start + next, start - kSides + next, start - kSides + side);
        }
    }
    // On a unit sphere around the origin, each position is also its own normal.
    ball->normals = ball->positions;
    ball->finishes.assign(ball->positions.size(), {.gloss = 1});
    ball->Changed();
    return ball;
}

// A textured ground under the sky, and rows of props that come to about that many triangles.
void BuildScene(int triangles) {
    Resources::Provide("Field.template.yaml", R"(
Environment:
children:
  - {position: [0, 4, -9], rotation: [8, 0, 0], Camera: }
  - rotation: [90, 0, 0]
    scale: 1000
    MeshRenderer: {mesh: Quad, material: {textureScale: 50, properties: {_MainTex: Engine/Ripples}}})");
    Instantiate(Resources::Template("Field"));
    const auto ball = Ball();
    // The division rounds down, so the scene has at most the triangles asked for in props, and
    // none for 0, which leaves ground and sky.
    for (int i = 0; i < triangles / ball->TriangleCount(); ++i) {
        SceneObject& prop = SceneObject::Create("Prop");
        // Props alternate between the two sides and recede by 1.5 each. Prop 9 stands at x = -14,
        // z = 33.5 and is 7 times as tall as the ball.
        prop.Pose().SetLocal({(i % 2 ? -1 : 1) * (8 + i % 7 * 3), 3, 20 + i * 1.5f}, {}, {3, 3 + i % 5, 3});
        prop.AddComponent<MeshRenderer>().mesh = ball;
    }
}

void DrawFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Runtime runtime(folder.Path());
    BuildScene(state.range(0));
    Shared<Device>().multisampling = state.range(1);
    if (state.range(2)) Camera::Main()->Object().AddComponent<Blur>();
    const auto draw = [&] {
        runtime.RunFrame(true);
        // Part of the timed work, so that a frame is charged for its drawing and not just for
        // handing it over.
        Shared<Graphics>().Finish();
    };
    // One frame goes untimed, to keep the cost of first use out of the results.
    draw();
    for (auto _ : state) draw();
    state.counters["triangles"] = Shared<Graphics>().Statistics().triangles;
}
// Each row after the second changes one thing about it, so the cost of blur or of multisampling is
// the difference from that row.
BENCHMARK(DrawFrame)
    ->ArgNames({"triangles", "multisampling", "blur"})
    ->Args({0, 0, 0})
    ->Args({35'000, 0, 0})
    ->Args({35'000, 0, 1})
    ->Args({35'000, 1, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A race's worth: a dozen that emit, and hundreds that wait.
void UndrawnEffects(benchmark::State& state) {
    const TemporaryFolder folder;
    Runtime runtime(folder.Path());
    for (int i = 0; i < 12; ++i) Instantiate(Resources::Template("Effects/Confetti"));
    for (int i = 0; i < 300; ++i) Instantiate(Resources::Template("Effects/Coin Trail"));
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(UndrawnEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine

BENCHMARK_MAIN();

// The framework's per-frame paths. Each reports its allocations per iteration, which should be none.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolManager.h"
#include "framework/tweening/Tweens.h"

namespace {

// Runs for the whole program, set-up included, so Measure looks only at differences.
int64_t allocations = 0;

}  // namespace

// Replaces the global operator for the whole program. The standard array form calls this one, so
// arrays are counted too; direct calls to malloc are not.
void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}
// Memory now comes from malloc, so both forms of delete must be replaced to hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Framework {
namespace {

// The runtime takes the folder's path, so the folder is declared first and outlives it.
struct Stage {
    TemporaryFolder folder;
    Runtime runtime{folder.Path()};
};

struct Counter : Component {
    void Add(int amount) { total += amount; }

    int total = 0;
};

template <class Work>
void Measure(benchmark::State& state, Work work) {
    constexpr int kWarmUps = 100;
    // Lets pools and buffers reach their lasting size first, so that only what recurs is counted.
    for (int i = 0; i < kWarmUps; ++i) work();
    int64_t made = 0;
    for (auto _ : state) {
        // Read right around the work, to leave out anything the benchmark library allocates.
        const int64_t before = allocations;
        work();
        made += allocations - before;
    }
    // The flag divides by the iterations: 500 allocations in 1,000 iterations show as 0.5.
    state.counters["allocations"] = {static_cast<double>(made), benchmark::Counter::kAvgIterations};
}

void DispatchToTenListeners(benchmark::State& state) {
    const Stage stage;
    auto& counter = SceneObject::Create("Counter").AddComponent<Counter>();
    for (int i = 0; i < 10; ++i) EventManager::StartListening(0, &counter, &Counter::Add);
    Measure(state, [] { EventManager::TriggerEvent(0, 1); });
}
BENCHMARK(DispatchToTenListeners);

void SpawnAndDespawnInAFrame(benchmark::State& state) {
    Stage stage;
    Resources::Provide("Benchmark Spark.template.yaml", "{PoolManaged: {instanceCount: 4}, children: [{name: Glow}]}");
    PrefabPool& pool =
        PoolManager::CreatePoolForPrefab(Resources::Template("Benchmark Spark").RequireComponent<PoolManaged>());
    Measure(state, [&] {
        // The frame belongs to the measured work, so whatever spawning and despawning leave for it
        // is counted as well.
        PoolManager::SpawnAt(pool.Prefab(), kUp).Despawn();
        stage.runtime.RunFrame();
    });
}
BENCHMARK(SpawnAndDespawnInAFrame);

void FrameWithAHundredTweens(benchmark::State& state) {
    Stage stage;
    auto& host = SceneObject::Create("Host").AddComponent<Component>();
    for (int i = 0; i < 100; ++i) {
        // So long a duration keeps all hundred tweens running throughout; if they ended, later
        // iterations would time empty frames.
        Tweens::TweenFloat(host, 0, 1, {.duration = 1e9f, .easeType = EEaseType::EaseOutQuad},
                           [](float value) { benchmark::DoNotOptimize(value); });
    }
    Measure(state, [&] { stage.runtime.RunFrame(); });
}
BENCHMARK(FrameWithAHundredTweens);

}  // namespace
}  // namespace Framework

BENCHMARK_MAIN();

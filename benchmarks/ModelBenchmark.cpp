// What it costs to load and to tessellate a driver, to get the cards' pictures, and to animate drivers that nobody
// sees.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {
namespace {

// The roster must hold at least this many characters, as they are taken by index.
constexpr int kRacers = 6;

struct Run {
    TemporaryFolder folder;
    Runtime runtime{folder.Path()};
};

void LoadTheRoster(benchmark::State& state) {
    for (auto _ : state) {
        // Made anew in each iteration, so the time includes starting and ending a runtime.
        const Run run;
        benchmark::DoNotOptimize(TeamComponents::Instance());
    }
}
BENCHMARK(LoadTheRoster)->Unit(benchmark::kMillisecond);

void BuildADriver(benchmark::State& state) {
    const Run run;
    // Read once, outside the loop, so that only building from it is timed.
    const Node document = Resources::Document("Characters/CatrinaDelna", Model::kExtension);
    // A new Model each time, so no skin can be left over from the iteration before. The argument,
    // 0 to 2, selects the detail.
    for (auto _ : state) benchmark::DoNotOptimize(Model(document).GetSkin(static_cast<ModelDetail>(state.range())));
}
BENCHMARK(BuildADriver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void PaintEveryDriversCard(benchmark::State& state) {
    for (auto _ : state) {
        const Run run;
        // The pixels are asked for only to have them made; the result is dropped.
        for (const auto& entry : TeamComponents::Instance()->characters) entry->card->texture->Pixels();
    }
}
BENCHMARK(PaintEveryDriversCard)->Unit(benchmark::kMillisecond)->UseRealTime();

void AnimateUndrawnDrivers(benchmark::State& state) {
    Run run;
    // Instantiated before the loop, so that only the frames are timed.
    for (int i = 0; i < kRacers; ++i) Instantiate(*TeamComponents::Instance()->characters[i]->meshObject);
    for (auto _ : state) run.runtime.RunFrame();
}
BENCHMARK(AnimateUndrawnDrivers);

}  // namespace
}  // namespace ZurazUdez

BENCHMARK_MAIN();

// What a full screen of the kit costs: undrawn, laid out and batched, and rasterised at 1280x720.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/CanvasPainter.h"

namespace Engine {
namespace {

// A loaded scene that the three cases start from. The folder and the runtime are initialised
// before the constructor's body, so the scene loads into a running runtime, and a second's worth
// of frames then passes untimed.
struct Showcase {
    Showcase() {
        Scenes::Load("Showcase");
        for (int i = 0; i < Time::kFramesPerSecond; ++i) runtime.RunFrame();
        // Removed at once, so that no measured frame includes it.
        DestroyNow(FindObject("Stage"));
    }

    TemporaryFolder folder;
    Runtime runtime{folder.Path()};
};

void UndrawnFrameWithEveryLabelChanged(benchmark::State& state) {
    Showcase showcase;
    const auto labels = FindComponents<Text>();
    for (auto _ : state) {
        // The frame number differs each time, so no label can keep its earlier text.
        for (Text* label : labels) label->SetNumber(Time::Frame());
        showcase.runtime.RunFrame();
    }
    state.counters["labels"] = labels.size();
}

void LayOutAndBatch(benchmark::State& state) {
    Showcase showcase;
    DrawList list;
    for (auto _ : state) {
        // Without this the list would grow with each pass. The counters below thus describe the
        // last pass alone.
        list.Clear();
        Shared<CanvasPainter>().PaintScreen(list);
    }
    // Three indices make a triangle.
    state.counters["triangles"] = list.Indices().size() / 3;
    state.counters["batches"] = list.Batches().size();
}

void DrawnFrame(benchmark::State& state) {
    Showcase showcase;
    // The first drawn frame is left out of the timing.
    showcase.runtime.RunFrame(true);
    for (auto _ : state) {
        showcase.runtime.RunFrame(true);
        Shared<Graphics>().Finish();
    }
}

BENCHMARK(UndrawnFrameWithEveryLabelChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutAndBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Engine

BENCHMARK_MAIN();

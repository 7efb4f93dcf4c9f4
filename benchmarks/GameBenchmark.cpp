// The whole game's speed and memory at 1280x720, as docs/speed.md records them. Run it on an idle machine.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "drive/Meters.h"
#include "drive/Race.h"
#include "drive/Script.h"
#include "engine/ui/Queries.h"
#include "race/flow/RaceManager.h"

namespace ZurazUdez::Drive {
namespace {

constexpr double kMegabyte = 1 << 20;

// A line of /proc/self/status, such as "VmRSS:".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    double kilobytes = 0;
    while (status >> word && word != field) continue;
    status >> kilobytes;
    return kilobytes * 1024 / kMegabyte;
}

// From here on, the peak is that of what follows: what earlier cases held and freed is given back first.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Report(benchmark::State& state, const DrawingMeter& meter) {
    const Json report = meter.Report();
    state.counters["p50_ms"] = report["frame_ms"]["p50"].get<double>();
    state.counters["p99_ms"] = report["frame_ms"]["p99"].get<double>();
    state.counters["main_ms"] = report["main_ms"]["p50"].get<double>();
    state.counters["triangles"] = report["triangles"].get<double>();
    state.counters["draw_calls"] = report["draw_calls"].get<double>();
    state.counters["peak_MB"] = StatusMegabytes("VmHWM:");
}

RaceOptions RaceOf(benchmark::State& state) {
    const auto track = static_cast<ETracks>(state.range(0));
    state.SetLabel(std::string(EnumName(track)));
    return {track, ETrackVariation::Variation4};
}

DriverOptions AsVeteran() {
    return {.save = ProjectFolder() / "tests/fixtures/veteran.pimbo"};
}

void GoHome(Driver& driver) {
    Script script(driver);
    script.scriptFolder = ProjectFolder() / "tests/journeys/steps";
    script.Execute("include Menu.drive");
    driver.Wait(2);
}

void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Stopwatch launch;
        Driver driver({});
        DrawFrame(driver);
        state.counters["seconds"] = launch.Seconds();
    }
}

// About a lap, of which every fifth frame is drawn.
void RaceFrames(benchmark::State& state) {
    constexpr int kDrawnFrames = 540, kFramesSkipped = 4;
    for (auto _ : state) {
        ResetPeak();
        Driver driver(AsVeteran());
        DrawFrame(driver);
        const double loadSeconds = LaunchRace(driver, RaceOf(state));
        state.counters["load_s"] = loadSeconds + DrawFrame(driver);
        driver.SetAutopilot(true);
        driver.Until([] { return RaceManager::Current()->HasGameStarted(); }, "the start");
        DrawingMeter meter;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            driver.Wait(kFramesSkipped * Time::kFrame);
            meter.RunFrame(driver);
        }
        Report(state, meter);
    }
}

void UndrawnRace(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver({});
        const Json race = RunRace(driver, RaceOf(state));
        state.counters["times_real_time"] = race["game_seconds"].get<double>() / race["wall_seconds"].get<double>();
    }
}

// The home screen, or what one of its controls opens. The slowest of the first frames is the wait for it to open.
void MenuFrames(benchmark::State& state, const std::string& control) {
    constexpr int kOpeningFrames = 60, kDrawnFrames = 100;
    for (auto _ : state) {
        ResetPeak();
        Driver driver(AsVeteran());
        GoHome(driver);
        DrawFrame(driver);
        const Stopwatch tap;
        if (!control.empty()) driver.Tap(control);
        double slowest = tap.Seconds() + DrawFrame(driver);
        for (int frame = 0; frame < kOpeningFrames; ++frame) slowest = std::max(slowest, DrawFrame(driver));
        state.counters["open_ms"] = slowest * 1000;
        DrawingMeter meter;
        for (int frame = 0; frame < kDrawnFrames; ++frame) meter.RunFrame(driver);
        Report(state, meter);
    }
}

// A screen that only a purchase opens, reached by pressing `controls` in turn. The reveal's pack is tapped now and
// then, as a player does, for long enough that every card of the pack comes out.
void RevealFrames(benchmark::State& state, const std::vector<std::string>& controls) {
    constexpr int kDrawnFrames = 400, kFramesPerTap = 20;
    for (auto _ : state) {
        ResetPeak();
        Driver driver(AsVeteran());
        GoHome(driver);
        // What the player saw before the last press has been drawn, as on a screen.
        for (const std::string& control : controls) {
            driver.Until([&] { return driver.CanReach(control); }, control);
            DrawFrame(driver);
            driver.Press(control);
        }
        DrawingMeter meter;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            if (frame % kFramesPerTap == 0 && driver.CanReach("TapPack")) driver.Tap("TapPack");
            meter.RunFrame(driver);
        }
        Report(state, meter);
    }
}

// The slowest of a screen's tabs, each opened for the first time and drawn once.
void Tabs(benchmark::State& state, const std::string& opener) {
    for (auto _ : state) {
        Driver driver(AsVeteran());
        GoHome(driver);
        driver.Press(opener);
        driver.Wait(1);
        DrawFrame(driver);
        double slowest = 0;
        std::string slowestTab;
        std::vector<ReachableControl> tabs = ReachableControls();
        std::erase_if(tabs, [](const ReachableControl& control) { return control.object->Parent()->Name() != "Tabs"; });
        for (const ReachableControl& control : tabs) {
            const Stopwatch tap;
            driver.TapAt(Driver::Flipped(control.point));
            DrawFrame(driver);
            if (tap.Seconds() > slowest) {
                slowest = tap.Seconds();
                slowestTab = control.object->Name();
            }
        }
        state.SetLabel(slowestTab);
        state.counters["open_ms"] = slowest * 1000;
    }
}

// What the heap and the resident memory hold after the second round of all tracks, and after the fifth: a leak
// shows as growth between the two.
void FiftyFiveRaces(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver(AsVeteran());
        for (int round = 1; round <= 5; ++round) {
            for (const ETracks track : EnumValues<ETracks>()) {
                RunRace(driver, {track});
                DrawFrame(driver);
            }
            if (round != 2 && round != 5) continue;
            malloc_trim(0);
            const auto heap = mallinfo2();
            state.counters[fmt::format("heap_MB_{}", round)] = (heap.uordblks + heap.hblkhd) / kMegabyte;
            state.counters[fmt::format("rss_MB_{}", round)] = StatusMegabytes("VmRSS:");
        }
    }
}

template <class... Args>
benchmark::internal::Benchmark* AddOnce(const std::string& name, Args... functionAndArguments) {
    return benchmark::RegisterBenchmark(name.c_str(), functionAndArguments...)->Iterations(1)->Unit(benchmark::kSecond);
}

void AddAll() {
    const int lastTrack = EnumCount<ETracks>() - 1;
    AddOnce("FirstFrame", FirstFrame);
    AddOnce("RaceFrames", RaceFrames)->DenseRange(0, lastTrack);
    AddOnce("UndrawnRace", UndrawnRace)->DenseRange(0, lastTrack);
    AddOnce("MenuFrames/Home", MenuFrames, std::string());
    Driver driver(AsVeteran());
    GoHome(driver);
    for (const ReachableControl& control : ReachableControls()) {
        AddOnce("MenuFrames/" + control.object->Name(), MenuFrames, control.object->Path());
    }
    AddOnce("MenuFrames/PackReveal", RevealFrames,
            std::vector<std::string>{"OpenShop", "PacksTab", "BuyCardGacha1", "ConfirmPurchase"});
    AddOnce("MenuFrames/RewardReveal", RevealFrames,
            std::vector<std::string>{"OpenShop", "CoinsTab", "BuyCoinPack_A", "ConfirmPurchase"});
    for (const std::string opener : {"OpenTeam", "OpenAvatar", "OpenKart"}) AddOnce("Tabs/" + opener, Tabs, opener);
    AddOnce("FiftyFiveRaces", FiftyFiveRaces);
}

}  // namespace
}  // namespace ZurazUdez::Drive

int main(int argc, char** argv) {
    Engine::Log::SetThreshold(Engine::Log::Level::Error);
    benchmark::Initialize(&argc, argv);
    ZurazUdez::Drive::AddAll();
    benchmark::RunSpecifiedBenchmarks();
}

// Timing the game, for the race report and the benchmarks.
#pragma once

#include <ctime>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"

namespace ZurazUdez::Drive {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// The processor time that this thread has used. Unlike the wall clock, it hardly moves with what else the machine
// runs, so builds can be compared by it in a busy hour.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

template <class Number>
Number Percentile(std::vector<Number> samples, int percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

// Gives the seconds until the rasteriser is done with it.
inline double DrawFrame(Driver& driver) {
    const Stopwatch frame;
    driver.RunFrame(true);
    Shared<Graphics>().Finish();
    return frame.Seconds();
}

class DrawingMeter {
public:
    void RunFrame(Driver& driver) {
        const double busyBefore = ThreadSeconds();
        milliseconds.push_back(DrawFrame(driver) * 1000);
        // The rasteriser's threads draw what this one hands them, and it waits for them without using the processor.
        mainMilliseconds.push_back((ThreadSeconds() - busyBefore) * 1000);
        triangles.push_back(Shared<Graphics>().Statistics().triangles);
        drawCalls.push_back(Shared<Graphics>().Statistics().drawCalls);
    }

    Json Report() const {
        return {{"frame_ms",
                 {{"p50", Rounded(Percentile(milliseconds, 50))}, {"p99", Rounded(Percentile(milliseconds, 99))}}},
                {"main_ms", {{"p50", Rounded(Percentile(mainMilliseconds, 50))}}},
                {"triangles", Percentile(triangles, 50)},
                {"draw_calls", Percentile(drawCalls, 50)}};
    }

private:
    std::vector<double> milliseconds, mainMilliseconds;
    std::vector<int> triangles, drawCalls;
};

}  // namespace ZurazUdez::Drive

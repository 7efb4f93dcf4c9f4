// Keeps the game's fixed frames in step with real time.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Time.h"

namespace ZurazUdez {

class FramePacer {
public:
    // Sleeps until a frame is due, and tells how many are. A machine that falls further behind than a few frames, or
    // a long load, slows the game down instead of making it leap.
    int WaitForFrames(int atLeast = 1) {
        // A display's refresh wakes us a little early or late; that must not turn into a skipped frame.
        constexpr auto kSlack = kFrame / 4;
        std::this_thread::sleep_until(next + kFrame * (atLeast - 1) - kSlack);
        const auto now = Clock::now();
        const int due = static_cast<int>((now + kSlack - next) / kFrame) + 1;
        next = due > kMostAtOnce ? now + kFrame : next + kFrame * due;
        return std::clamp(due, 1, kMostAtOnce);
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / Engine::Time::kFramesPerSecond;
    static constexpr int kMostAtOnce = 6;

    Clock::time_point next = Clock::now();
};

}  // namespace ZurazUdez

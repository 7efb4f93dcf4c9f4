/*
 * Hands each line to the installed sink or to standard error, one at a time under a mutex.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

// Indexed by Level, so the order must match the enum's.
constexpr std::array kPrefixes{"debug: ", "", "warning: ", "error: "};

std::atomic<Level> threshold = Level::Info;
std::atomic<int> errorCount = 0;
std::mutex outputMutex;
Sink installedSink;

}  // namespace

void SetThreshold(Level level) {
    threshold = level;
}

void SetSink(Sink sink) {
    const std::lock_guard lock(outputMutex);
    installedSink = std::move(sink);
}

bool IsDebugOn() {
    return threshold == Level::Debug;
}

int ErrorCount() {
    return errorCount;
}

void Write(Level level, std::string_view line) {
    // Counted before the threshold is looked at, so an error that is not shown still counts.
    if (level == Level::Error) ++errorCount;
    const std::lock_guard lock(outputMutex);
    if (installedSink) {
        // Runs with the mutex held, so a sink must not call Write or SetSink.
        installedSink(level, line);
    } else if (level >= threshold) {
        const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

}  // namespace Engine::Log

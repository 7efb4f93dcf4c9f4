// The log: one line a message on standard error, from any thread.
// Errors are counted, so that tests and the driver can tell a clean run from one that merely survived.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

// Receives every line in place of standard error, whatever the threshold, except debug lines that are switched off.
using Sink = std::function<void(Level, std::string_view)>;

void SetThreshold(Level level);
void SetSink(Sink sink);
bool IsDebugOn();
int ErrorCount();
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugOn()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log

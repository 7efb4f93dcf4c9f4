/*
 * Keeps a timer's start as a text of ticks and its length as a number of seconds, and works out
 * the rest from the clock on each call, so nothing has to run in between.
 */
#include "app/timers/TimersManager.h"

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {
namespace {

const Registered<TimersManager> registered;

constexpr uint64_t kTicksPerMillisecond = 10'000;
constexpr float kMillisecondsPerSecond = 1000;

std::string DurationKey(std::string_view timerKey) {
    return std::string(timerKey) + "_f";
}

std::optional<uint64_t> StartOf(std::string_view timerKey) {
    return ParseNumber<uint64_t>(Prefs().GetString(timerKey));
}

}  // namespace

void TimersManager::Describe(Schema<TimersManager>& schema) {
    schema.Field("defaultSecondsToWait", &TimersManager::defaultSecondsToWait);
}

void TimersManager::StartTimer(std::string_view timerKey, float secondsToWait) {
    Prefs().SetString(timerKey, std::to_string(DateTime::Now().ticks));
    Prefs().SetFloat(DurationKey(timerKey), secondsToWait);
}

float TimersManager::GetTimeRemaining(std::string_view timerKey, float secondsToWait) {
    // The caller's duration counts only when the timer starts here; a running one keeps its stored
    // length.
    if (!StartOf(timerKey)) StartTimer(timerKey, secondsToWait < 0 ? defaultSecondsToWait : secondsToWait);
    // Unsigned, so a start that lies ahead of the clock wraps to a huge elapsed time and the
    // result is negative.
    const uint64_t elapsed = (static_cast<uint64_t>(DateTime::Now().ticks) - *StartOf(timerKey)) / kTicksPerMillisecond;
    const float duration = Prefs().GetFloat(DurationKey(timerKey)) * kMillisecondsPerSecond;
    return (duration - static_cast<float>(elapsed)) / kMillisecondsPerSecond;
}

}  // namespace ZurazUdez

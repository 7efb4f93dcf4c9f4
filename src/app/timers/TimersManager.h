// Cool-downs that outlast the run. Each is two preferences: its start in local time, and its duration.
// A clock that is set back to before a timer's start ends that timer.
#pragma once

#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class TimersManager : public MonoSingleton<TimersManager> {
public:
    static void Describe(Schema<TimersManager>& schema);

    void StartTimer(std::string_view timerKey, float secondsToWait);
    // In seconds. A timer that is missing is started first: with the default duration if `secondsToWait` is negative.
    float GetTimeRemaining(std::string_view timerKey, float secondsToWait);
    bool IsTimerDone(std::string_view timerKey, float secondsToWait) {
        return GetTimeRemaining(timerKey, secondsToWait) < 0;
    }

private:
    float defaultSecondsToWait = 3600;
};

}  // namespace ZurazUdez

// Lets each address do something a number of times at once, and from then on once per interval. Loopback is never
// limited. Thread-safe.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/WallClock.h"
#include "server/backend/http/Message.h"

namespace Server {

class RateLimiter {
public:
    RateLimiter(int burst, std::chrono::seconds interval) : burst(burst), interval(interval) {}

    // Counts the attempt when it is allowed.
    bool Allow(const Peer& peer);

private:
    const int burst;
    const std::chrono::seconds interval;
    std::mutex mutex;
    // When each address will have its whole burst back.
    std::unordered_map<std::string, Engine::WallClock::TimePoint> restedAt;
    Engine::WallClock::TimePoint nextSweep;
};

}  // namespace Server

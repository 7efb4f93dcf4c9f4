/*
 * Keeps one time per address, which each allowed attempt pushes an interval further, and refuses
 * an attempt that would push it more than the whole burst ahead of now.
 */
#include "server/backend/api/RateLimiter.h"

namespace Server {

bool RateLimiter::Allow(const Peer& peer) {
    if (peer.isLoopback) return true;
    const auto now = Engine::WallClock::Now();
    const std::lock_guard lock(mutex);
    if (now >= nextSweep) {
        std::erase_if(restedAt, [&](const auto& entry) { return entry.second <= now; });
        nextSweep = now + interval;
    }
    auto& rested = restedAt[peer.address];
    // With a burst of 20 and 3 minutes, twenty attempts at once reach 60 minutes ahead; the next
    // would reach 63 and is refused.
    const auto afterThis = std::max(rested, now) + interval;
    if (afterThis > now + burst * interval) return false;
    rested = afterThis;
    return true;
}

}  // namespace Server

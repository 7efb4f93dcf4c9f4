// A mutex that is handed to its waiters in the order in which they came. Under load an ordinary one lets newcomers
// overtake, and a few requests wait many times longer than the rest.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Server {

class FairMutex {
public:
    void lock() {
        std::condition_variable turn;
        std::unique_lock guard(mutex);
        queue.push_back(&turn);
        turn.wait(guard, [&] { return queue.front() == &turn; });
        queue.front() = nullptr;
    }

    void unlock() {
        const std::lock_guard guard(mutex);
        queue.pop_front();
        if (!queue.empty()) queue.front()->notify_one();
    }

private:
    std::mutex mutex;
    // The first place is the holder's.
    std::deque<std::condition_variable*> queue;
};

}  // namespace Server

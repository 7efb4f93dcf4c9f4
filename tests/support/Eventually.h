// For what happens on another thread or in another process. The patience only bounds a failure.
#pragma once

#include <chrono>
#include <thread>

template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

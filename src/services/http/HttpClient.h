// Runs HTTP requests side by side on the calling thread: nothing blocks, and answers arrive inside Poll.
// Only http and https are spoken, certificates are verified, and an answer is bounded in size and in silence.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "services/http/HttpMessage.h"

namespace Services {

class HttpClient {
public:
    static constexpr size_t kMaxAnswerBytes = 4 << 20;

    // A request that moves no byte for `patience` ends in a connection error.
    explicit HttpClient(std::chrono::milliseconds patience = std::chrono::seconds(15));
    ~HttpClient();

    void Send(HttpRequest request, std::function<void(HttpResponse)> onAnswer);
    // Moves every request on, and hands out the answers that are complete.
    void Poll();

    // Whether a request whose address begins like this still lacks its answer.
    bool IsInFlight(std::string_view urlPrefix = {}) const;
    // Blocks until there is no such request. Its answer is handed out by the next Poll.
    void WaitFor(std::string_view urlPrefix = {});

private:
    class Transfer;
    struct State;

    void Advance();

    std::unique_ptr<State> state;
};

}  // namespace Services

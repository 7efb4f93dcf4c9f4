/*
 * Drives all requests through one curl multi handle on the caller's thread. Send adds a transfer,
 * Advance lets curl work and marks transfers as done, and Poll then takes the done ones out of the
 * list and calls their callbacks. A failure takes the same path as an answer, so a callback runs
 * only from Poll, even for a request that was refused at once.
 */
#include "services/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "engine/core/Strings.h"

namespace Services {
namespace {

using Clock = std::chrono::steady_clock;

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

// The colon belongs to each prefix, so an address without an explicit port does not match.
bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:") ||
           url.starts_with("http://[::1]:");
}

}  // namespace

// Curl holds pointers to this object and its strings while it runs, so it is not copied and must
// keep its address.
class HttpClient::Transfer {
public:
    Transfer(CURLM* owner, HttpRequest outgoing, std::function<void(HttpResponse)> callback)
        : multi(owner), request(std::move(outgoing)), onAnswer(std::move(callback)) {
        // A line break in the authorization would start another header line. A refused request
        // stays in the list as done, and the next Poll delivers its error.
        if (!easy || !Engine::IsWebAddress(request.url) ||
            request.authorization.find_first_of("\r\n") != std::string::npos) {
            Fail("The request cannot be sent");
            return;
        }
        Configure();
        curl_multi_add_handle(multi, easy.get());
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { Detach(); }

    bool IsDone() const { return isDone; }
    bool Is(const CURL* handle) const { return easy.get() == handle; }
    const std::string& Url() const { return request.url; }

    void Finish(CURLcode result) {
        // Receive provokes this result by taking fewer bytes than it was offered.
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // An error status keeps its body, unlike a failed connection.
        if (response.status >= 400) response.error = fmt::format("HTTP status {}", response.status);
        Detach();
    }

    void GiveUpIfSilentFor(Clock::duration patience) {
        const curl_off_t moved = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        // The count starts at -1, so the first look always differs, even at 0 bytes, and starts
        // the clock. From then on only a changed total renews it.
        if (std::exchange(bytesMoved, moved) != moved) lastProgress = Clock::now();
        if (Clock::now() - lastProgress > patience) Fail("The server does not answer");
    }

    void Deliver() { onAnswer(std::move(response)); }

private:
    void Configure() {
        constexpr long kMaxRedirects = 5;
        // The option call is variadic and converts nothing, so each value must already have curl's
        // type, such as 1L for a long.
        const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        set(CURLOPT_WRITEDATA, this);
        // The game's own server must not be reached through a proxy that the environment names.
        if (IsLoopback(request.url)) set(CURLOPT_PROXY, "");

        if (!request.authorization.empty()) AddHeader("Authorization: " + request.authorization);
        if (!request.contentType.empty()) {
            AddHeader("Content-Type: " + request.contentType);
            // An empty Expect header stops curl from asking for a go-ahead before it sends a
            // larger body. The body itself is not copied by curl, so request.body must stay
            // unchanged until the transfer ends.
            AddHeader("Expect:");
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    // Appending returns the head of the list, which takes over the ownership just released.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response.body;
        // Returning less than count makes curl abort the transfer. A body of exactly
        // kMaxAnswerBytes still passes.
        if (body.size() + count > kMaxAnswerBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    // T must be the type that curl writes for this item: long for the status, curl_off_t for the
    // sizes.
    template <class T>
    T Info(CURLINFO which) const {
        T value{};
        curl_easy_getinfo(easy.get(), which, &value);
        return value;
    }

    void Fail(std::string reason) {
        // Drops any part of the body that had already arrived.
        response = {.status = 0, .body = {}, .error = std::move(reason)};
        Detach();
    }

    void Detach() {
        // Runs its removal once, however often it is called, and the destructor relies on it to
        // leave the multi handle before the easy handle is freed.
        if (!std::exchange(isDone, true)) curl_multi_remove_handle(multi, easy.get());
    }

    CURLM* multi;
    HttpRequest request;
    std::function<void(HttpResponse)> onAnswer;
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers;
    // Declared after the request and the headers, so it is freed before the memory it points to.
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy{curl_easy_init()};
    HttpResponse response;
    bool isDone = false;
    curl_off_t bytesMoved = -1;
    Clock::time_point lastProgress;
};

struct HttpClient::State {
    std::chrono::milliseconds patience;
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi{curl_multi_init()};
    // Declared after multi, so that the transfers are destroyed while the handle they detach from
    // still exists.
    std::list<Transfer> transfers{};
};

HttpClient::HttpClient(std::chrono::milliseconds patience) {
    // Curl's global setup runs once per process, and has to come before State creates the first
    // handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    state = std::make_unique<State>();
    state->patience = patience;
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onAnswer) {
    // Built in place, because the constructor already gives curl its address.
    state->transfers.emplace_back(state->multi.get(), std::move(request), std::move(onAnswer));
}

void HttpClient::Advance() {
    int count = 0;
    curl_multi_perform(state->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(state->multi.get(), &count)) {
        const auto finished = std::ranges::find_if(
            state->transfers, [&](const Transfer& transfer) { return transfer.Is(message->easy_handle); });
        // The result is passed by value, since Finish removes the handle and the message is not
        // valid after that.
        finished->Finish(message->data.result);
    }
    for (Transfer& transfer : state->transfers) {
        if (!transfer.IsDone()) transfer.GiveUpIfSilentFor(state->patience);
    }
}

void HttpClient::Poll() {
    if (state->transfers.empty()) return;
    Advance();
    // Taken out first, because a callback may send further requests.
    std::list<Transfer> done;
    for (auto next = state->transfers.begin(); next != state->transfers.end();) {
        // The iterator steps on first, because splice moves the node into the other list.
        const auto transfer = next++;
        if (transfer->IsDone()) done.splice(done.end(), state->transfers, transfer);
    }
    for (Transfer& transfer : done) transfer.Deliver();
}

bool HttpClient::IsInFlight(std::string_view urlPrefix) const {
    return std::ranges::any_of(state->transfers, [&](const Transfer& transfer) {
        // A transfer that is done but not yet delivered no longer counts.
        return !transfer.IsDone() && transfer.Url().starts_with(urlPrefix);
    });
}

void HttpClient::WaitFor(std::string_view urlPrefix) {
    constexpr int kLongestSleepMilliseconds = 50;
    while (IsInFlight(urlPrefix)) {
        curl_multi_poll(state->multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        // Advance and not Poll, so no callback runs inside the wait. The short sleep lets the
        // silence limit be checked even when nothing arrives, which also ends the loop.
        Advance();
    }
}

}  // namespace Services

// The buffered bytes of one client, plain or through TLS. Every read counts against an allowance of bytes and of time,
// so that no request, however large or slow, takes more than it was granted.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "server/backend/http/Socket.h"

struct ssl_ctx_st;
struct ssl_st;

namespace Server {

using TlsContext = std::shared_ptr<ssl_ctx_st>;

// Throws std::runtime_error when the PEM files cannot be read or do not belong together.
TlsContext LoadTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key);

class Connection {
public:
    // Plain when `tls` is empty.
    Connection(const Socket& socket, const TlsContext& tls, std::chrono::milliseconds patience);

    // Replaces the allowance: so many bytes may be read, within the connection's patience from now.
    void Allow(size_t bytes);
    size_t Allowance() const { return allowance; }
    // Whether a read went beyond the allowance, or the client has gone.
    bool HasFailed() const { return hasFailed; }

    // The number of bytes read; 0 on failure.
    size_t Read(std::span<char> into);
    // Held back until the next read or flush, so that an answer leaves in one piece.
    void Write(std::string_view bytes) { output += bytes; }
    bool Flush();
    // Closing over unread bytes would reset the connection and lose the last answer, so they are read off first.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    // Runs a read or write until it moves some bytes. 0 when the client has gone or the time is up.
    template <class Attempt>
    size_t Transfer(short event, Clock::time_point until, Attempt attempt);
    bool Refill();

    int descriptor;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls;
    std::chrono::milliseconds patience;
    Clock::time_point deadline;
    size_t allowance = 0;
    bool hasFailed = false;
    std::array<char, 16 * 1024> input;
    std::span<char> unread;
    std::string output;
};

}  // namespace Server

/*
 * Moves bytes between a client's socket and two buffers, with or without TLS. Refill and Flush
 * both go through Transfer, which tries, waits with poll and tries again until its time is up.
 * Read sends any held output before it waits for input, so a client has its answer before the next
 * request is awaited. Allow must come before the first Read, since the allowance starts at 0, and
 * Finish comes last because it gives up the TLS session.
 */
#include "server/backend/http/Connection.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

namespace Server {
namespace {

// The longest that Finish waits for a client to close its side.
constexpr std::chrono::seconds kLinger{1};

}  // namespace

TlsContext LoadTlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", certificate.string(), key.string()));
    }
    return context;
}

Connection::Connection(const Socket& socket, const TlsContext& context, std::chrono::milliseconds patience)
    : descriptor(socket.Descriptor()), tls(context ? SSL_new(context.get()) : nullptr, SSL_free), patience(patience) {
    if (!context) return;
    if (!tls) throw std::bad_alloc();
    SSL_set_fd(tls.get(), descriptor);
    // Only sets the role. The handshake happens inside the first SSL_read or SSL_write, and so
    // under the time limit of Transfer.
    SSL_set_accept_state(tls.get());
}

void Connection::Allow(size_t bytes) {
    allowance = bytes;
    deadline = Clock::now() + patience;
}

template <class Attempt>
size_t Connection::Transfer(short event, Clock::time_point until, Attempt attempt) {
    while (Clock::now() < until) {
        // SSL_get_error also looks at the thread's error queue, where an older entry would make a
        // mere wait look like a failure.
        if (tls) ERR_clear_error();
        const int moved = static_cast<int>(attempt());
        if (moved > 0) return moved;
        if (tls) {
            const int error = SSL_get_error(tls.get(), moved);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) break;
            // TLS may have to read in order to write, or the reverse, so the event to wait for
            // follows the error and not the caller.
            event = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
        } else if (moved == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        }
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on waits of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd wait{.fd = descriptor, .events = event};
        poll(&wait, 1, std::max(0, static_cast<int>(left.count())));
    }
    return 0;
}

bool Connection::Refill() {
    const size_t size = Transfer(POLLIN, deadline, [&] {
        return tls ? SSL_read(tls.get(), input.data(), input.size()) : recv(descriptor, input.data(), input.size(), 0);
    });
    unread = std::span(input).first(size);
    return size > 0;
}

size_t Connection::Read(std::span<char> into) {
    // The socket is touched only when nothing is unread. Reading with no allowance left is a
    // failure, and a failure is permanent.
    hasFailed = hasFailed || allowance == 0 || (unread.empty() && !(Flush() && Refill()));
    if (hasFailed) return 0;
    // With 10 bytes allowed and 4 unread, a read of 8 returns 4 and leaves an allowance of 6.
    const size_t size = std::min({into.size(), unread.size(), allowance});
    std::copy_n(unread.begin(), size, into.begin());
    unread = unread.subspan(size);
    allowance -= size;
    return size;
}

bool Connection::Flush() {
    const std::string bytes = std::exchange(output, {});
    // An answer has its own time, whatever the request has used of the deadline.
    const Clock::time_point until = Clock::now() + patience;
    for (std::string_view rest = bytes; !rest.empty();) {
        const size_t size = Transfer(POLLOUT, until, [&] {
            return tls ? SSL_write(tls.get(), rest.data(), static_cast<int>(rest.size()))
                       : send(descriptor, rest.data(), rest.size(), 0);
        });
        if (size == 0) return false;
        // The rest moves on only after a success, so a repeated SSL_write gets the same bytes, as
        // OpenSSL demands.
        rest.remove_prefix(size);
    }
    return true;
}

void Connection::Finish() {
    if (tls) SSL_shutdown(tls.get());
    // With the session gone, Refill below reads and discards raw bytes until the client closes or
    // the linger ends.
    tls.reset();
    shutdown(descriptor, SHUT_WR);
    deadline = Clock::now() + kLinger;
    while (Refill()) continue;
}

}  // namespace Server

/*
 * Wraps the system's socket calls so that a descriptor has one owner and each client comes with
 * the address by which it is counted. Listen resolves the endpoint, binds and listens; Accept
 * waits on the result and yields non-blocking clients. Interrupt wakes whoever is waiting but
 * leaves the closing to the destructor.
 */
#include "server/backend/http/Socket.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <span>
#include <system_error>

namespace Server {
namespace {

union Address {
    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

Peer PeerOfV4(std::span<const uint8_t, 4> bytes) {
    // The first byte decides, so all of 127.x.x.x is loopback and not just 127.0.0.1.
    return {fmt::format("{}", fmt::join(bytes, ".")), bytes[0] == IN_LOOPBACKNET};
}

Peer PeerOf(const Address& address) {
    if (address.any.sa_family == AF_INET) return PeerOfV4(std::bit_cast<std::array<uint8_t, 4>>(address.v4.sin_addr));
    const in6_addr* v6 = &address.v6.sin6_addr;
    const std::span bytes(v6->s6_addr);
    // A listener that serves both families sees an IPv4 client as ::ffff:a.b.c.d. Unwrapped, it
    // counts as the same client either way.
    if (IN6_IS_ADDR_V4MAPPED(v6)) return PeerOfV4(bytes.last<4>());
    // Eight bytes are the /64 network, written as 16 hex digits: 20 01 0d b8 and four zero bytes
    // give 20010db800000000.
    return {fmt::format("{:02x}", fmt::join(bytes.first<8>(), "")), IN6_IS_ADDR_LOOPBACK(v6)};
}

void Enable(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Descriptor(), level, option, &on, sizeof on);
}

}  // namespace

Socket Socket::Listen(const Endpoint& endpoint) {
    const std::string failure = "Cannot listen on " + endpoint.ToString();
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(endpoint.host.c_str(), std::to_string(endpoint.port).c_str(), &hints, &found)) {
        throw std::runtime_error(fmt::format("{}: {}", failure, gai_strerror(error)));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    Socket listener(socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Otherwise a restarted server could not bind while connections of the previous run linger.
    Enable(listener, SOL_SOCKET, SO_REUSEADDR);
    if (bind(listener.descriptor, address->ai_addr, address->ai_addrlen) != 0 ||
        listen(listener.descriptor, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), failure);
    }
    return listener;
}

Socket::~Socket() {
    if (descriptor >= 0) close(descriptor);
}

uint16_t Socket::LocalPort() const {
    Address address{};
    socklen_t size = sizeof address;
    // Asks the system, because an endpoint with port 0 gets its port only when it is bound.
    getsockname(descriptor, &address.any, &size);
    return ntohs(address.any.sa_family == AF_INET ? address.v4.sin_port : address.v6.sin6_port);
}

std::optional<std::pair<Socket, Peer>> Socket::Accept() const {
    pollfd wait{.fd = descriptor, .events = POLLIN};
    // The descriptor does not block, so the waiting happens here. accept4 then fails at once if
    // the client has already gone or the socket was shut down.
    poll(&wait, 1, -1);
    Address address{};
    socklen_t size = sizeof address;
    Socket client(accept4(descriptor, &address.any, &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (client.descriptor < 0) return std::nullopt;
    Enable(client, IPPROTO_TCP, TCP_NODELAY);
    return std::pair(std::move(client), PeerOf(address));
}

void Socket::Interrupt() const {
    // Closing here would free the number for reuse while another thread may still be waiting on
    // it.
    shutdown(descriptor, SHUT_RDWR);
}

}  // namespace Server

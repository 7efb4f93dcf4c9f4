// A bad network on loopback: it passes UDP datagrams to a port and back, each way late, and some of them never.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <thread>
#include <vector>

// Relays datagrams on a thread of its own, in rounds of Pass: receive, drop some by chance, hold
// the rest for the delay, send what is due. Clients send to Port, and each gets a socket of its
// own towards the target, so that the answers find their way back. sockets and ports run in
// parallel by index. Once the thread runs, the sockets belong to it, and it closes them when it
// stops.
class LossyProxy {
public:
    LossyProxy(uint16_t targetPort, std::chrono::milliseconds delay, double loss)
        : delay(delay), isLost(loss), sockets{{Open(), POLLIN}}, ports{targetPort} {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // Open binds to port 0, for which the system picks a free port; this reads which.
        getsockname(sockets[0].fd, AsGeneric(address), &size);
        port = ntohs(address.sin_port);
        thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) Pass();
            for (const pollfd& socket : sockets) close(socket.fd);
        });
    }

    uint16_t Port() const { return port; }
    // The longest time between two datagrams from the target, from its first on: a target or a proxy that stood still.
    std::chrono::milliseconds LongestSilenceOfTarget() const { return std::chrono::milliseconds(longestSilence); }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        Clock::time_point due;
        int socket;
        sockaddr_in to;
        std::string bytes;
    };

    static sockaddr* AsGeneric(sockaddr_in& address) { return static_cast<sockaddr*>(static_cast<void*>(&address)); }
    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

    static int Open() {
        const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in any = Loopback(0);
        if (bind(opened, AsGeneric(any), sizeof any) != 0) throw std::runtime_error("No free port");
        return opened;
    }

    int SocketFor(uint16_t client) {
        // Skips entry 0, the target's port. A new client's index is the old size, where both
        // vectors then grow by one.
        const size_t index = std::find(ports.begin() + 1, ports.end(), client) - ports.begin();
        if (index == ports.size()) {
            ports.push_back(client);
            sockets.push_back({Open(), POLLIN});
        }
        return sockets[index].fd;
    }

    void Pass() {
        // Waits a millisecond at most, so that held datagrams and a stop request get their turn.
        poll(sockets.data(), sockets.size(), 1);
        for (size_t i = 0; i < sockets.size(); ++i) {
            char bytes[2048];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            // The sockets do not block: with nothing to read this gives -1, so poll's result is
            // not needed.
            const ssize_t count = recvfrom(sockets[i].fd, bytes, sizeof bytes, 0, AsGeneric(from), &size);
            if (count < 0) continue;
            // Ahead of the loss, so that a dropped datagram does not pass for silence.
            if (i > 0) NoteFromTarget();
            if (isLost(random)) continue;
            // With target 9000 and a first client 5001, a request arrives on socket 0 and leaves
            // by socket 1 for 9000; the answer arrives on socket 1 and leaves by socket 0 for
            // 5001.
            const int onwards = i == 0 ? SocketFor(ntohs(from.sin_port)) : sockets[0].fd;
            held.push_back({Clock::now() + delay, onwards, Loopback(ports[i]), std::string(bytes, count)});
        }
        // The delay is the same for all, so the front is due first.
        for (; !held.empty() && held.front().due <= Clock::now(); held.pop_front()) {
            auto& [due, socket, to, bytes] = held.front();
            sendto(socket, bytes.data(), bytes.size(), 0, AsGeneric(to), sizeof to);
        }
    }

    void NoteFromTarget() {
        const auto now = Clock::now();
        if (lastFromTarget) {
            const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastFromTarget).count();
            longestSilence = std::max<int64_t>(longestSilence, silence);
        }
        lastFromTarget = now;
    }

    const std::chrono::milliseconds delay;
    std::bernoulli_distribution isLost;
    // Default seed: the same sequence of draws in each run.
    std::minstd_rand random;
    // The first socket faces the clients, and each other stands for one of them. What each receives goes to its port.
    std::vector<pollfd> sockets;
    std::vector<uint16_t> ports;
    std::deque<Datagram> held;
    uint16_t port = 0;
    std::optional<Clock::time_point> lastFromTarget;
    std::atomic<int64_t> longestSilence = 0;
    // Declared last, so destroyed first: it is stopped and joined while the members it uses still
    // exist.
    std::jthread thread;
};

// An owned, non-blocking TCP socket.
#pragma once

#include <optional>
#include <utility>

#include "server/Endpoint.h"
#include "server/backend/http/Message.h"

namespace Server {

class Socket {
public:
    // Throws std::runtime_error when the address is unknown or taken.
    static Socket Listen(const Endpoint& endpoint);

    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~Socket();

    int Descriptor() const { return descriptor; }
    uint16_t LocalPort() const;

    // Waits for a client. Nothing when that fails or is interrupted.
    std::optional<std::pair<Socket, Peer>> Accept() const;
    // Ends every wait on this socket, now and later. May be called from any thread.
    void Interrupt() const;

private:
    int descriptor;
};

}  // namespace Server

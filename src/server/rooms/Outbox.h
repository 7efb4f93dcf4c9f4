// Where the rooms' logic puts what it has to say, so that it needs no socket.
#pragma once

#include "protocol/Link.h"

namespace Server {

class Outbox {
public:
    virtual ~Outbox() = default;

    virtual void SendToEach(std::span<const Protocol::PeerId> peers, Protocol::Message message) = 0;
    virtual void Drop(Protocol::PeerId peer, Protocol::Farewell farewell) = 0;

    void Send(Protocol::PeerId peer, Protocol::Message message) { SendToEach({&peer, 1}, std::move(message)); }
};

}  // namespace Server

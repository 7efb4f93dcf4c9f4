// Accepts clients and gives each a thread for as long as it stays, so that a slow one delays nobody else.
// Their number is bounded, in all and per address. Destruction interrupts them and waits for their threads.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

#include "server/backend/http/Socket.h"

namespace Server {

class Listener {
public:
    using Serve = std::function<void(const Socket&, const Peer&)>;

    Listener(Socket listening, int maxClientsPerAddress, Serve serve);
    ~Listener();

private:
    struct Client {
        Socket socket;
        Peer peer;
        std::atomic<bool> hasLeft = false;
        std::jthread thread;
    };

    void AcceptClients();
    bool HasRoomFor(const Peer& peer) const;
    void Admit(Socket socket, Peer peer);

    Socket listening;
    const int maxClientsPerAddress;
    Serve serve;
    std::list<Client> clients;
    std::atomic<bool> isStopping = false;
    std::jthread acceptor;
};

}  // namespace Server

/*
 * One acceptor thread waits for connections, clears out clients that have left, and gives each
 * newcomer it has room for a list entry and a thread. Until it is joined, only that thread changes
 * the list, so the list needs no lock. A client's thread reports its end through `hasLeft`.
 */
#include "server/backend/http/Listener.h"

#include <algorithm>
#include <csignal>

#include "engine/core/Log.h"

namespace Server {
namespace {

constexpr size_t kMaxClients = 512;
// Accepting fails again at once while the process is out of descriptors.
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

// Threads inherit the mask, so a write to a client that has gone is an error there and not the end of the program.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// The acceptor is the last member declared, so its thread starts when the others are ready.
Listener::Listener(Socket listening, int maxClientsPerAddress, Serve serve)
    : listening(std::move(listening)),
      maxClientsPerAddress(maxClientsPerAddress),
      serve(std::move(serve)),
      acceptor([this] { AcceptClients(); }) {}

Listener::~Listener() {
    // The flag goes first, so that the acceptor, once woken by the interrupt, sees it and ends.
    isStopping = true;
    listening.Interrupt();
    acceptor.join();
    for (const Client& client : clients) client.socket.Interrupt();
}

void Listener::AcceptClients() {
    BlockBrokenPipeSignal();
    while (!isStopping) {
        auto accepted = listening.Accept();
        clients.remove_if([](const Client& client) { return client.hasLeft.load(); });
        if (!accepted) {
            if (!isStopping) std::this_thread::sleep_for(kPauseAfterFailure);
        } else if (auto& [socket, peer] = *accepted; HasRoomFor(peer)) {
            Admit(std::move(socket), std::move(peer));
        }
    }
}

bool Listener::HasRoomFor(const Peer& peer) const {
    const auto isNeighbour = [&](const Client& client) { return client.peer.address == peer.address; };
    // With a limit of 8 per address, the eighth client finds seven listed and gets in; the ninth
    // is dropped, which closes its socket.
    return clients.size() < kMaxClients && std::ranges::count_if(clients, isNeighbour) < maxClientsPerAddress;
}

void Listener::Admit(Socket socket, Peer peer) {
    // A list does not move its elements, so the thread's reference stays good while others come
    // and go.
    Client& client = clients.emplace_back(std::move(socket), std::move(peer));
    try {
        client.thread = std::jthread([this, &client] {
            serve(client.socket, client.peer);
            // The descriptor stays open until the acceptor removes the entry, so the connection is
            // ended here. `hasLeft` comes last, since removal joins this thread.
            client.socket.Interrupt();
            client.hasLeft = true;
        });
    } catch (const std::system_error& error) {
        Engine::Log::Warning("The backend turned a client away: {}", error.what());
        clients.pop_back();
    }
}

}  // namespace Server

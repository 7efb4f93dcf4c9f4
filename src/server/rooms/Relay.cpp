/*
 * Runs the room server's loop on its own thread. Each turn gives the switchboard the time, then
 * hands it the link's events until none is left or the turn's cap is reached. The switchboard's
 * answers come back through SendToEach and Drop on that same thread.
 */
#include "server/rooms/Relay.h"

#include "server/rooms/Switchboard.h"

namespace Server {
namespace {

constexpr size_t kMaxClients = 1024;
// Often enough for resending, and for noticing a stop.
constexpr std::chrono::milliseconds kIdleWait{20};
// So that the clock moves on, and a stop is noticed, however much arrives.
constexpr int kMaxEventsPerTurn = 256;

Protocol::Address Resolve(const Endpoint& endpoint) {
    const auto address = Protocol::Address::Resolve(endpoint.host, endpoint.port);
    if (!address) throw std::runtime_error(endpoint.host + " is no IPv4 host");
    return *address;
}

}  // namespace

// The thread is the last member, so it starts once the link and address are ready, and is stopped
// and joined before they are destroyed.
Relay::Relay(const Endpoint& listen, size_t maxClientsPerAddress)
    : link(kMaxClients, Resolve(listen), maxClientsPerAddress),
      address{listen.host, link.Port()},
      thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Relay::Run(const std::stop_token& stop) {
    Switchboard switchboard(*this);
    // The shared clock thus starts at about 1, not 0.
    const double origin = Protocol::SteadySeconds() - 1;
    while (!stop.stop_requested()) {
        switchboard.AdvanceTo(Protocol::SteadySeconds() - origin);
        for (int i = 0; i < kMaxEventsPerTurn; ++i) {
            const auto event = link.Next();
            if (!event) {
                link.Wait(kIdleWait);
                break;
            }
            switchboard.Handle(*event);
        }
    }
    link.DropAll(Protocol::Farewell::ServerStopped);
}

void Relay::SendToEach(std::span<const Protocol::PeerId> peers, Protocol::Message message) {
    if (peers.empty()) return;
    // Read before the message is moved into Encode.
    const Protocol::Delivery delivery = Protocol::DeliveryOf(message);
    link.Send(peers, Protocol::Encode(std::move(message)), delivery);
}

}  // namespace Server

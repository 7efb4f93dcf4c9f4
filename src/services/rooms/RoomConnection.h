// One connection to a room server, from the attempt to its end. A thread of its own keeps it alive and keeps the shared
// clock, so that a long frame, such as a scene's load, does not look like a player who is gone.
#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "protocol/Link.h"
#include "services/rooms/RoomServer.h"

namespace Services {

class RoomConnection {
public:
    // A farewell is the last thing that arrives.
    using Arrival = std::variant<Protocol::Message, Protocol::Farewell>;

    explicit RoomConnection(RoomServer server);

    // Throws when the message is outside its ranges. It leaves with the next Flush, or within a few milliseconds.
    void Send(Protocol::Message message);
    void Flush();
    std::optional<Arrival> Take();

    // Seconds on the server's clock.
    double Time() const;

private:
    void Run(const std::stop_token& stop, const RoomServer& server);
    // False once the connection has ended.
    bool Serve();
    bool Receive(std::string_view packet);
    void End(Protocol::Farewell farewell) { arrivals.emplace_back(farewell); }

    mutable std::mutex mutex;
    Protocol::Link link{1};
    Protocol::PeerId peer = 0;
    std::deque<Arrival> arrivals;
    bool isWelcome = false;
    double clockOffset = 0, bestRoundTrip = 0, nextTimeRequest = 0;
    std::jthread thread;
};

}  // namespace Services

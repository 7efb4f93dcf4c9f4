/*
 * Runs the link on its own thread and hands what arrives to the caller through a queue. One mutex
 * guards the link, the queue and the clock's values, so Send, Flush, Take and Time can be called
 * while the thread works. Answers about the time are used up here and other messages wait for
 * Take; a farewell is queued last because the thread stops after it.
 */
#include "services/rooms/RoomConnection.h"

namespace Services {

using namespace Protocol;

namespace {

constexpr std::chrono::milliseconds kIdleWait{10};
constexpr double kSecondsBetweenTimeRequests = 1;
// The quickest answer tells the time best; this lets slower ones take over when the network has changed.
constexpr double kRoundTripAgeing = 1.1;
// While nobody takes them, streams are discarded beyond the first number, and the connection ends at the second.
constexpr size_t kMaxWaitingStreams = 4096, kMaxArrivals = 4 * kMaxWaitingStreams;

}  // namespace

// The thread is the last member, so the others exist before Run starts, and on destruction it is
// stopped and joined before they go.
RoomConnection::RoomConnection(RoomServer server)
    : thread([this, server = std::move(server)](const std::stop_token& stop) { Run(stop, server); }) {}

// The address is looked up without the lock, as that may block, and the lock is also free during
// link.Wait, so callers are not held up.
void RoomConnection::Run(const std::stop_token& stop, const RoomServer& server) {
    const auto address = Address::Resolve(server.host, server.port);
    {
        const std::scoped_lock lock(mutex);
        if (!address) return End(Farewell::Unreachable);
        peer = link.Connect(*address);
    }
    while (!stop.stop_requested() && Serve()) link.Wait(kIdleWait);
}

bool RoomConnection::Serve() {
    const std::scoped_lock lock(mutex);
    if (const double now = SteadySeconds(); isWelcome && now >= nextTimeRequest) {
        nextTimeRequest = now + kSecondsBetweenTimeRequests;
        link.Send({&peer, 1}, Encode(AskTime{now}), Delivery::BestEffort);
    }
    while (const auto event = link.Next()) {
        if (event->kind == LinkEvent::Kind::Packet && !Receive(event->packet)) return false;
        if (event->kind == LinkEvent::Kind::Disconnected) {
            End(event->farewell == Farewell::Lost && !isWelcome ? Farewell::Unreachable : event->farewell);
            return false;
        }
    }
    return true;
}

bool RoomConnection::Receive(std::string_view packet) {
    std::optional<Message> message = Decode(packet);
    if (!message || arrivals.size() >= kMaxArrivals) {
        End(message ? Farewell::Flooding : Farewell::BadMessage);
        return false;
    }

    const double now = SteadySeconds();
    if (const auto* answer = std::get_if<TellTime>(&*message)) {
        // A best of 50 ms grows by a tenth with each answer, so a steady 100 ms is accepted at the
        // eighth, when the best has reached 107.
        bestRoundTrip *= kRoundTripAgeing;
        if (const double roundTrip = now - answer->clientTime; bestRoundTrip == 0 || roundTrip < bestRoundTrip) {
            bestRoundTrip = roundTrip;
            // The server's time is taken to be half a round trip old. Asked at 10.0, answered with
            // 500.0 and received at 10.2, the offset is 500.0 + 0.1 - 10.2 = 489.9.
            clockOffset = answer->time + roundTrip / 2 - now;
        }
        return true;
    }
    if (const auto* welcome = std::get_if<Welcome>(&*message)) {
        isWelcome = true;
        // Leaves out the travel time, which the first TellTime brings in.
        clockOffset = welcome->time - now;
    }
    if (DeliveryOf(*message) == Delivery::Sure || arrivals.size() < kMaxWaitingStreams) {
        arrivals.emplace_back(std::move(*message));
    }
    return true;
}

void RoomConnection::Send(Message message) {
    // Encode is given the message by move, so its delivery is worked out first.
    const Delivery delivery = DeliveryOf(message);
    const std::string packet = Encode(std::move(message));
    const std::scoped_lock lock(mutex);
    link.Send({&peer, 1}, packet, delivery);
}

void RoomConnection::Flush() {
    const std::scoped_lock lock(mutex);
    link.Flush();
}

std::optional<RoomConnection::Arrival> RoomConnection::Take() {
    const std::scoped_lock lock(mutex);
    if (arrivals.empty()) return std::nullopt;
    Arrival arrival = std::move(arrivals.front());
    arrivals.pop_front();
    return arrival;
}

double RoomConnection::Time() const {
    const std::scoped_lock lock(mutex);
    return SteadySeconds() + clockOffset;
}

}  // namespace Services

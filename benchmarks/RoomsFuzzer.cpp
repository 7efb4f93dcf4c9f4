// A coverage-guided fuzzer for the packet decoder and for all that the relay does with a packet. An input is a series
// of a peer, a length and a packet. Whatever decodes must encode again, and the relay must never say what cannot be
// read.
#include "engine/core/Log.h"
#include "protocol/SampleMessages.h"
#include "server/rooms/Switchboard.h"

namespace {

using namespace Protocol;

constexpr PeerId kPeers = 4;

struct CheckingOutbox : Server::Outbox {
    void SendToEach(std::span<const PeerId>, Message message) override {
        if (!Decode(Encode(std::move(message)))) std::abort();
    }
    void Drop(PeerId, Farewell) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Message> samples = SampleMessages();
    Engine::Log::SetThreshold(Engine::Log::Level::Error);
    const std::string bytes(data, data + size);
    if (const auto message = Decode(bytes); message && !Decode(Encode(*message))) std::abort();

    CheckingOutbox outbox;
    Server::Switchboard switchboard(outbox);
    double now = 1;
    for (std::string_view rest = bytes; rest.size() >= 2;) {
        const auto head = static_cast<uint8_t>(rest[0]), length = static_cast<uint8_t>(rest[1]);
        const PeerId peer = head % kPeers + 1;
        const std::string_view written = rest.substr(2, length);
        rest.remove_prefix(2 + written.size());

        // Some heads stand for a sound message with those bytes over its end, which gets deep into a room at once.
        const size_t sample = head / kPeers;
        std::string packet = sample < samples.size() ? Encode(samples[sample]) : "";
        packet.replace(packet.size() - std::min(packet.size(), written.size()), std::string::npos, written);

        switchboard.AdvanceTo(now += 0.5);
        switchboard.Handle({.kind = LinkEvent::Kind::Connected, .peer = peer, .version = kVersion});
        switchboard.Handle({.kind = LinkEvent::Kind::Packet, .peer = peer, .packet = std::move(packet)});
    }
    return 0;
}

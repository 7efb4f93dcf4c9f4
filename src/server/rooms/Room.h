// One room: its players, properties, level and networked objects, and who may do what to them.
// A request that its sender has no right to is ignored: an honest client sends some too, as when it has not yet heard
// that an object is gone.
#pragma once

#include <map>

#include "server/rooms/Outbox.h"

namespace Server {

class Room {
public:
    Room(std::string name, Protocol::RoomOptions options, Outbox& outbox)
        : name(std::move(name)), options(options), outbox(outbox) {}

    const std::string& Name() const { return name; }
    Protocol::RoomInfo Info() const;
    bool IsDeserted() const { return members.empty(); }

    // Nothing if that peer may enter.
    std::optional<Protocol::Refusal> ReasonToRefuse(Protocol::PeerId peer) const;
    Protocol::Actor Enter(Protocol::PeerId peer, Protocol::Player player);
    void Leave(Protocol::Actor actor, bool becomeInactive, double now);
    // Whether any reserved seat has become free.
    bool ExpireSeats(double now);

    void Handle(Protocol::Actor sender, Protocol::SetRoomAccess request);
    void Handle(Protocol::Actor sender, Protocol::SetPlayerProperties request);
    void Handle(Protocol::Actor sender, Protocol::SetRoomProperties request);
    void Handle(Protocol::Actor sender, Protocol::LoadLevel request);
    void Handle(Protocol::Actor sender, Protocol::Spawn request);
    void Handle(Protocol::Actor sender, Protocol::Despawn request);
    void Handle(Protocol::Actor sender, Protocol::Call request);
    void Handle(Protocol::Actor sender, Protocol::Stream request);

private:
    struct Member {
        Protocol::PeerId peer;
        Protocol::Player player;
    };
    struct ReservedSeat {
        Protocol::PeerId peer;
        double until;
    };
    struct Object {
        Protocol::ObjectKind kind;
        Protocol::Spawn spawn;
        std::vector<Protocol::Call> bufferedCalls;
    };

    // The player who has been here longest.
    Protocol::Actor Master() const { return members.begin()->first; }
    std::optional<Protocol::ObjectKind> KindOf(Protocol::ViewId view) const;
    bool MaySpawn(Protocol::Actor sender, const Protocol::Spawn& request, Protocol::ObjectKind kind) const;
    void CatchUp(Protocol::PeerId newcomer);
    void Broadcast(Protocol::Message message, Protocol::Actor except = 0);

    const std::string name;
    const Protocol::RoomOptions options;
    Outbox& outbox;

    Protocol::SetRoomAccess access;
    Protocol::Properties properties;
    std::optional<Protocol::LoadLevel> level;
    std::map<Protocol::Actor, Member> members;
    std::vector<ReservedSeat> reservedSeats;
    std::map<Protocol::ViewId, Object> objects;
    Protocol::Actor lastActor = 0;
};

}  // namespace Server

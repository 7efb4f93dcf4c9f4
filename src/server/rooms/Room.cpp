/*
 * Keeps one room's state, and turns each permitted request into a change of that state and
 * messages in the outbox. Actors are numbered upwards and no number is used twice in a room, so
 * the first key of `members` is the longest-standing player, the master. The stored level,
 * properties, objects and buffered calls let Enter bring a newcomer up to date. A request needs at
 * least one member in the room, since Master() reads the first.
 */
#include "server/rooms/Room.h"

namespace Server {

using namespace Protocol;

// Reserved seats count as players, so that the lobby sees the same fullness as ReasonToRefuse.
RoomInfo Room::Info() const {
    return {.name = name,
            .playerCount = static_cast<uint8_t>(members.size() + reservedSeats.size()),
            .maxPlayers = options.maxPlayers,
            .isOpen = access.isOpen,
            .removedFromList = !access.isVisible || IsDeserted()};
}

std::optional<Refusal> Room::ReasonToRefuse(PeerId peer) const {
    // At the highest number the room closes for good, as one more increment in Enter would
    // overflow.
    if (!access.isOpen || lastActor == std::numeric_limits<Actor>::max()) return Refusal::Closed;
    const bool hasSeat = std::ranges::count(reservedSeats, peer, &ReservedSeat::peer) > 0;
    // A returning peer's seat is already in the sum. With 4 places, 3 members and 1 reserved seat,
    // a stranger is refused but the seat's holder gets in.
    if (!hasSeat && members.size() + reservedSeats.size() >= options.maxPlayers) return Refusal::Full;
    return std::nullopt;
}

// The order matters. The others hear of the newcomer before it is a member, so it gets no
// PlayerEntered about itself. Joined then lists all the players, the newcomer among them, and
// comes ahead of the level and objects.
Actor Room::Enter(PeerId peer, Player player) {
    std::erase_if(reservedSeats, [&](const ReservedSeat& seat) { return seat.peer == peer; });
    player.actor = ++lastActor;
    Broadcast(PlayerEntered{player});
    members.emplace(lastActor, Member{peer, std::move(player)});

    Joined joined{.name = name, .you = lastActor, .master = Master(), .properties = properties};
    for (const auto& [actor, member] : members) joined.players.push_back(member.player);
    outbox.Send(peer, std::move(joined));
    CatchUp(peer);
    return lastActor;
}

void Room::CatchUp(PeerId newcomer) {
    if (level) outbox.Send(newcomer, *level);
    // Karts before the items that name them.
    for (const ObjectKind kind : {ObjectKind::Player, ObjectKind::Kart, ObjectKind::Item}) {
        for (const auto& [view, object] : objects) {
            if (object.kind != kind) continue;
            // Stream keeps the pose in this spawn current, so the newcomer sees the object where
            // it is now.
            outbox.Send(newcomer, object.spawn);
            for (const Call& call : object.bufferedCalls) outbox.Send(newcomer, call);
        }
    }
}

// The peer is read before its member is erased. A seat lasts from `now`: leaving at 10 with 5000
// milliseconds to live holds it until 15. The leaver's objects go as well, and PlayerLeft names
// the master who follows, which needs someone still to be there.
void Room::Leave(Actor actor, bool becomeInactive, double now) {
    if (becomeInactive && options.playerTtlMilliseconds > 0) {
        reservedSeats.push_back({members.at(actor).peer, now + options.playerTtlMilliseconds / 1000.0});
    }
    members.erase(actor);
    std::erase_if(objects, [&](const auto& entry) { return entry.first.owner == actor; });
    if (!IsDeserted()) Broadcast(PlayerLeft{actor, Master(), now});
}

bool Room::ExpireSeats(double now) {
    return std::erase_if(reservedSeats, [&](const ReservedSeat& seat) { return seat.until <= now; }) > 0;
}

void Room::Handle(Actor sender, SetRoomAccess request) {
    if (sender == Master()) access = request;
}

void Room::Handle(Actor sender, SetPlayerProperties request) {
    if (request.actor != sender) return;
    members.at(sender).player.properties.Merge(request.changes);
    Broadcast(std::move(request));
}

void Room::Handle(Actor sender, SetRoomProperties request) {
    if (sender != Master()) return;
    properties.Merge(request.changes);
    Broadcast(std::move(request));
}

void Room::Handle(Actor sender, LoadLevel request) {
    if (sender != Master()) return;
    level = request;
    // The old level's objects go with it, so a later newcomer is not sent them.
    objects.clear();
    Broadcast(std::move(request));
}

// A view must carry its sender's number and be unused, and each kind has a cap per player. The
// first value in the data ties the object to its owner: for a kart the sender's actor, for an item
// the view of a kart that the sender owns. Missing data reads as 0, which is no actor's number.
bool Room::MaySpawn(Actor sender, const Spawn& request, ObjectKind kind) const {
    if (request.view.owner != sender || objects.contains(request.view)) return false;
    const auto isAlike = [&](const auto& entry) { return entry.first.owner == sender && entry.second.kind == kind; };
    if (std::ranges::count_if(objects, isAlike) >= MostPerPlayer(kind)) return false;

    const int32_t datum = ValueAt<int32_t>(request.data, 0).value_or(0);
    if (kind == ObjectKind::Kart) return datum == sender;
    const ViewId kart = ViewId::FromNumber(datum);
    return kind != ObjectKind::Item || (kart.owner == sender && KindOf(kart) == ObjectKind::Kart);
}

void Room::Handle(Actor sender, Spawn request) {
    const ObjectKind kind = *KindOfTemplate(request.path);
    if (!MaySpawn(sender, request, kind)) return;
    objects.emplace(request.view, Object{kind, request});
    Broadcast(std::move(request), sender);
}

void Room::Handle(Actor sender, Despawn request) {
    if (request.view.owner == sender && objects.erase(request.view) > 0) Broadcast(request, sender);
}

void Room::Handle(Actor sender, Call request) {
    const CallRule rule = RuleOf(request.call);
    // An unknown view has no kind and so never matches, which drops calls on objects that are
    // gone.
    if (KindOf(request.view) != rule.on) return;
    if (rule.from == CallRule::From::Master && sender != Master()) return;
    if (rule.from == CallRule::From::Owner && sender != request.view.owner) return;

    // Overwrites whatever the client wrote, so that nobody can speak for another player.
    request.sender = sender;
    if (rule.to == CallRule::To::Master) return outbox.Send(members.at(Master()).peer, std::move(request));
    if (rule.to == CallRule::To::AllBuffered) {
        std::vector<Call>& buffered = objects.at(request.view).bufferedCalls;
        // Each kind of call is kept once per object. A repeat is neither stored nor passed on, so
        // the buffer cannot grow with repetition.
        if (std::ranges::count(buffered, request.call, &Call::call) > 0) return;
        buffered.push_back(request);
    }
    Broadcast(std::move(request), sender);
}

void Room::Handle(Actor sender, Stream request) {
    const auto found = objects.find(request.view);
    if (found == objects.end() || request.view.owner != sender) return;
    found->second.spawn.pose = request.pose;
    Broadcast(std::move(request), sender);
}

std::optional<ObjectKind> Room::KindOf(ViewId view) const {
    if (view == kRoomView) return ObjectKind::Room;
    const auto found = objects.find(view);
    return found == objects.end() ? std::nullopt : std::optional(found->second.kind);
}

void Room::Broadcast(Message message, Actor except) {
    // Holds one peer for each member, so a room's maxPlayers must not exceed kMaxPlayers. The
    // default `except` of 0 leaves nobody out, because actors count from 1.
    std::array<PeerId, kMaxPlayers> peers;
    size_t count = 0;
    for (const auto& [actor, member] : members) {
        if (actor != except) peers[count++] = member.peer;
    }
    outbox.SendToEach({peers.data(), count}, std::move(message));
}

}  // namespace Server

/*
 * Keeps a map from view ids to the room's live objects and lets messages and frames act on it.
 * Each frame begins by dispatching what has arrived and moving the objects of others, and ends by
 * sampling one's own and flushing the client. Local and remote spawns both go through Make, so the
 * same limits hold for each.
 */
#include "services/rooms/Network.h"

#include "protocol/Link.h"
#include "services/LaunchSettings.h"

namespace Services {

using namespace Protocol;

namespace {

// A game that runs faster than real time, as under the driver, must not flood the relay.
constexpr double kLeastSecondsPerSample = 0.04, kSampleBurstSeconds = 0.5;
// An item that has lain still for a second is only mentioned once a second.
constexpr int kSamplesPerSecond = Time::kFramesPerSecond / StreamPlayback::kFramesPerSample;

}  // namespace

Pose ToWire(Vec3 position, Quat rotation) {
    return {{position.x, position.y, position.z}, {rotation.x, rotation.y, rotation.z, rotation.w}};
}

Network::Network() {
    client.sceneMessage.Add(this, &Network::OnSceneMessage);
    client.playerLeft.Add(this, [this](Actor actor, double) { OnPlayerLeft(actor); });
    // Ids of an earlier room mean nothing in the new one.
    client.joinedRoom.Add(this, [this] { objects.clear(); });
}

void Network::Connect() {
    const auto& findServer = Launch().findRoomServer;
    client.Connect(findServer ? findServer() : std::nullopt);
}

void Network::BeginFrame() {
    try {
        // The load is checked before each message, so one that starts a level load holds back
        // those behind it until the scene is there.
        while ((!levelLoad || levelLoad->IsDone()) && client.Dispatch()) {
        }
    } catch (const std::exception& error) {
        Log::Error("A message of the room failed: {}", error.what());
    }
    for (const auto& [id, object] : objects) {
        if (object.view && !object.view->IsMine()) object.view->Guarded([&] { object.view->ShowNextMoment(); });
    }
}

void Network::EndFrame() {
    if (client.InRoom() && Time::Frame() % StreamPlayback::kFramesPerSample == 0) SendStreams();
    client.Flush();
}

void Network::SendStreams() {
    const double now = SteadySeconds();
    // The mark runs 0.04 s ahead for each round sent, and a round is skipped while it is over 0.5
    // s ahead. If no time passed at all, 13 rounds would go out, the last leaving it at 0.52.
    // Taking the maximum keeps idle time from saving up a larger burst.
    if (streamsRestedAt > now + kSampleBurstSeconds) return;
    streamsRestedAt = std::max(streamsRestedAt, now) + kLeastSecondsPerSample;
    for (auto& entry : objects) {
        NetworkView* const view = entry.second.view;
        if (view && view->IsMine() && view->sendsStream) view->Guarded([&] { SendStream(entry.second); });
    }
}

void Network::SendStream(Entry& object) {
    Stream sample = object.view->Sample();
    // The exchange also stores the new pose for the next comparison. Objects of other kinds never
    // count as at rest.
    const bool isAtRest = object.kind == ObjectKind::Item && std::exchange(object.lastPose, sample.pose) == sample.pose;
    object.samplesAtRest = isAtRest ? object.samplesAtRest + 1 : 0;
    // With 20 samples a second, say, rest counts 1 to 19 are still sent, then only 20, 40, 60 and
    // so on. Any movement sets the count to 0 and sends at once.
    if (object.samplesAtRest < kSamplesPerSecond || object.samplesAtRest % kSamplesPerSecond == 0) {
        client.SendToRoom(std::move(sample));
    }
}

void Network::OnSceneMessage(const Message& message) {
    if (const auto* sample = std::get_if<Stream>(&message)) {
        OnStream(*sample);
    } else if (const auto* call = std::get_if<Call>(&message)) {
        if (NetworkView* view = Find(call->view)) view->Deliver(*call);
    } else if (const auto* spawn = std::get_if<Spawn>(&message)) {
        // One's own object was already made by Instantiate.
        if (spawn->view.owner != client.LocalActor()) Make(*spawn);
    } else if (const auto* despawn = std::get_if<Despawn>(&message)) {
        // The entry leaves the map before the object is destroyed, so a Forget for that view finds
        // nothing and announces nothing.
        if (const auto gone = objects.extract(despawn->view); gone && gone.mapped().view) {
            DestroyNow(&gone.mapped().view->Object());
        }
    } else if (const auto* load = std::get_if<Protocol::LoadLevel>(&message)) {
        // A level outside the known list makes this client leave the room instead of loading it.
        if (std::ranges::count(knownLevels, load->scene) == 0) return client.LeaveRoom(false);
        objects.clear();
        levelLoad = Scenes::LoadAsync(load->scene);
    }
}

void Network::OnStream(const Stream& sample) {
    NetworkView* const view = Find(sample.view);
    if (!view) return;
    // Has to be asked before Add, which gives the playback its first sample.
    const bool isFirst = !view->playback.HasBegun();
    view->playback.Add(sample);
    if (!isFirst) return;
    for (const auto& [id, object] : objects) {
        if (id.owner != sample.view.owner || object.kind != ObjectKind::Kart || !object.view) continue;
        // A stream that starts later is aligned with the owner's kart, if that is already playing.
        if (object.view->playback.HasBegun()) view->playback.FallInWith(object.view->playback);
    }
}

void Network::OnPlayerLeft(Actor actor) {
    // Collected first, so that destroying cannot disturb the walk over the map. The references are
    // tested again below, as one object may take another with it.
    std::vector<Ref<NetworkView>> gone;
    for (const auto& [id, object] : objects) {
        if (id.owner == actor) gone.push_back(object.view);
    }
    // The newest first: items before their kart.
    std::ranges::reverse(gone);
    for (const Ref<NetworkView>& view : gone) {
        if (view) DestroyNow(&view->Object());
    }
}

NetworkView* Network::Instantiate(std::string_view path, Vec3 position, Quat rotation, Values data) {
    const auto kind = KindOfTemplate(path);
    if (!kind) throw std::invalid_argument(fmt::format("{} cannot be made over the network", path));
    if (!client.InRoom() || !HasShareLeft(client.LocalActor(), *kind)) return nullptr;

    // The serial has 16 bits and wraps from 65535 to 0. The loop passes over 0 and over ids still
    // in use.
    ViewId id{client.LocalActor()};
    while (id.serial == 0 || objects.contains(id)) id.serial = ++lastSerial;
    const Spawn spawn{id, std::string(path), ToWire(position, rotation), std::move(data)};
    // Sent before the object is made, so that whatever it sends while starting follows its spawn.
    client.SendToRoom(spawn);
    return Make(spawn);
}

bool Network::HasShareLeft(Actor owner, ObjectKind kind) const {
    const auto isAlike = [&](const auto& entry) { return entry.first.owner == owner && entry.second.kind == kind; };
    return std::ranges::count_if(objects, isAlike) < MostPerPlayer(kind);
}

NetworkView* Network::Make(const Spawn& spawn) {
    const ObjectKind kind = *KindOfTemplate(spawn.path);
    // An unknown owner, an id already in use or a spent share yields null. Checking the share here
    // bounds remote players too.
    if (!client.FindPlayer(spawn.view.owner) || objects.contains(spawn.view) || !HasShareLeft(spawn.view.owner, kind)) {
        return nullptr;
    }
    const SceneObject* const original = Resources::FindTemplate(spawn.path);
    if (!original || !original->GetComponent<NetworkView>()) {
        Log::Warning("{} is no networked template", spawn.path);
        return nullptr;
    }

    const auto [x, y, z] = spawn.pose.position;
    auto& view =
        Engine::Instantiate(*original->GetComponent<NetworkView>(), {x, y, z}, RotationOf(spawn.pose.rotation));
    // Entered before Adopt, so that Find already knows the id during it.
    objects.emplace(spawn.view, Entry{&view, kind});
    view.Adopt(spawn, spawn.view.owner == client.LocalActor());
    return &view;
}

NetworkView* Network::Find(ViewId id) const {
    if (id == kRoomView) return roomView;
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second.view.Get();
}

void Network::Forget(const NetworkView& view) {
    // Does nothing for a view that the map no longer holds, or for the room's own view, which is
    // never in it. Only the owner announces the removal.
    if (Find(view.Id()) != &view || objects.erase(view.Id()) == 0) return;
    if (view.IsMine()) client.SendToRoom(Despawn{view.Id()});
}

}  // namespace Services

/*
 * Gives an object its network identity, passes remote calls to the listeners beside it, and turns
 * its pose and stream sources into samples and back. Adopt sets identity and ownership and lists
 * the sources; Sample and ShowNextMoment then walk that list in the same order, one to write and
 * the other to read.
 */
#include "services/rooms/NetworkView.h"

#include "engine/physics/Rigidbody.h"
#include "services/rooms/Network.h"

namespace Services {

const Registered<NetworkView> registered;

void NetworkView::Describe(Schema<NetworkView>& schema) {
    schema.Field("belongsToRoom", &NetworkView::belongsToRoom).Field("sendsStream", &NetworkView::sendsStream);
}

void NetworkView::OnCreate() {
    if (!belongsToRoom) return;
    id = Protocol::kRoomView;
    isMine = false;
    Shared<Network>().roomView = this;
}

void NetworkView::OnDestroy() {
    if (Network* network = FindShared<Network>(); network && IsNetworked()) network->Forget(*this);
}

void NetworkView::Adopt(const Protocol::Spawn& spawn, bool isOwn) {
    id = spawn.view;
    isMine = isOwn;
    // On a copy the pose comes from the playback, so physics must not move the body as well.
    if (Rigidbody* body = GetComponent<Rigidbody>(); body && !isMine) body->isKinematic = true;
    // The sources are listed before the listeners run, so a listener that adds one has to call
    // FindStreamSources again.
    FindStreamSources();
    for (NetworkListener* listener : Object().GetComponents<NetworkListener>()) {
        Guarded([&] { listener->OnNetworkInstantiate(spawn.data); });
    }
}

void NetworkView::FindStreamSources() {
    sources.clear();
    for (StreamSource* source : Object().GetComponentsInChildren<StreamSource>(Inactive::Include)) {
        // The raw pointer cannot tell when its component is gone, so the Ref beside it is tested
        // before each use.
        sources.emplace_back(dynamic_cast<Component*>(source), source);
    }
}

void NetworkView::CallRemote(Protocol::RemoteCall call, Protocol::Values arguments) {
    const Protocol::Call message{id, call, std::move(arguments), Rooms().LocalActor()};
    Rooms().SendToRoom(message);
    if (Protocol::RuleOf(call).to != Protocol::CallRule::To::Master) Deliver(message);
}

void NetworkView::Deliver(const Protocol::Call& call) {
    for (NetworkListener* listener : Object().GetComponents<NetworkListener>()) {
        Guarded([&] { listener->OnRemoteCall(call); });
    }
}

Protocol::Stream NetworkView::Sample() {
    Protocol::Stream sample{id, static_cast<uint32_t>(Time::Frame()), ToWire(Pose().Position(), Pose().Rotation())};
    StreamWriter writer(sample.values);
    for (const auto& [component, source] : sources) {
        if (component) source->WriteState(writer);
    }
    return sample;
}

void NetworkView::ShowNextMoment() {
    auto moment = playback.Advance();
    if (!moment) return;
    Pose().SetPositionAndRotation(moment->position, moment->rotation);
    // A sample that ends early leaves the remaining sources as they are, instead of feeding them
    // zeros.
    for (const auto& [component, source] : sources) {
        if (component && !moment->state.IsAtEnd()) source->ReadState(moment->state);
    }
}

}  // namespace Services

// Marks an object that every player of a room has a copy of. The owner's copy runs its behaviour, and the others show
// its pose and the state of its stream sources. When the owner destroys it, or leaves, it goes everywhere.
// An object that was not made by Network::Instantiate is not networked, and counts as one's own.
#pragma once

#include "engine/scene/Component.h"
#include "services/rooms/StreamPlayback.h"

namespace Services {

// For the components beside a view.
class NetworkListener {
public:
    // After the creation hooks, on every client.
    virtual void OnNetworkInstantiate(std::span<const Protocol::Value> /*data*/) {}
    // The sender has the right to it, and the arguments are as many as it takes; their types and values are unchecked.
    virtual void OnRemoteCall(const Protocol::Call& /*call*/) {}

protected:
    ~NetworkListener() = default;
};

class NetworkView final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<NetworkView>& schema);

    bool IsNetworked() const { return id.serial != 0; }
    bool IsMine() const { return isMine; }
    Protocol::ViewId Id() const { return id; }

    // To whom it goes is the call's own rule. One that goes to all runs here at once.
    void CallRemote(Protocol::RemoteCall call, Protocol::Values arguments = {});
    // After stream sources have been added below it.
    void FindStreamSources();

private:
    friend class Network;

    void OnCreate() override;
    void OnDestroy() override;

    void Adopt(const Protocol::Spawn& spawn, bool isOwn);
    void Deliver(const Protocol::Call& call);
    Protocol::Stream Sample();
    void ShowNextMoment();

    // The room's own view, which stands in a scene and takes calls only.
    bool belongsToRoom = false;
    bool sendsStream = true;

    Protocol::ViewId id;
    bool isMine = true;
    std::vector<std::pair<Ref<Component>, StreamSource*>> sources;
    StreamPlayback playback;
};

}  // namespace Services

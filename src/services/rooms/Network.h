// Joins the room client to the running game: it hands on what has arrived at the start of each frame, loads the level
// that the master chooses, and makes, streams and removes the room's objects.
#pragma once

#include <map>

#include "engine/scene/Scenes.h"
#include "services/rooms/NetworkView.h"
#include "services/rooms/RoomClient.h"

namespace Services {

class Network final : public FrameSystem {
public:
    Network();

    RoomClient& Client() { return client; }
    // To the server of this run's launch settings.
    void Connect();

    // The only scenes that a master can make this client load.
    void FollowLevelLoads(std::vector<std::string> scenes) { knownLevels = std::move(scenes); }
    // For the master. Everyone loads it, and hears nothing more of the room until they have.
    void LoadLevel(std::string scene) { client.SendToRoom(Protocol::LoadLevel{std::move(scene)}); }

    // Makes the template on every client, owned by this one. Nothing outside a room, or beyond a player's share.
    NetworkView* Instantiate(std::string_view path, Vec3 position, Quat rotation, Protocol::Values data = {});
    NetworkView* Find(Protocol::ViewId id) const;

private:
    friend class NetworkView;

    struct Entry {
        Ref<NetworkView> view;
        Protocol::ObjectKind kind;
        // For one's own: how many samples in a row have found it at the same pose.
        Protocol::Pose lastPose;
        int samplesAtRest = 0;
    };

    void BeginFrame() override;
    void EndFrame() override;

    void OnSceneMessage(const Protocol::Message& message);
    void OnStream(const Protocol::Stream& sample);
    void OnPlayerLeft(Protocol::Actor actor);
    NetworkView* Make(const Protocol::Spawn& spawn);
    bool HasShareLeft(Protocol::Actor owner, Protocol::ObjectKind kind) const;
    void Forget(const NetworkView& view);
    void SendStreams();
    void SendStream(Entry& object);

    RoomClient client;
    std::vector<std::string> knownLevels;
    std::optional<SceneOperation> levelLoad;
    std::map<Protocol::ViewId, Entry> objects;
    Ref<NetworkView> roomView;
    uint16_t lastSerial = 0;
    // On the steady clock.
    double streamsRestedAt = 0;
};

inline RoomClient& Rooms() {
    return Shared<Network>().Client();
}

Protocol::Pose ToWire(Vec3 position, Quat rotation);

}  // namespace Services

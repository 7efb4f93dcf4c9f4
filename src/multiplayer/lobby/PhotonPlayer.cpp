// A player's presence in a match. On their own client it puts their kart on their place of the spawn ring.
#include "multiplayer/match/MultiplayerSpawnRing.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

class PhotonPlayer final : public Component {
    void OnCreate() override { photonView = &RequireComponent<Services::NetworkView>(); }

    void OnStart() override {
        const Services::RoomClient& rooms = Services::Rooms();
        if (!photonView->IsMine() || !rooms.InRoom()) return;
        const auto players = rooms.Players();
        const auto slot = std::ranges::find(players, rooms.LocalActor(), &Protocol::Player::actor) - players.begin();
        const SpawnPose pose = Ref(FindComponent<MultiplayerSpawnRing>())
                                   ->GetSpawnPose(static_cast<int>(slot), static_cast<int>(players.size()));
        Shared<Services::Network>().Instantiate(Protocol::kKartTemplate, pose.position, pose.rotation,
                                                {int32_t{rooms.LocalActor()}});
    }

    Ref<Services::NetworkView> photonView;
};

const Registered<PhotonPlayer> registered;

}  // namespace ZurazUdez::MultiPlayer

// Items in the arena: each is a networked object of the player who used it. Whether one hits a kart is decided on that
// kart's own client, like all else that touches it.
#include <deque>

#include "race/items/ItemNetwork.h"
#include "race/items/PowerupBase.h"
#include "race/kart/BaseKart.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Network;
using Services::NetworkView;

// One in each arena.
class ArenaItems final : public ItemNetwork {
    PowerupBase& Spawn(const PowerupBase& prefab, BaseKart& owner) override {
        MakeRoom();
        NetworkView* const view = Shared<Network>().Instantiate(
            std::string(Protocol::kItemFolder) + prefab.Object().Name(), owner.Pose().Position(),
            owner.Pose().Rotation(), {owner.RequireComponent<NetworkView>().Id().Number()});
        // In the moments after the room has been left.
        if (!view) return Instantiate(prefab);
        ownItems.emplace_back(&view->Object());
        return view->RequireComponent<PowerupBase>();
    }

    // What nobody has run into would lie there for the whole match.
    void MakeRoom() {
        std::erase(ownItems, nullptr);
        if (std::ssize(ownItems) >= Protocol::MostPerPlayer(Protocol::ObjectKind::Item)) DestroyNow(ownItems.front());
    }

    bool IsMine(const PowerupBase& item) const override { return item.RequireComponent<NetworkView>().IsMine(); }

    void SendDestroySelfRPC(PowerupBase& item) override {
        auto& view = item.RequireComponent<NetworkView>();
        view.IsNetworked() ? view.CallRemote(Protocol::RemoteCall::DestroySelfRPC) : item.DestroySelfRPC();
    }

    void DestroyEverywhere(PowerupBase& item) override { Destroy(&item.Object()); }

    // The oldest first.
    std::deque<Ref<SceneObject>> ownItems;
};

// One beside every item, to which it passes on what its view hears.
class NetworkItem final : public Component, public Services::NetworkListener {
    void OnNetworkInstantiate(std::span<const Protocol::Value> data) override {
        auto& item = RequireComponent<PowerupBase>();
        const auto kartId = Protocol::ViewId::FromNumber(Protocol::ValueAt<int32_t>(data, 0).value_or(0));
        const NetworkView* const view = Shared<Network>().Find(kartId);
        BaseKart* const kart = view ? view->GetComponent<BaseKart>() : nullptr;
        if (!kart || item.gameplayType == EGameplayType::Race) return DestroyNow(&Object());
        item.SetOwner(kart);
    }

    void OnRemoteCall(const Protocol::Call& call) override {
        if (call.call == Protocol::RemoteCall::DestroySelfRPC) RequireComponent<PowerupBase>().DestroySelfRPC();
    }
};

const Registered<ArenaItems, NetworkItem> registered;

}  // namespace ZurazUdez::MultiPlayer

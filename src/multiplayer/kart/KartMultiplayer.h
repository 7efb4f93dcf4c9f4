// The arena's kart. Its owner's client drives it, and the others show it. It turns into a bomb when its health first
// runs out, and explodes the second time.
#pragma once

#include "race/kart/BaseKart.h"
#include "services/rooms/NetworkView.h"

namespace Engine {
struct AudioClip;
class Image;
class Text;
}  // namespace Engine

namespace ZurazUdez::MultiPlayer {

class HealthMultiplayer;
struct KartSetup;

class KartMultiplayer final : public BaseKart, public Services::NetworkListener, public Services::StreamSource {
public:
    // Health a second.
    static constexpr float OFF_ARENA_DAMAGE_SPEED = 2;

    static void Describe(Schema<KartMultiplayer>& schema);

    bool IsLocal() const override { return photonView->IsMine(); }
    Protocol::Actor Player() const { return player; }
    bool IsBomb() const { return isBomb; }
    bool HasExploded() const { return hasExploded; }
    bool IsOffArena() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void OnNetworkInstantiate(std::span<const Protocol::Value> data) override;
    void OnRemoteCall(const Protocol::Call& call) override;
    void WriteState(Services::StreamWriter& stream) override;
    void ReadState(Services::StreamReader& stream) override;

    void Setup(const KartSetup& setup);
    // Once it has both started and got its models, which for another player's kart may come in either order.
    void AnnounceIfComplete();
    void OnHealthUpdate(float normalizedHealth);
    void OnDeath();
    void TurnToBomb();
    void Explode();

    // Above the kart, for the other players.
    Ref<SceneObject> nameTag;
    Ref<Text> nameLabel;
    Ref<Image> healthBarImage;
    Ref<SceneObject> bombPrefab;
    Ref<PoolManaged> explosionPrefab;
    std::shared_ptr<AudioClip> bombSound, explosionSound;

    Ref<Services::NetworkView> photonView;
    Ref<HealthMultiplayer> health;
    Ref<SceneObject> kartGO, characterGO;
    Protocol::Actor player = 0;
    bool hasStarted = false, isBomb = false, hasExploded = false;
};

}  // namespace ZurazUdez::MultiPlayer

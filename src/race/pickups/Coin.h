// A coin on the road. The player's flies into the HUD's counter and a rival's hops up and vanishes; both come back
// after a while. A special coin is for the player alone, and stays gone.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Engine {
struct AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace ZurazUdez {

class BaseKart;

class Coin : public OptimizedGameObject {
public:
    static constexpr std::string_view kDropState = "Drop", kGrabState = "Grab", kToUIState = "ToUI";

    static void Describe(Schema<Coin>& schema);

    void GetPickedUpBy(BaseKart& kart);
    // For one that a kart has just spawned: it scatters onto the road.
    void Drop();

    int value = 1;
    bool specialCoin = false;
    // Degrees a second.
    float rotationSpeed = 50;
    // Its states make it spin faster.
    float spinFactor = 1;
    Ref<SceneObject> model;
    Ref<ParticleSystem> trailsParticleSystem;
    std::shared_ptr<AudioClip> coinGrabSFX;
    bool dropped = false;
    Ref<BaseKart> collector;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSpawn();
    void OnDespawn();

    struct {
        Vec3 position;
        Quat rotation;
    } spawnPose;
};

}  // namespace ZurazUdez

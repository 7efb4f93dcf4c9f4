// The time bonus of a time attack. It is taken in place, and is back shortly after its effect has played.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Engine {
struct AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace ZurazUdez {

class Clock : public OptimizedGameObject {
public:
    static void Describe(Schema<Clock>& schema);

    // By the player. Until it is back, further touches do nothing.
    void GetPickedUp();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSpawn();
    Routine Vanish();

    // Degrees a second.
    float rotationSpeed = 50;
    Ref<SceneObject> model;
    Ref<ParticleSystem> clockGrabParticles;
    std::shared_ptr<AudioClip> clockGrabSFX;
    bool isTaken = false;
};

}  // namespace ZurazUdez

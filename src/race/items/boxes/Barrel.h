// An item box on the road. The kart that breaks it gets an item, unless it holds one, and a second later it is back.
// A red one gives the player their driver's own item, but only shows red and does so while they are third or worse.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Engine {
struct AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace ZurazUdez {

class BaseKart;

class Barrel final : public OptimizedGameObject {
public:
    static void Describe(Schema<Barrel>& schema);

    void GetBrokenBy(BaseKart& kart);

    bool isRedBarrel = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSpawn();
    void OnDespawn();
    bool IsRedNow() const;
    void ShowColor();
    void SetWhole(bool isWhole);

    // Degrees a second.
    float rotationSpeed = 50;
    Ref<SceneObject> modelsContainer, regularBarrel, redBarrel;
    Ref<ParticleSystem> breakupParticleSystem;
    std::vector<std::shared_ptr<AudioClip>> breakupSFX;
    // Who broke it, until it is back.
    Ref<BaseKart> collector;
};

}  // namespace ZurazUdez

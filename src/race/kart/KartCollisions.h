// What a kart does about each thing that it touches, by that thing's tag: pickups, ramps, the road, other karts, walls,
// items, obstacles, water and the volumes that catch a fall. The boost and the slow-down add their own tags.
#pragma once

#include "engine/physics/Collision.h"
#include "framework/gameplay/TriggerAndCollisionActions.h"
#include "race/kart/BaseKart.h"

namespace Engine {
struct AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace ZurazUdez {

enum class EJumpType { None, Short, Long };

class KartCollisions final : public TriggerAndCollisionActions {
public:
    static void Describe(Schema<KartCollisions>& schema);

    // 1 when `targetDir` points to the right of `fwd`, -1 to its left, else 0.
    static int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

    Ref<BaseKart> CachedKart() { return Own(kart); }

    std::shared_ptr<AudioClip> powerupSFX;
    // On every touch-down.
    Signal<> onLanded;
    // While it is set, walls neither stop a boost nor cut the throttle.
    bool ignoreWallCollisionDownsides = false;

private:
    void OnCreate() override;
    // Only the machine that drives a kart reacts to its contacts.
    bool HandlesContacts() override { return CachedKart()->IsLocal(); }

    void OnItemEnter(Collider& item);
    void OnRampEnter(Collider& ramp);
    Routine LongJumpCoroutine();
    void OnTrackEnter();
    void OnKartEnter(const Collision& collision);
    void OnWallEnter(const Collision& collision);
    void OnWallStay(const Collision& collision);
    void OnWallExit();
    void OnPowerupEnter(Collider& powerup);
    void SetInWater(bool isInWater);
    void TakeBumpDamage();
    void PlaySparksAt(const ContactPoint& contact);
    // Once a lap for each gate: turning back through one counts nothing.
    void PassFlagGate(const SceneObject& gate);

    Ref<ParticleSystem> collisionSparks;
    std::shared_ptr<AudioClip> wallSFX, waterLoop, kartsSFX, rampSFX, rampLandSFX;

    Ref<BaseKart> kart;
    EJumpType rampJump = EJumpType::None;
    Vec3 collisionEnterPos;
    // The last lap on which each gate was counted. The gates outlive the kart, whose race they belong to.
    std::unordered_map<const SceneObject*, int> flagGateLaps;
};

}  // namespace ZurazUdez

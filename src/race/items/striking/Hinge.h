// A fist on an arm that shoots out ahead of its kart and comes back, once or several times.
#pragma once

#include "race/items/PowerupBase.h"

namespace Engine {
class SphereCollider;
}

namespace ZurazUdez {

class Hinge : public PowerupBase {
public:
    static void Describe(Schema<Hinge>& schema);

    void Use() override;

protected:
    void DoOnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseOwner(); }
    void DoLateUpdate() override { RideOnOwner(); }

    void Shoot(float delay, bool isLast);
    // 0..1.
    void SetReach(float value);
    void ExtraSFX() { PlayOnOwner(sfxOnUse); }

    // Seconds to shoot out, and to pull back.
    float stretchDuration = 0.5f;
    float stretchDistance = 1;
    // Seconds from the start of a shot to the start of its pull-back.
    float stretchHold = 0.5f;
    int hits = 1;
    float delayBetweenHits = 1;
    // The arm, 1 long in z; the fist, which is not stretched with it; and the arm's end.
    Ref<Transform> hinge, objectMesh, objectTransform;
    Vec3 colliderOffser;

    Ref<SphereCollider> sphereCollider;
};

}  // namespace ZurazUdez

// An item that flies in an arc to a point on the road ahead of its kart, and lies there until a kart runs into it.
#pragma once

#include "framework/pooling/PoolManaged.h"
#include "framework/tweening/Easing.h"
#include "race/items/PowerupBase.h"

namespace ZurazUdez {

class Throwable : public PowerupBase {
public:
    static void Describe(Schema<Throwable>& schema);

    // On the template: puts the point where that kart's throw would land, and stretches the arrow to it.
    void UpdateDropPoint(const BaseKart& thrower, Transform& arrow, Transform& dropPoint);

    void Use() override;
    void HitKart(BaseKart& kart) override;

protected:
    // The flight's step, 0..1, and its end.
    virtual void TweenUpdate(float value);
    virtual void EndTween() { ReleaseOwner(); }

    Ref<Transform> modelTransform;
    // The arc's height over the flight.
    Curve bounceCurve = Curves::bouncyCurve;

private:
    Routine RestoreOwnerCollisions();

    // Degrees, relative to the drop point.
    Vec3 startRotation, minEndRotation, maxEndRotation;
    float throwDuration = 1;
    // At a standstill.
    float throwDistance = 20;
    float throwHeight = 5;
    // How high above the road it lies.
    float floorOffset = 0;
    Ref<PoolManaged> hitPrefab;

    Vec3 endRotation, startThrowPosition, endThowPosition;
    Quat dropRotation;
};

}  // namespace ZurazUdez

/*
 * Shows the model, turns it by a random angle and tweens the pickup's own scale from 0 to 1.
 */
#include "race/pickups/PopIn.h"

#include "engine/math/Random.h"
#include "framework/tweening/Tweens.h"

namespace ZurazUdez {

namespace {

constexpr float kPopInSeconds = 2;

struct PickupAngles {
    RandomGenerator random;
};

}  // namespace

void PopIn(Component& pickup, SceneObject& model) {
    model.SetActive(true);
    model.Pose().Rotate(kUp * Shared<PickupAngles>().random.Float(0, 360));
    // The elastic ease overshoots 1 before it settles, so the pickup is briefly larger than full
    // size.
    Tweens::TweenFloat(pickup, 0, 1, {.duration = kPopInSeconds, .easeType = EEaseType::EaseOutElastic},
                       [&pose = pickup.Pose()](float scale) { pose.SetLocalScale(scale); });
}

}  // namespace ZurazUdez

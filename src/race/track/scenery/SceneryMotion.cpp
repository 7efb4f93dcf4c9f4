/*
 * Works out a prop's whole pose anew in each update, from the clock and the rest pose taken in
 * OnStart, so that errors do not add up.
 */
#include "race/track/scenery/SceneryMotion.h"

namespace ZurazUdez {

void Motion::Describe(Schema<Motion>& schema) {
    schema.Field("spin", &Motion::spin)
        .Field("rock", &Motion::rock)
        .Field("slide", &Motion::slide)
        .Field("seconds", &Motion::seconds)
        .Field("orbit", &Motion::orbit)
        .Field("speed", &Motion::speed);
}

void SceneryMotion::Describe(Schema<SceneryMotion>& schema) {
    schema.Required("motion", &SceneryMotion::motion);
}
const Registered<SceneryMotion> registered;

void SceneryMotion::OnStart() {
    restPosition = Pose().LocalPosition();
    restRotation = Pose().LocalRotation();
}

void SceneryMotion::OnUpdate() {
    // Its place sets it out of step with its neighbours.
    const float time = Time::Now() + restPosition.x + restPosition.z;
    const float wave = 2 * kPi * time / motion.seconds;
    // Speed over radius gives radians a second: 10 on a radius of 20 is 0.5, about 29 degrees.
    const Quat orbit = AngleAxis(motion.orbit > 0 ? ToDegrees(time * motion.speed / motion.orbit) : 0, kUp);
    // The rest position is the circle's centre; at angle 0 the prop is to its left.
    const Vec3 offset = orbit * (motion.slide * std::sin(wave) - kRight * motion.orbit);
    // Cosine against the slide's sine: the rock is widest as the prop passes the middle of its
    // slide.
    const Quat turn = orbit * Euler(motion.rock * std::cos(wave) + motion.spin * time);
    Pose().SetLocal(restPosition + restRotation * offset, restRotation * turn, Pose().LocalScale());
}

}  // namespace ZurazUdez

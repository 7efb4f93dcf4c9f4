/*
 * Drives a camera's projection, shake and fade from a few shared fields. Each late update rebuilds
 * the projection, then turns the camera by the shake, then raises afterLateUpdateDelegate, so its
 * listeners find both applied. Fades are tweens that write fade, and OnPostRender turns that
 * number into a quad over the finished picture. Shakes are routines that write shakeIntensity,
 * which UpdateShake reads; two that overlap write the same field.
 */
#include "framework/gameplay/BaseCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline Gameplay {
namespace {

constexpr float kFirstFadeSeconds = 0.25f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kShakeFollowRate = 100;

const Registered<BaseCamera> registered;

}  // namespace

void BaseCamera::Describe(Schema<BaseCamera>& schema) {
    schema.Field("fadeColor", &BaseCamera::fadeColor).Field("fadeMaterial", &BaseCamera::fadeMaterial);
    schema.Field("fade", &BaseCamera::fade).Field("fadeDuration", &BaseCamera::fadeDuration);
    schema.Field("viewOffset", &BaseCamera::viewOffset).Field("shakeIntensity", &BaseCamera::shakeIntensity);
}

Mat4 BaseCamera::PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
    return glm::frustumRH_NO(left, right, bottom, top, near, far);
}

bool BaseCamera::IsOffScreen(Vec3 position, float margin) {
    const Vec3 point = CachedCamera()->WorldToViewportPoint(position);
    // With a margin of 0.1, a point is on screen while both coordinates lie strictly between -0.1
    // and 1.1. Depth plays no part.
    return !(std::min(point.x, point.y) > -margin && std::max(point.x, point.y) < 1 + margin);
}

void BaseCamera::OnStart() {
    StartRoutine(ClearAfterFirstFrame());
}

void BaseCamera::OnLateUpdate() {
    UpdateProjection();
    UpdateShake();
    afterLateUpdateDelegate();
}

void BaseCamera::OnPostRender() {
    if (!fadeMaterial || fade <= 0 || !IsEnabled()) return;
    const float strength = SmoothStep(fade);
    fadeMaterial->SetColor(fadeColor.Shaded(strength).WithAlpha(strength));
    CachedCamera()->DrawScreenQuad(*fadeMaterial);
}

void BaseCamera::Fade(float from, float to, float duration, float delay) {
    Tweens::TweenFloat(*this, from, to, {.duration = duration, .delay = delay},
                       [this](float value) { SetFade(value); });
}

Routine BaseCamera::ClearAfterFirstFrame() {
    // The first frame is still drawn with the starting value of fade; the tween to 0 begins after
    // it.
    co_await EndOfFrame();
    FadeIn(kFirstFadeSeconds);
}

Routine BaseCamera::ShakeThenSettle(float duration, float intensity) {
    shakeIntensity = intensity;
    co_await RealSeconds(duration);
    // Real time moves t from 0 to 1 in kSettleSeconds. A frame of 0.05 s adds 0.1, so an intensity
    // of 2 goes 2, 1.8, 1.6 and so on.
    for (float t = 0; t <= 1; t += Time::RealDelta() / kSettleSeconds) {
        shakeIntensity = intensity * (1 - t);
        co_await NextFrame();
    }
    // The last step inside the loop can stop short of t = 1 and leave a small remainder, which
    // would go on shaking the camera.
    shakeIntensity = 0;
}

void BaseCamera::UpdateProjection() {
    Camera& camera = *CachedCamera();
    // Half the size of the view on the near plane. An aspect of 2, a near plane at 1 and a field
    // of view of 90 degrees give (2, 1).
    const Vec2 half = Vec2(camera.Aspect(), 1) * camera.nearPlane * std::tan(ToRadians(camera.fieldOfView / 2));
    // The offset counts in whole widths and heights, hence the doubled half. With half (2, 1) and
    // an offset of (0.5, 0), low is (0, -1) and high is (4, 1): the window moves by half its width
    // and keeps its size.
    const Vec2 low = viewOffset * 2.f * half - half, high = low + 2.f * half;
    camera.projection = PerspectiveOffCenter(low.x, high.x, low.y, high.y, camera.nearPlane, camera.farPlane);
}

void BaseCamera::UpdateShake() {
    shakeTime += Time::RealDelta();
    // A new random target is picked each time more than MAX_SHAKE_TIME of real time has gathered;
    // between picks the rotation chases the last one. This runs even with no shake on, and only
    // the last step depends on shakeIntensity.
    if (shakeTime > MAX_SHAKE_TIME) {
        newShakeRotation = GetShakeRotation();
        shakeTime = 0;
    }
    shakeRotation = Slerp(shakeRotation, newShakeRotation, kShakeFollowRate * Time::RealDelta());
    if (shakeIntensity > 0) Pose().SetRotation(Pose().Rotation() * Slerp(Quat(), shakeRotation, shakeIntensity));
}

}  // namespace Framework::inline Gameplay

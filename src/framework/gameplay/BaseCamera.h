// A camera's behaviour: a view whose centre can be shifted, a shake, and a fade to a colour. It is born covered and
// clears itself. The shake lies on top of the camera's rotation, so its owner must set that anew in each frame.
#pragma once

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline Gameplay {

class BaseCamera : public OptimizedGameObject {
public:
    static constexpr float MAX_SHAKE_TIME = 0.05f;

    static void Describe(Schema<BaseCamera>& schema);
    static Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);

    // In scaled seconds.
    void FadeOut(float duration, float delay = 0) { Fade(0, 1, duration, delay); }
    void FadeIn(float duration, float delay = 0) { Fade(1, 0, duration, delay); }
    void SetFade(float value) { fade = value; }
    // Holds for `duration` real seconds, then dies away.
    void Shake(float duration, float intensity) { StartRoutine(ShakeThenSettle(duration, intensity)); }
    // `margin` is a share of the viewport.
    bool IsOffScreen(Vec3 position, float margin = 0);
    Quat GetShakeRotation() { return Euler(random.OnUnitSphere()); }

    void OnStart() override;
    void OnLateUpdate() override;
    void OnPostRender() override;

    Color fadeColor = Color::Clear();
    std::shared_ptr<Material> fadeMaterial;
    float fade = 1;
    // In widths and heights of the view.
    Vec2 viewOffset;
    float shakeIntensity = 0;
    Signal<> afterLateUpdateDelegate;
    // How long callers should wait for a fade.
    float fadeDuration = 0;

private:
    void Fade(float from, float to, float duration, float delay);
    Routine ClearAfterFirstFrame();
    Routine ShakeThenSettle(float duration, float intensity);
    void UpdateProjection();
    void UpdateShake();

    float shakeTime = 0;
    Quat shakeRotation, newShakeRotation;
    RandomGenerator random;
};

}  // namespace Framework::inline Gameplay

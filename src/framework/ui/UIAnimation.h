// Tweens one element between an "out" pose and the "in" pose that it was authored in: alone, or staggered with others
// by a UIAnimator above it.
#pragma once

#include "framework/general/OptimizedGameObject.h"
#include "framework/tweening/Easing.h"

namespace Framework::inline UI {

class UIAnimation : public OptimizedGameObject {
public:
    static void Describe(Schema<UIAnimation>& schema);

    // Takes the present pose as the in pose, and goes to the pose that it starts in.
    void Initialize();
    // 0 is out and 1 is in. The pose may overshoot; colour and alpha do not.
    void UpdateDelegate(float value);
    // Forward it raises InAction at once and OutAction at the end; in reverse, InAction at the end.
    void Animate(bool reverse);
    // Leaves colour and alpha alone.
    void ForceReset(bool inPos);
    // One run, after `extraDelay` on top of its own. It raises the listeners that `end` has now.
    RoutineHandle Play(bool reverse, float extraDelay, Signal<> end);

    Vec2 outOffset;
    Vec3 outRotation, outScale{1};
    Color outColor;
    float outCanvasGroupAlpha = 1;
    float delay = 0;
    // For both directions.
    float inDuration = 0.5f;
    EEaseType inEaseType = EEaseType::Linear;
    bool startsOut = true;
    bool unscaledTime = false;
    bool ignoreUIAnimator = false;
    bool animateColor = true, animateAlpha = true;
    Signal<> InAction, OutAction;

private:
    void CaptureInPose();
    void ApplyPose(float value);

    Vec2 inPosition;
    Vec3 inRotation, inScale;
    Color inColor;
    float inCanvasGroupAlpha = 1;
    // Nothing until the in pose is captured.
    std::optional<float> posedAt;
};

}  // namespace Framework::inline UI

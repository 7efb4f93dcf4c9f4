// A panel that tweens itself between a hidden and a shown pose, in real time, and can freeze the game while it is up.
// Author it active and let `startsHidden` hide it.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline UI {

class PanelBase : public OptimizedGameObject {
public:
    static void Describe(Schema<PanelBase>& schema);

    // The delays are in real seconds.
    void Show(float delay = 0);
    void Hide(float delay = 0);
    // From when a show is asked until a hide begins.
    bool IsVisible() const { return visible; }

    // 0 is hidden and 1 is shown.
    virtual void TweenUpdate(float value);
    // Where a subclass refreshes its contents.
    virtual void UpdateInfo() {}

    bool startsHidden = false;
    bool freezeTime = false;
    Vec3 outPosition, outRotation, outScale{1};
    float outFade = 1;
    Vec3 inPosition, inRotation, inScale{1};
    float inFade = 1;
    float duration = 0.25f;
    Signal<> OnBeginShow, OnEndShow, OnBeginHide, OnEndHide;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void EndShowTweenDelegate();
    virtual void EndHideTweenDelegate();

private:
    Routine ShowAfter(float delay);
    Routine HideAfter(float delay);
    void RunTween(float from, float to, void (PanelBase::*end)());
    void Freeze();
    void Thaw();

    bool visible = false;
    bool hasSavedTimeScale = false;
    RoutineHandle tween;
};

}  // namespace Framework::inline UI

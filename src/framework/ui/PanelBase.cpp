/*
 * Tweens a panel's pose and alpha between an out set and an in set, and holds time at zero while a
 * freezing panel is up. Show and Hide start routines that wait, raise the begin signal and hand
 * over to RunTween, whose end callback raises the end signal. After a hide that callback also
 * thaws time and switches the object off. The saved time scales lie on one shared stack.
 */
#include "framework/ui/PanelBase.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline UI {
namespace {

const Registered<PanelBase> registered;

// Freezing panels nest.
struct FrozenPanels {
    std::vector<float> timeScaleStack;
};

}  // namespace

void PanelBase::Describe(Schema<PanelBase>& schema) {
    schema.Field("startsHidden", &PanelBase::startsHidden)
        .Field("freezeTime", &PanelBase::freezeTime)
        .Field("outPosition", &PanelBase::outPosition)
        .Field("outRotation", &PanelBase::outRotation)
        .Field("outScale", &PanelBase::outScale)
        .Field("outFade", &PanelBase::outFade)
        .Field("inPosition", &PanelBase::inPosition)
        .Field("inRotation", &PanelBase::inRotation)
        .Field("inScale", &PanelBase::inScale)
        .Field("inFade", &PanelBase::inFade)
        .Field("duration", &PanelBase::duration)
        .Watch("visible", &PanelBase::visible)
        .Method("Show", &PanelBase::Show)
        .Method("Hide", &PanelBase::Hide);
}

void PanelBase::OnCreate() {
    RectTransform::Of(Object());
    if (!GetComponent<CanvasGroup>()) Object().AddComponent<CanvasGroup>();
    visible = !startsHidden;
    // A delayed show switches the object on before its tween begins, so it must already stand in
    // the out pose.
    if (!visible) TweenUpdate(0);
    Object().SetActive(visible);
    if (visible) UpdateInfo();
}

// A scene that ends under a freezing panel must not leave the next one frozen.
void PanelBase::OnDestroy() {
    const float scale = Time::Scale();
    // Thaw takes this panel's entry off the stack and restores its scale. That result stands if
    // time was at 0; any other scale was in force before the call, and the next line puts it back.
    Thaw();
    if (scale != 0) Time::SetScale(scale);
}

void PanelBase::Show(float delay) {
    visible = true;
    Object().SetActive(true);
    UpdateInfo();
    StartRoutine(ShowAfter(delay));
}

void PanelBase::Hide(float delay) {
    if (visible) StartRoutine(HideAfter(delay));
}

Routine PanelBase::ShowAfter(float delay) {
    co_await RealSeconds(delay);
    // A hide that began while this show waited has been overtaken: the panel is up again, and a hide must reach it.
    visible = true;
    if (freezeTime) Freeze();
    OnBeginShow();
    // A call through a member pointer still picks a subclass's override of the delegate.
    RunTween(0, 1, &PanelBase::EndShowTweenDelegate);
}

Routine PanelBase::HideAfter(float delay) {
    co_await RealSeconds(delay);
    visible = false;
    OnBeginHide();
    RunTween(1, 0, &PanelBase::EndHideTweenDelegate);
}

void PanelBase::RunTween(float from, float to, void (PanelBase::*end)()) {
    // A stopped tween never calls its end, so a show that cuts off a hide does not get switched
    // off by it.
    tween.Stop();
    tween = Tweens::TweenFloat(
        *this, from, to, {.duration = duration, .easeType = EEaseType::EaseOutQuad, .unscaledTime = true},
        [this](float value) { TweenUpdate(value); }, [this, end] { (this->*end)(); });
}

void PanelBase::TweenUpdate(float value) {
    // A subclass can name another rectangle here, as PopupPanel does with its panelRoot.
    RectTransform& moving = *CachedRectTransform();
    moving.SetAnchoredPosition(Lerp(outPosition, inPosition, value));
    moving.Pose().SetLocalEulerAngles(Lerp(outRotation, inRotation, value));
    moving.Pose().SetLocalScale(Lerp(outScale, inScale, value));
    CachedCanvasGroup()->alpha = Lerp(outFade, inFade, value);
}

void PanelBase::EndShowTweenDelegate() {
    OnEndShow();
}

void PanelBase::EndHideTweenDelegate() {
    // Raised while the object is still on. A listener that calls Show sets visible again, and the
    // check below then leaves the object on.
    OnEndHide();
    Thaw();
    // A show that is still waiting would end with the object.
    if (!visible) Object().SetActive(false);
}

void PanelBase::Freeze() {
    // A show that cuts off a hide arrives with the flag still set, as Thaw has not run. A second
    // push would save this panel's own 0 and leave an entry that no Thaw removes.
    if (!std::exchange(hasSavedTimeScale, true)) Shared<FrozenPanels>().timeScaleStack.push_back(Time::Scale());
    Time::SetScale(0);
}

// If one panel saves 1 and a second then saves 0, whichever closes first pops the 0 and time stays
// stopped. The other pops the 1.
void PanelBase::Thaw() {
    if (!std::exchange(hasSavedTimeScale, false)) return;
    auto& stack = Shared<FrozenPanels>().timeScaleStack;
    Time::SetScale(stack.back());
    stack.pop_back();
}

}  // namespace Framework::inline UI

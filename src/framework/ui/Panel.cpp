/*
 * Switches an object on and off and has the animator, if there is one, play the change. When a
 * UIAnimation is there too, the end of its run calls FinishHiding.
 */
#include "framework/ui/Panel.h"

#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIAnimator.h"

namespace Framework::inline UI {

const Registered<Panel> registered;

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("startsHidden", &Panel::startsHidden)
        .Field("deactivateOnHide", &Panel::deactivateOnHide)
        .Method("Show", &Panel::Show)
        .Method("Hide", &Panel::Hide);
}

void Panel::OnCreate() {
    uiAnimator = GetComponent<UIAnimator>();
    uiAnimation = GetComponent<UIAnimation>();
}

void Panel::OnStart() {
    UpdateInfo();
    Object().SetActive(!startsHidden);
}

void Panel::Show() {
    Log::Info("Showing {}", Object().Name());
    UpdateInfo();
    Object().SetActive(true);
    if (!uiAnimator) return;
    // A run takes the listeners that OutAction has when it starts. If FinishHiding were still
    // among them, the end of the forward run would call it and could switch the panel off.
    StopWaitingToHide();
    uiAnimator->StopBackwardRun();
    uiAnimator->Animate(false);
}

void Panel::Hide() {
    if (!uiAnimator) return Object().SetActive(false);
    // Added before Animate, as the run would not raise a listener added later.
    if (uiAnimation) uiAnimation->OutAction.Add(this, &Panel::FinishHiding);
    uiAnimator->Animate(true);
}

void Panel::FinishHiding() {
    if (deactivateOnHide) Object().SetActive(false);
    StopWaitingToHide();
}

void Panel::StopWaitingToHide() {
    if (uiAnimation) uiAnimation->OutAction.Remove(this, &Panel::FinishHiding);
}

}  // namespace Framework::inline UI

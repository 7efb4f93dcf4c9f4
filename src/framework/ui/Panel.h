// A screen that switches its object on and off, and leaves its comings and goings to a UIAnimator beside it.
// Author it active and let `startsHidden` hide it.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline UI {

class UIAnimation;
class UIAnimator;

class Panel : public OptimizedGameObject {
public:
    static void Describe(Schema<Panel>& schema);

    virtual void Show();
    virtual void Hide();
    // Where a subclass refreshes its contents.
    virtual void UpdateInfo() {}
    bool IsVisible() const { return Object().IsActiveSelf(); }

    bool startsHidden = true;
    // With an animator, this takes a UIAnimation on the panel's own object, whose end it waits for.
    bool deactivateOnHide = false;

protected:
    void OnCreate() override;
    void OnStart() override;

    Ref<UIAnimator> uiAnimator;
    Ref<UIAnimation> uiAnimation;

private:
    void FinishHiding();
    void StopWaitingToHide();
};

}  // namespace Framework::inline UI

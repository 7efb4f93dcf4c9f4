// Swells a control while it is pressed.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Framework::inline UI {

class ButtonScale : public Component, public PressHandler {
public:
    static void Describe(Schema<ButtonScale>& schema);

    // Both handlers only choose the goal; ScaleTowards checks the control and replaces any running
    // change.
    void OnPointerDown(const PointerEvent&) override { ScaleTowards(to); }
    void OnPointerUp(const PointerEvent&) override { ScaleTowards(from); }

    // Its own when empty.
    Ref<Transform> targetTransform;
    // At rest and while pressed: by default a press enlarges by an eighth.
    Vec3 from{1}, to{1.125f};

private:
    // Drops whatever scale an interrupted press left behind.
    void OnEnable() override { Target().SetLocalScale(from); }
    Transform& Target() const { return targetTransform ? *targetTransform : Pose(); }
    void ScaleTowards(Vec3 scale);
    Routine Scale(Vec3 scale);
};

}  // namespace Framework::inline UI

// Turns each frame's touches into presses, clicks and drags of the elements on the screen. Canvases bring it to life.
#pragma once

#include "engine/scene/Shared.h"
#include "engine/ui/ShownElements.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

struct Touch;

// The topmost element that stops a finger there.
SceneObject* Raycast(std::span<const ShownElement> shown, Vec2 screenPoint);
SceneObject* Raycast(Vec2 screenPoint);
// The object, at or above one that was hit, that hears of the press.
SceneObject* PressTarget(const SceneObject* hit);

class EventSystem : public FrameSystem {
public:
    EventSystem();

    void ReadInput() override;

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> hit, pressed, dragged;
        bool hasLeftItsPlace = false;
    };

    void Press(Finger& finger);
    void Move(Finger& finger);
    void Lift(Finger& finger, bool mayClick);

    std::map<int, Finger> fingers;
};

}  // namespace Engine

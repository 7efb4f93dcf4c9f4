// Lets touches through its element whenever the object is inactive.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Framework::inline UI {

class IgnoreUiRaycastWhenInactive : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return Object().IsActive(); }
};

}  // namespace Framework::inline UI

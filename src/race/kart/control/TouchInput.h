// Splits the screen into a left and a right half, each held by the last finger that came down on it. A finger that
// comes down on the interface, such as the item button, holds neither.
#pragma once

#include "engine/scene/Component.h"
#include "race/kart/control/TwoThumbSteering.h"

namespace ZurazUdez {

class TouchInput final : public Component {
public:
    // Before the controllers that read it.
    static constexpr int kOrder = -1;

    // The halves of the screen, if the scene has a TouchInput, together with the arrow keys.
    static SteeringSides Sides();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    SideInput leftArrow, rightArrow;
    std::optional<int> leftID, rightID;
};

}  // namespace ZurazUdez

// The ears for positional sounds, usually beside the camera. The one enabled last is used; with none, all is flat.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioListener : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

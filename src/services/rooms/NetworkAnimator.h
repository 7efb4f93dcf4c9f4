// Makes the animator beside it follow the owner's, on the other clients.
#pragma once

#include "engine/scene/Component.h"
#include "services/rooms/StateStream.h"

namespace Engine {
class Animator;
}

namespace Services {

class NetworkAnimator final : public Component, public StreamSource {
private:
    void OnCreate() override;
    void WriteState(StreamWriter& stream) override;
    void ReadState(StreamReader& stream) override;

    Ref<Animator> animator;
    int ownersState = 0;
};

}  // namespace Services

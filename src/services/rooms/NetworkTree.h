// Makes the other clients' copies of an object look like the owner's although they run none of its behaviour: it shares
// the size of the object, and the placement of those below it, and which of them show, emit and collide.
#pragma once

#include "engine/scene/Component.h"
#include "services/rooms/StateStream.h"

namespace Engine {
class ConvexCollider;
class ParticleSystem;
}  // namespace Engine

namespace Services {

class NetworkTree final : public Component, public StreamSource {
public:
    // It lists the objects before any other component can add to them.
    static constexpr int kOrder = kEngineOrder;

private:
    struct Part {
        Ref<SceneObject> object;
        Ref<ParticleSystem> particles;
        Ref<ConvexCollider> collider;
    };

    void OnCreate() override;
    void WriteState(StreamWriter& stream) override;
    void ReadState(StreamReader& stream) override;

    std::vector<Part> parts;
};

}  // namespace Services

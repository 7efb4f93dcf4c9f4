// A solid, or as a trigger a volume, that casts can hit and bodies can touch. It follows its object's placement and
// layer, and belongs to the nearest Rigidbody at or above it. Two colliders meet only if one of them has a body.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
class Solid;

class Collider : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<Collider>& schema);

    const std::string& Tag() const { return Object().Tag(); }
    // In world space; also while it is switched off.
    Bounds GetBounds() const;
    Rigidbody* AttachedRigidbody() const;

    // Makes the two pass through each other unnoticed, or meet again.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    virtual Solid ToSolid() const = 0;
    // Has the world take its shape, layer and body anew.
    void Changed();

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;

private:
    std::vector<Ref<Collider>> ignored;
    // Its place in the ColliderIndex while it is enabled.
    std::optional<int> slot;
};

}  // namespace Engine

// Remembers which colliders touched in the last physics step, and from that tells both sides of each pair when their
// contact begins, goes on and ends.
#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

class ContactLog {
public:
    struct Touch {
        // The serials of the two colliders, the lower first.
        std::pair<uint64_t, uint64_t> key;
        Ref<Collider> first, second;
        bool isTrigger = false;
        // As the first receives it.
        ContactPoint contact;
    };

    void Record(const Touch& touch) { current.push_back(touch); }
    // Ends the step: runs the hooks of the contacts that ended, then of the others.
    void Announce();

private:
    std::vector<Touch> current, previous;
};

}  // namespace Engine

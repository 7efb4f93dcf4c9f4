// Moving boxes, each with a number, sorted into nested boxes so that those near a place or a line are found at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/geometry/Corridor.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Bounds& bounds, int number);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    // Both add to `found` the number of every box that may be concerned, and of a few that are not.
    void Collect(const Bounds& region, std::vector<int>& found) const;
    void Collect(const Corridor& corridor, std::vector<int>& found) const;

    // Calls `take` with the numbers that Collect would find, in the same order, as it meets them. `take` may shorten
    // the corridor, and what lies beyond its new end is passed over.
    template <class Take>
    void Cross(const Corridor& corridor, Take&& take) const {
        Cross(
            corridor,
            [](void* context, int number) { (*static_cast<std::remove_reference_t<Take>*>(context))(number); }, &take);
    }

private:
    void Cross(const Corridor& corridor, void (*take)(void*, int), void* context) const;

    std::unique_ptr<btDbvt> tree;
};

}  // namespace Engine

#include "engine/physics/geometry/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/BulletTypes.h"

namespace Engine {
namespace {

// A box that has moved is stored this much larger, so that its next few moves leave the tree as it is.
constexpr float kRoomToMove = 3;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

// Whether a corridor may pass through a node's box: Corridor::Through's question, asked of many boxes at the cost of
// a multiplication where it divides. It may differ from Through only for a box that the ball passes by at a distance
// of nearly all of the slack, so the two find the same hits.
class Crossing {
public:
    explicit Crossing(const Corridor& corridor) : corridor(corridor), reach(corridor.radius + Corridor::kSlack) {
        for (int axis = 0; axis < 3; ++axis) {
            const float speed = corridor.ray.direction[axis];
            isStill[axis] = speed == 0;
            inverse[axis] = isStill[axis] ? 0 : 1 / speed;
        }
    }

    bool operator()(const btDbvtVolume& box) const {
        float enter = 0, leave = corridor.length;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.Mins()[axis] - reach - corridor.ray.origin[axis];
            const float high = box.Maxs()[axis] + reach - corridor.ray.origin[axis];
            if (isStill[axis]) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            const float first = low * inverse[axis], second = high * inverse[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        return enter <= leave;
    }

private:
    // Read at each box, as the one who takes the leaves may shorten it.
    const Corridor& corridor;
    float reach;
    Vec3 inverse;
    std::array<bool, 3> isStill;
};

struct Overlap {
    bool operator()(const btDbvtVolume& box) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (!(box.Mins()[axis] <= region.max[axis] && region.min[axis] <= box.Maxs()[axis])) return false;
        }
        return true;
    }

    const Bounds& region;
};

// Depth first, the first child before the second.
template <class Concerns, class Take>
void Walk(const btDbvtNode* node, const Concerns& concerns, const Take& take) {
    if (!node || !concerns(node->volume)) return;
    if (node->isleaf()) {
        take(node->dataAsInt);
    } else {
        Walk(node->childs[0], concerns, take);
        Walk(node->childs[1], concerns, take);
    }
}

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, int number) {
    const Leaf leaf = tree->insert(ToVolume(bounds), nullptr);
    leaf->dataAsInt = number;
    return leaf;
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    tree->update(leaf, volume, kRoomToMove);
}

void BoundsTree::Remove(Leaf leaf) {
    tree->remove(leaf);
}

void BoundsTree::Collect(const Bounds& region, std::vector<int>& found) const {
    Walk(tree->m_root, Overlap{region}, [&](int number) { found.push_back(number); });
}

void BoundsTree::Collect(const Corridor& corridor, std::vector<int>& found) const {
    Walk(tree->m_root, Crossing(corridor), [&](int number) { found.push_back(number); });
}

void BoundsTree::Cross(const Corridor& corridor, void (*take)(void*, int), void* context) const {
    Walk(tree->m_root, Crossing(corridor), [&](int number) { take(context, number); });
}

}  // namespace Engine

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

template <class Concerns>
void CollectLeaves(const btDbvtNode* node, const Concerns& concerns, std::vector<int>& found) {
    if (!node || !concerns(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
    if (node->isleaf()) {
        found.push_back(node->dataAsInt);
    } else {
        for (const btDbvtNode* child : node->childs) CollectLeaves(child, concerns, found);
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
    CollectLeaves(
        tree->m_root, [&](const Bounds& box) { return box.Intersects(region); }, found);
}

void BoundsTree::Collect(const Corridor& corridor, std::vector<int>& found) const {
    CollectLeaves(
        tree->m_root, [&](const Bounds& box) { return corridor.Through(box).has_value(); }, found);
}

}  // namespace Engine

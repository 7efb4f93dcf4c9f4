// Every enabled collider as it stands in the world, sorted by layer and place. The engine's inside: games use Physics.
#pragma once

#include <bit>

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Solid.h"

namespace Engine {

class ColliderIndex {
public:
    struct Entry {
        Collider* collider = nullptr;
        // Different for each time that a collider is enabled, and higher for later ones.
        uint64_t serial = 0;
        Rigidbody* body = nullptr;
        Layer layer;
        Solid solid;
        BoundsTree::Leaf leaf = nullptr;
        bool isStale = false;
    };

    int Add(Collider& collider);
    void Remove(int slot);
    void MarkStale(int slot);
    // Brings the entries up to date with their colliders.
    void Refresh();

    const Entry& operator[](int slot) const { return entries[slot]; }
    // The slots of the colliders that belong to a body.
    const std::vector<int>& Carried() const { return carried; }

    // The slots of those that may lie in a Bounds or a Corridor; good until the next search.
    template <class Region>
    const std::vector<int>& Search(const Region& region, LayerMask layers) {
        Refresh();
        found.clear();
        for (uint32_t bits = (layers & usedLayers).bits; bits; bits &= bits - 1) {
            trees[std::countr_zero(bits)].Collect(region, found);
        }
        return found;
    }

    // Calls `take` with the slot of each that Search would find in the corridor, in the same order, as it meets them.
    // `take` may shorten the corridor, and what lies beyond its new end is passed over.
    template <class Take>
    void Cross(const Corridor& corridor, LayerMask layers, Take&& take) {
        Refresh();
        for (uint32_t bits = (layers & usedLayers).bits; bits; bits &= bits - 1) {
            trees[std::countr_zero(bits)].Cross(corridor, take);
        }
    }

    // Likewise, the pieces of one collider.
    template <class Region>
    const std::vector<Convex>& PiecesOf(int slot, const Region& region) {
        pieces.clear();
        entries[slot].solid.Collect(region, pieces);
        return pieces;
    }

private:
    void Update(int slot);
    void Unplace(Entry& entry);

    std::vector<Entry> entries;
    std::vector<int> freeSlots, stale, carried, found;
    std::vector<Convex> pieces;
    std::array<BoundsTree, Layer::kMaxCount> trees;
    LayerMask usedLayers;
    uint64_t lastSerial = 0;
};

}  // namespace Engine

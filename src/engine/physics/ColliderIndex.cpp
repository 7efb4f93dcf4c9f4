/*
 * Keeps an entry for each enabled collider and its bounds in one tree per layer. Changes only
 * queue a slot, and Refresh does the work once for however many there were.
 */
#include "engine/physics/ColliderIndex.h"

namespace Engine {

int ColliderIndex::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    entries[slot] = {&collider, ++lastSerial};
    MarkStale(slot);
    return slot;
}

void ColliderIndex::Remove(int slot) {
    Entry& entry = entries[slot];
    Unplace(entry);
    if (entry.body) std::erase(carried, slot);
    // Also clears `isStale`, so Refresh passes over this slot if it is still queued. If it is
    // reused and queued twice, only the first is updated.
    entry = {};
    freeSlots.push_back(slot);
}

void ColliderIndex::MarkStale(int slot) {
    if (!std::exchange(entries[slot].isStale, true)) stale.push_back(slot);
}

void ColliderIndex::Refresh() {
    for (const int slot : stale) {
        if (std::exchange(entries[slot].isStale, false)) Update(slot);
    }
    stale.clear();
}

void ColliderIndex::Update(int slot) {
    Entry& entry = entries[slot];
    Rigidbody* const body = entry.collider->AttachedRigidbody();
    if (body && !entry.body) carried.push_back(slot);
    if (!body && entry.body) std::erase(carried, slot);
    entry.body = body;

    entry.solid = entry.collider->ToSolid();
    const Bounds& extent = entry.solid.Extent();
    const Layer layer = entry.collider->Object().GetLayer();
    // Must come before the new layer is stored, as Unplace finds the tree by the old one. An empty
    // shape stays out of the trees.
    if (layer != entry.layer || extent.IsEmpty()) Unplace(entry);
    entry.layer = layer;
    usedLayers = usedLayers | LayerMask::Of(layer);
    if (entry.leaf) {
        trees[layer.Index()].Move(entry.leaf, extent);
    } else if (!extent.IsEmpty()) {
        entry.leaf = trees[layer.Index()].Insert(extent, slot);
    }
}

void ColliderIndex::Unplace(Entry& entry) {
    if (entry.leaf) trees[entry.layer.Index()].Remove(std::exchange(entry.leaf, nullptr));
}

}  // namespace Engine

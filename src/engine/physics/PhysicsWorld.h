// Runs the physics steps: finds what each body may meet, has the solver move them all, and announces the contacts.
// The engine's inside: games use Rigidbody, the colliders and Physics. Its settings are the asset "Physics Settings".
#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactLog.h"
#include "engine/physics/MotionSolver.h"

namespace Engine {

class PhysicsWorld final : public FrameSystem {
public:
    PhysicsWorld();

    Vec3 Gravity() const { return gravity; }
    void Add(Rigidbody& body) { bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(bodies, &body); }

    void BeforeStep() override;
    void Step() override;
    void AfterSteps() override;

private:
    using Entry = ColliderIndex::Entry;

    // Whom the encounter of the same index is between, and where its pieces lie.
    struct Parties {
        const Entry* own;
        const Entry* other;
        size_t firstPiece, pieceCount;
    };

    Mover* MoverOf(const Entry& entry);
    void FindEncounters();
    void FindEncountersOf(const Entry& own, float longestTravel);
    void RecordContacts();

    Vec3 gravity;
    // For each layer, the layers that it passes through.
    std::array<LayerMask, Layer::kMaxCount> ignoredLayers;
    std::vector<Rigidbody*> bodies;
    ContactLog contacts;

    // Filled anew in each step.
    std::vector<Mover> movers;
    std::vector<Encounter> encounters;
    std::vector<Parties> parties;
    std::vector<Convex> pieces;
};

}  // namespace Engine

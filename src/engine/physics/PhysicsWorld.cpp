/*
 * Drives each physics step: bodies hand in movers, these are paired with the colliders in reach,
 * the solver moves them, and the results go back to the bodies before contacts are recorded and
 * announced. The lists of a step refer to each other by pointer and by index, so the order in
 * which they are filled matters. Around the steps, the bodies' transforms are switched between the
 * exact last pose and an interpolated one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

struct PhysicsSettings {
    static void Describe(Schema<PhysicsSettings>& schema) {
        schema.Required("gravity", &PhysicsSettings::gravity).Field("neverMeet", &PhysicsSettings::neverMeet);
    }

    Vec3 gravity;
    std::vector<std::array<LayerMask, 2>> neverMeet;
};

const Registered<PhysicsSettings> registered;

// More than the 0.02 within which the solver still counts solids as touching, so that resting
// pairs are found.
constexpr float kSearchMargin = 0.05f;

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

// Of two bodies' colliders only one looks after their pair: a pushable one before a kinematic one, else the older.
bool LooksAfter(const ColliderIndex::Entry& own, const ColliderIndex::Entry& other) {
    // FindEncounters starts only from convex colliders that a body carries, so scenery and other
    // shapes never look for a partner themselves.
    if (!other.body || !other.solid.AsConvex()) return true;
    return std::pair(own.body->isKinematic, own.serial) < std::pair(other.body->isKinematic, other.serial);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    const auto settings = Resources::Load<PhysicsSettings>("Physics Settings");
    gravity = settings->gravity;
    // Written both ways, as a search reads only the mask of the side that looks after the pair.
    // With layer 1 against layers 2 and 3, layer 1 ignores both and each of them ignores 1, but 2
    // and 3 still meet.
    for (const auto& [some, others] : settings->neverMeet) {
        for (int layer = 0; layer < Layer::kMaxCount; ++layer) {
            if (some.bits >> layer & 1) ignoredLayers[layer] = ignoredLayers[layer] | others;
            if (others.bits >> layer & 1) ignoredLayers[layer] = ignoredLayers[layer] | some;
        }
    }
}

void PhysicsWorld::BeforeStep() {
    for (Rigidbody* body : bodies) body->Show(1);
}

void PhysicsWorld::Step() {
    movers.clear();
    for (Rigidbody* body : bodies) {
        body->moverIndex = static_cast<int>(movers.size());
        movers.push_back(body->BeginMove(gravity));
    }
    // Encounters point into the movers, so all of these must be in place first: a later push_back
    // could move them.
    FindEncounters();
    SolveMotion(movers, encounters, Time::kStep);
    // Every body has its new pose and velocity before the first contact hook runs.
    for (Rigidbody* body : bodies) body->EndMove(movers[body->moverIndex]);
    RecordContacts();
    contacts.Announce();
}

void PhysicsWorld::AfterSteps() {
    for (Rigidbody* body : bodies) body->Show(Time::StepFraction());
}

Mover* PhysicsWorld::MoverOf(const Entry& entry) {
    return entry.body ? &movers[entry.body->moverIndex] : nullptr;
}

void PhysicsWorld::FindEncounters() {
    encounters.clear();
    parties.clear();
    pieces.clear();
    float longestTravel = 0;
    for (const Mover& mover : movers) longestTravel = std::max(longestTravel, Length(mover.travel));

    auto& index = Shared<ColliderIndex>();
    index.Refresh();
    for (const int slot : index.Carried()) {
        if (index[slot].solid.AsConvex()) FindEncountersOf(index[slot], longestTravel);
    }
    // Spans are set only now, as the pieces may move in memory while their list still grows.
    for (size_t i = 0; i < encounters.size(); ++i) {
        encounters[i].otherPieces = std::span(pieces).subspan(parties[i].firstPiece, parties[i].pieceCount);
    }
}

void PhysicsWorld::FindEncountersOf(const Entry& own, float longestTravel) {
    const Convex& shape = *own.solid.AsConvex();
    Mover* const mover = MoverOf(own);
    // Sliding may turn a body's travel any way, and shoves and the ground move it further.
    const float pushes = own.body->isKinematic ? 0 : shape.Thickness() / 2 + mover->traction.groundSnap;
    // With a travel of 0.2, a thickness of 1 and a ground snap of 0.3, the box grows by 0.2 + 0.8
    // + 0.05 = 1.05.
    const Bounds reach = Grown(own.solid.Extent(), Length(mover->travel) + pushes + kSearchMargin);

    auto& index = Shared<ColliderIndex>();
    // How far the others travel is unknown until they are found, so the search allows for the
    // longest travel of all; the pieces are then collected with the other's own.
    for (const int slot : index.Search(Grown(reach, longestTravel), ~ignoredLayers[own.layer.Index()])) {
        const Entry& other = index[slot];
        if (other.body == own.body || !LooksAfter(own, other) || own.collider->Ignores(*other.collider)) continue;
        Mover* const otherMover = MoverOf(other);
        const size_t firstPiece = pieces.size();
        other.solid.Collect(otherMover ? Grown(reach, Length(otherMover->travel)) : reach, pieces);
        if (pieces.size() == firstPiece) continue;
        encounters.push_back({mover, shape, otherMover, {}, own.collider->isTrigger || other.collider->isTrigger});
        parties.push_back({&own, &other, firstPiece, pieces.size() - firstPiece});
    }
}

void PhysicsWorld::RecordContacts() {
    for (size_t i = 0; i < encounters.size(); ++i) {
        if (!encounters[i].contact) continue;
        ContactPoint contact{encounters[i].contact->point, encounters[i].contact->normal};
        const Entry* first = parties[i].own;
        const Entry* second = parties[i].other;
        // The lower serial goes first, so a pair keeps its key whichever side looked after it. The
        // solver's normal points at the own shape, hence the flip: own 7 and other 3 give the key
        // 3, 7 and turn an up normal down.
        if (second->serial < first->serial) {
            std::swap(first, second);
            contact.normal = -contact.normal;
        }
        contacts.Record(
            {{first->serial, second->serial}, first->collider, second->collider, encounters[i].isTrigger, contact});
    }
}

}  // namespace Engine

/*
 * Builds the gate chain from the objects that the base class places, then gives each gate its
 * point on the racing line. Build corrects single gates, turns the order round for a reversed
 * track and calls ChooseBestSides last, as that follows the final order. Afterwards Neighbour
 * walks the chain as a ring.
 */
#include "race/track/WaypointManager.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Physics.h"

namespace ZurazUdez {

const Registered<WaypointManager> registered;

void WaypointAdjustment::Describe(Schema<WaypointAdjustment>& schema) {
    schema.Required("index", &WaypointAdjustment::index)
        .Field("offset", &WaypointAdjustment::offset)
        .Field("scale", &WaypointAdjustment::scale);
}

void WaypointManager::Describe(Schema<WaypointManager>& schema) {
    schema.Inherit<MegaLoftInstancer>()
        .Field("angleTreshold", &WaypointManager::angleTreshold)
        .Field("waypointAdjustments", &WaypointManager::waypointAdjustments);
}

// With five gates the ring has four places: gate 3 is followed by gate 0, and the last gate,
// standing in for gate 0, by gate 1. Below two gates the ring would have no length, hence the
// null.
Waypoint* WaypointManager::Neighbour(const Waypoint* current, int step) const {
    if (waypoints.size() < 2) return nullptr;
    const auto found = std::ranges::find(waypoints, current, &Ref<Waypoint>::Get);
    const int index = found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
    return waypoints[Wrap(index + step, static_cast<int>(waypoints.size()) - 1)];
}

Waypoint* WaypointManager::GetNextWaypoint(const Transform& object) {
    Waypoint* nearest = nullptr;
    const auto away = [&](const Component& gate) { return Distance(gate.Pose().Position(), object.Position()); };
    for (const RaycastHit& hit : Physics::RaycastAll({object.Position(), object.Forward()})) {
        // Hits are compared by distance to the gate's own position, so the result doesn't depend
        // on the order in which they are reported.
        if (hit.collider->Tag() != "Waypoint" || (nearest && away(*nearest) <= away(*hit.collider))) continue;
        nearest = hit.collider->GetComponent<Waypoint>();
    }
    return nearest;
}

void WaypointManager::Build() {
    MegaLoftInstancer::Build();
    waypoints.clear();
    for (const SceneObject* gate : createdGameObjects) waypoints.emplace_back(&gate->RequireComponent<Waypoint>());
    if (waypoints.empty()) return;

    // Must run before the chain is reversed, since the indices count forwards. An index outside
    // the chain throws.
    for (const WaypointAdjustment& adjustment : waypointAdjustments) {
        Waypoint& gate = *waypoints.at(adjustment.index);
        gate.Box().SetSize(gate.Box().Size() * Vec3(adjustment.scale, 1, 1));
        // A reversed gate faces the other way and its right is the other side of the road; the
        // changed sign moves it to the same place in the world.
        gate.Pose().Translate(gate.Pose().Right() * (IsReversed() ? -adjustment.offset : adjustment.offset));
    }
    if (IsReversed()) std::ranges::reverse(waypoints);
    ChooseBestSides();
}

void WaypointManager::ChooseBestSides() {
    const int total = static_cast<int>(waypoints.size());
    // Its keys have level tangents, so it eases from side to side and never overshoots.
    Curve sides{{{0, 0.5f}}};
    const Waypoint* reference = waypoints.front();
    for (int i = 1; i < total - 1; ++i) {
        const Waypoint* gate = waypoints[i];
        if (std::abs(gate->Pose().EulerAngles().y - reference->Pose().EulerAngles().y) <= angleTreshold) continue;
        // The shorter edge between the two gates is the inside of the bend, and the line is drawn
        // to it.
        const bool leftIsShorter =
            Distance(reference->Left(), gate->Left()) < Distance(reference->Right(), gate->Right());
        sides.keys.push_back({static_cast<float>(i), leftIsShorter ? 0.f : 1.f});
        // Headings are compared with the last bend and not with the gate before, so gentle curves
        // add up: at 4 degrees a gate and a threshold of 10, the third gate counts, with 12.
        reference = gate;
    }
    sides.keys.push_back({static_cast<float>(total), 0.5f});
    // Gates between two bends get a value on the way from one side to the other.
    for (int i = 0; i < total; ++i) waypoints[i]->bestSide = sides.Evaluate(static_cast<float>(i));
}

}  // namespace ZurazUdez

/*
 * Checks the kart each frame against a single gate, the next one due, and moves on to the
 * following gate once it is passed. The gates passed in this lap pile up in a list; meeting one of
 * them again with the ring complete closes the lap. TotalProgress is worked out from that same
 * list, the lap count and the position between two gates, so all three must change together.
 */
#include "race/kart/KartTrackProgress.h"

#include "framework/events/EventManager.h"
#include "race/flow/RaceManager.h"
#include "race/kart/RaceKart.h"
#include "race/track/WaypointManager.h"

namespace ZurazUdez {
namespace {

// 0 on the plane of the one gate and 1 on that of the other.
float FractionBetween(const Transform& from, const Transform& to, Vec3 position) {
    // Taking away the part along a gate's forward axis leaves the kart's nearest point on that
    // gate's plane. For parallel gates 10 apart, a kart 4 beyond the first gets 0.4.
    const Vec3 start = position - Project(position - from.Position(), from.Forward());
    const Vec3 end = position - Project(position - to.Position(), to.Forward());
    const float lengthSquared = LengthSquared(end - start);
    // Both points coincide where the two planes meet at the kart; returning 0 then avoids dividing
    // by zero.
    return lengthSquared > 0 ? Clamp01(Dot(position - start, end - start) / lengthSquared) : 0;
}

}  // namespace

const Registered<KartTrackProgress> registered;

void KartTrackProgress::Describe(Schema<KartTrackProgress>& schema) {
    schema.Watch("currentLap", &KartTrackProgress::CurrentLap)
        .Watch("TotalProgress", &KartTrackProgress::TotalProgress);
}

Ref<WaypointManager> KartTrackProgress::WaypointManager() {
    // The chain is searched for only while the shared reference is empty, not on each call.
    auto& chain = Shared<Ref<ZurazUdez::WaypointManager>>();
    if (!chain) chain = FindComponent<ZurazUdez::WaypointManager>();
    return chain;
}

void KartTrackProgress::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::GameStarted, this, &KartTrackProgress::OnGameStarted);
}

void KartTrackProgress::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::GameStarted, this, &KartTrackProgress::OnGameStarted);
}

float KartTrackProgress::TotalProgress() const {
    if (!currentWaypoint) return 0;
    const auto& chain = *WaypointManager();
    const float fraction =
        FractionBetween(chain.GetPreviousWaypoint(currentWaypoint)->Pose(), currentWaypoint->Pose(), Pose().Position());
    // With 10 gates in the chain, 4 passed, half the way to the next and 1 lap done, this gives
    // 4.5 / 10 + 1 = 1.45.
    return (fraction + passedWaypoints.size()) / chain.Waypoints().size() + currentLap;
}

void KartTrackProgress::OnUpdate() {
    if (!currentWaypoint || !currentWaypoint->IsPassedAt(Pose().Position())) return;
    const auto& chain = *WaypointManager();
    // The first pass of the start gate finds an empty list and so finishes no lap. With a chain of
    // 5 gates the ring has 4, and a lap closes when the list holds 4 and the start gate is passed
    // again.
    const bool isBackAtStart = std::ranges::count(passedWaypoints, currentWaypoint.Get(), &Ref<Waypoint>::Get) > 0;
    if (isBackAtStart) {
        // The ring leaves out the chain's last gate.
        if (passedWaypoints.size() + 1 != chain.Waypoints().size()) return;
        passedWaypoints.clear();
    }
    // After a lap closes, the start gate becomes the first entry of the new lap's list.
    passedWaypoints.push_back(currentWaypoint);
    currentWaypoint = chain.GetNextWaypoint(currentWaypoint);
    // Last, because those who hear of the lap read the progress.
    if (isBackAtStart) FinishLap();
}

void KartTrackProgress::FinishLap() {
    RaceKart& kart = *CachedRaceKart();
    // The exchange returns the old start and sets the new one in the same step, so laps follow
    // each other without a gap. The first is timed from the GameStarted event.
    kart.AddLapTime(Time::Now() - std::exchange(lapStartTime, Time::Now()));
    ++currentLap;
    RaceManager& race = *RaceManager::Current();
    // The count is already raised here: in a race of 3 laps, a rival is added as finished when it
    // goes from 2 to 3. For the player, each lap is only announced, with the count and the total.
    if (kart.IsPlayer()) {
        EventManager::TriggerEvent(EZurazUdezEvent::PlayerFinishedLap, std::array{currentLap, race.GetRaceLaps()});
    } else if (currentLap >= race.GetRaceLaps()) {
        race.AddFinishedKart(&kart);
    }
}

}  // namespace ZurazUdez

/*
 * Compares the player's place on the track from frame to frame and times how long it has run
 * forwards or backwards without a break. One second backwards raises the alert, two turn the kart
 * about, and one second forwards clears the alert.
 */
#include "race/kart/KartAlphaLocationInTrack.h"

#include "framework/events/EventManager.h"
#include "race/flow/GameManager.h"
#include "race/track/Track.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {
namespace {

// All in seconds.
constexpr float WRONG_WAY_ALERT_THRESHOLD = 1;
constexpr float U_TURN_THRESHOLD = 2;
constexpr float kUTurnSeconds = 1;

}  // namespace

const Registered<KartAlphaLocationInTrack> registered;

float KartAlphaLocationInTrack::Alpha() const {
    if (!Track::Instance()) return 0;
    const float alpha = TrackUtils::GetAlphaInTrack(Pose());
    // In mirror mode the race runs against the path: 0.3 along it counts as 0.7.
    return mirrorMode ? 1 - alpha : alpha;
}

void KartAlphaLocationInTrack::OnLateUpdate() {
    // A frozen frame would count as driving the right way.
    if (!CachedKart()->IsPlayer() || Time::Delta() == 0) return;
    const float alpha = Alpha();
    // Standing still counts as forwards. Passing from near 1 to near 0 at the line counts as one
    // backward frame, which the next forward one wipes out.
    if (alpha >= std::exchange(prevAlpha, alpha)) {
        wrongWayAccumulator.Restart();
        if (!alertEnabled) return;
        rightWayAccumulator.Tick();
        if (rightWayAccumulator.HasPassed(WRONG_WAY_ALERT_THRESHOLD)) SetAlert(false);
        return;
    }
    rightWayAccumulator.Restart();
    wrongWayAccumulator.Tick();
    // Tested first, since by then the alert's lower threshold is passed as well.
    if (wrongWayAccumulator.HasPassed(U_TURN_THRESHOLD)) {
        UTurn();
    } else if (wrongWayAccumulator.HasPassed(WRONG_WAY_ALERT_THRESHOLD) && !alertEnabled &&
               GameManager::Instance()->HasGameStarted()) {
        SetAlert(true);
    }
}

void KartAlphaLocationInTrack::SetAlert(bool value) {
    alertEnabled = value;
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerDrivingWrongWay, value);
}

void KartAlphaLocationInTrack::UTurn() {
    wrongWayAccumulator.Restart();
    rightWayAccumulator.Restart();
    CachedKart()->SetAcceleration(0);
    CachedKart()->TurnAbout(kUTurnSeconds);
    SetAlert(false);
}

}  // namespace ZurazUdez

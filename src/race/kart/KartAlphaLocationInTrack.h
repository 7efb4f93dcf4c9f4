// Where a kart is along the track's path. For the player's kart it watches that run backwards: it raises the
// wrong-way alert, and after a while turns the kart about.
#pragma once

#include "engine/scene/Stopwatch.h"
#include "race/kart/KartBehaviour.h"

namespace ZurazUdez {

class KartAlphaLocationInTrack final : public KartBehaviour {
public:
    // 0 to 1 in the direction of the race.
    float Alpha() const;
    bool IsMirrorMode() const { return mirrorMode; }
    void SetMirrorMode(bool value) { mirrorMode = value; }

private:
    void OnLateUpdate() override;
    void SetAlert(bool value);
    void UTurn();

    bool mirrorMode = false, alertEnabled = false;
    float prevAlpha = 0;
    // Without a break.
    Stopwatch wrongWayAccumulator, rightWayAccumulator;
};

}  // namespace ZurazUdez

// How strongly a boost or a slow-down acts over the game clock: it rises from where it is to a weight, holds that,
// and falls back to 0, each part eased at both ends.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/math/Curve.h"

namespace ZurazUdez {

class SpeedEnvelope {
public:
    // In seconds.
    struct Timing {
        float hold, easeIn, easeOut;
    };

    float At(float time) const { return curve.Evaluate(time); }

    // False, and nothing changes, when the running envelope already lasts at least as long.
    bool Start(float now, Timing timing, float weight);
    void FadeOut(float now, float seconds);

private:
    Curve curve;
};

}  // namespace ZurazUdez

// The stat points of a roster entry.
#pragma once

namespace ZurazUdez {

// Holds three stat points and picks one by its EStat, so callers can treat the stats alike.
enum class EStat { Velocity, Acceleration, Handling };

struct UpgradeInformation {
    int Points(EStat stat) const {
        switch (stat) {
            case EStat::Velocity: return baseVelocity;
            case EStat::Acceleration: return baseAcceleration;
            case EStat::Handling: return baseHandling;
        }
        return 0;
    }

    // Braced initialisers fill these by position, so the order must stay velocity, acceleration,
    // handling.
    int baseVelocity = 0;
    int baseAcceleration = 0;
    int baseHandling = 0;
};

}  // namespace ZurazUdez

// The road as a driver sees it from one place: everything is so far ahead, and so far right of the middle.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Transform.h"

namespace ZurazUdez::Drive {

class RoadView {
public:
    struct Place {
        float ahead, right;
    };

    RoadView(const Transform& driver, bool isMirrored);

    // Where the driver is.
    float Right() const { return right; }
    Place PlaceOf(const Transform& object) const;
    Vec3 Middle(float ahead) const;
    float HalfWidth(float ahead) const;
    // Level, and the way that the race goes.
    Vec3 Direction(float ahead) const;
    // In degrees to the right, between two distances ahead.
    float Bend(float from, float to) const { return SignedAngle(Direction(from), Direction(to), kUp); }

private:
    float AlphaAt(float ahead) const { return Repeat(alpha + ahead * alphaPerUnit, 1); }
    float RightOf(Vec3 position, float ahead) const;

    float alpha;
    // Negative on a mirrored track.
    float alphaPerUnit;
    float right;
};

}  // namespace ZurazUdez::Drive

// A smooth curve through knots, measured so that it can be walked at an even pace.
// A place on it is an alpha, 0 at the first knot and 1 at the end; a closed curve takes any alpha round its loop.
#pragma once

#include <vector>

#include "engine/math/Rotation.h"

namespace Engine {

class SplineCurve {
public:
    struct Knot {
        Vec3 position;
        float twist = 0;  // degrees about the direction of travel; positive lifts the right side
    };

    // How an alpha is read: as a share of the length, or as a share of the knots.
    enum class Pace { Even, ByKnot };

    SplineCurve() = default;
    // Needs two knots at least. The curve is at its best when they are about evenly spaced.
    SplineCurve(std::vector<Knot> knots, bool closed);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    bool IsClosed() const { return closed; }
    // Round the loop of a closed curve, else clamped.
    float Wrapped(float alpha) const { return closed ? Repeat(alpha, 1) : Clamp01(alpha); }

    Knot At(float alpha, Pace pace = Pace::Even) const;
    // Looks along the curve, rolled by its twist.
    Quat RotationAt(float alpha) const;
    // The alpha of the nearest point. Each refinement narrows the search between the neighbours of the nearest knot.
    float NearestAlpha(Vec3 point, int refinements) const;

private:
    // A parameter counts knots: 2.5 is between the third and the fourth.
    struct Piece;
    Piece PieceAt(float parameter) const;
    int SegmentCount() const { return static_cast<int>(knots.size()) - (closed ? 0 : 1); }
    float ParameterAt(float alpha) const;
    float AlphaAt(float parameter) const;

    std::vector<Knot> knots;
    // The knots' indices in the order of their x, so that the nearest is found without measuring them all.
    std::vector<int> byX;
    std::vector<float> distances;  // from the start, at even steps of the parameter
    bool closed = false;
};

}  // namespace Engine

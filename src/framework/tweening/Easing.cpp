/*
 * Builds every easing function from a shape that maps normalised time to a weight. Out and InOut
 * derive the other variants from an ease-in shape, and Between scales the weight to a start and an
 * end. Shapes are template arguments, so each combination is a plain function that fits the table.
 * Ease indexes that table by EEaseType, so both orders must change together.
 */
#include "framework/tweening/Easing.h"

#include "engine/math/Scalar.h"

namespace Framework::inline Tweening {
namespace {

// Each family is written once, as its ease-in shape; the other two are that shape turned round.
using Shape = float (*)(float x);

template <Shape In>
float Out(float x) {
    // Runs the shape backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - x);
}

template <Shape In>
float InOut(float x) {
    // Each half is played at double speed and half height: Quad gives 0.125 at 0.25 and 0.875 at
    // 0.75. The halves meet at 0.5 only if the shape ends at 1.
    return x < 0.5f ? In(2 * x) / 2 : (1 + Out<In>(2 * x - 1)) / 2;
}

template <Shape G>
float Between(float start, float end, float value) {
    return start + (end - start) * G(value);
}

float Linear(float x) {
    return Clamp01(x);
}
float Quad(float x) {
    return x * x;
}
float Cubic(float x) {
    return x * x * x;
}
float Quart(float x) {
    return Quad(Quad(x));
}
float Quint(float x) {
    return Quart(x) * x;
}
float Sine(float x) {
    return 1 - std::cos(x * kPi / 2);
}
float Expo(float x) {
    // Starts at 2^-10, about 0.001, rather than at 0, and ends at exactly 1.
    return std::exp2(10 * (x - 1));
}
float Circ(float x) {
    // The max keeps a time slightly above 1 from giving the root of a negative number, which is
    // NaN.
    return 1 - std::sqrt(std::max(0.f, 1 - x * x));
}

float Spring(float x) {
    // Without the clamp, a time above 1 would raise a negative base to the power 2.2, which is
    // NaN.
    const float c = Clamp01(x);
    return (std::sin(c * kPi * (0.2f + 2.5f * Cubic(c))) * std::pow(1 - c, 2.2f) + c) * (1 + 1.2f * (1 - c));
}

float Bounce(float x) {
    // Time runs backwards here, so the smallest hop comes first: peaks of 1/64, 1/16 and 1/4, then
    // the climb to 1. At x = 0.5, t is 1.375 and the result is 0.234375.
    const float t = (1 - x) * 2.75f;
    if (t < 1) return 1 - Quad(t);
    if (t < 2) return 0.25f - Quad(t - 1.5f);
    if (t < 2.5f) return 0.0625f - Quad(t - 2.25f);
    return 0.015625f - Quad(t - 2.625f);
}

constexpr float kOvershoot = 1.70158f;
float BackBy(float overshoot, float x) {
    return x * x * ((overshoot + 1) * x - overshoot);
}
float Back(float x) {
    return BackBy(kOvershoot, x);
}
float FarBack(float x) {
    // InOut halves the dip below 0. This overshoot dips to about -0.2, so the halved curve reaches
    // about -0.1, as deep as Back.
    return BackBy(kOvershoot * 1.525f, x);
}

float Elastic(float x) {
    constexpr float kPeriod = 0.3f;
    // The ends are pinned because the formula gives about -0.0005 at 0.
    if (x == 0 || x == 1) return x;
    return -Expo(x) * std::sin((x - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

}  // namespace

// clang-format off
const std::array<EasingFunction, 32> EasingFunctions::functions{
    Between<Linear>,
    Between<Quad>,    Between<Out<Quad>>,    Between<InOut<Quad>>,
    Between<Cubic>,   Between<Out<Cubic>>,   Between<InOut<Cubic>>,
    Between<Quart>,   Between<Out<Quart>>,   Between<InOut<Quart>>,
    Between<Quint>,   Between<Out<Quint>>,   Between<InOut<Quint>>,
    Between<Sine>,    Between<Out<Sine>>,    Between<InOut<Sine>>,
    Between<Expo>,    Between<Out<Expo>>,    Between<InOut<Expo>>,
    Between<Circ>,    Between<Out<Circ>>,    Between<InOut<Circ>>,
    Between<Spring>,
    Between<Bounce>,  Between<Out<Bounce>>,  Between<InOut<Bounce>>,
    Between<Back>,    Between<Out<Back>>,    Between<InOut<FarBack>>,
    Between<Elastic>, Between<Out<Elastic>>, Between<InOut<Elastic>>,
};
// clang-format on

const Curve Curves::bounceCurve{{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}};

const Curve Curves::bouncyCurve{{
    {0, 0, 36.829021f, 36.829021f, 0, 0.071936f},
    {0.298632f, 1.001289f, 0, 0},
    {0.625f, 0, -12.33668f, 7.817766f, 0.213512f, 0.151407f},
    {0.760677f, 0.25f, 0.02411f, 0.02411f},
    {0.9f, 0, -5.194462f, 9.600135f, 0.238224f, 0.152525f},
    {0.95f, 0.101887f, 0, 0},
    {1, 0, -10.05146f, -10.05146f, 0.150375f, 0},
}};

}  // namespace Framework::inline Tweening

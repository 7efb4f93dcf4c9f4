/*
 * Builds the sky as two meshes placed around the camera at the origin. The dome is a stack of
 * rings whose vertex colours carry the gradient, and the cards are small textured quads for stars,
 * the orb and clouds. Both place their vertices or quads by elevation and bearing in degrees,
 * except the orb, which goes where the caller says the sun is.
 */
#include "engine/render/Sky.h"

#include "engine/math/Random.h"
#include "engine/math/Rotation.h"

namespace Engine {
namespace {

constexpr int kDomeSides = 12;
// Degrees. A driver sees little above 30, so that is where the colours change. Below the horizon the sky is all of
// the horizon's colour, which the camera's clear lays down: the dome would only cost a test of every pixel there.
constexpr float kRingElevations[] = {0, 3, 7, 12, 18, 26, 38, 90};
constexpr float kZenithElevation = 38;
constexpr float kBandAt = 0.45f;

// Clouds fill three quarters of the sheet; the bottom right quarter is halved between the orb and
// the star.
const Rect kCloudCells[] = {{{0, 0}, {0.5f, 0.5f}}, {{0.5f, 0}, {1, 0.5f}}, {{0, 0.5f}, {0.5f, 1}}};
const Rect kOrbCell{{0.5f, 0.5f}, {0.75f, 1}};
const Rect kStarCell{{0.75f, 0.5f}, {1, 1}};
constexpr float kOrbSize = 0.34f;

Vec3 Direction(float elevation, float bearing) {
    return Euler(-elevation, bearing, 0) * kForward;
}

Color ColorAt(const SkySettings& sky, float elevation) {
    // Squaring what is left makes the colour change fastest near the horizon. At 12 degrees, rest
    // is 0.68 and height 0.53: just over halfway to the zenith without a band, and with one, about
    // 15% of the way from band to zenith.
    const float rest = 1 - Clamp01(elevation / kZenithElevation);
    const float height = 1 - rest * rest;
    if (sky.band.a == 0) return Lerp(sky.horizon, sky.zenith, height);
    return height < kBandAt ? Lerp(sky.horizon, sky.band, height / kBandAt)
                            : Lerp(sky.band, sky.zenith, InverseLerp(kBandAt, 1, height));
}

void AddCard(Mesh& mesh, Vec3 direction, Vec2 size, Rect cell, Color color) {
    Mesh card = Mesh::Quad();
    // Squeezes the quad's coordinates into the cell: the middle of the star's card becomes (0.875,
    // 0.75).
    for (Vec2& uv : card.uvs) uv = cell.min + uv * cell.Size();
    mesh.Append(card, Compose(direction, LookRotation(direction), {size, 1}), color);
}

}  // namespace

Mesh BuildSkyDome(const SkySettings& sky) {
    Mesh dome;
    for (float elevation : kRingElevations) {
        const uint32_t ring = dome.VertexCount();
        for (uint32_t side = 0; side < kDomeSides; ++side) {
            dome.positions.push_back(Direction(elevation, side * 360.f / kDomeSides));
            dome.colors.push_back(ColorAt(sky, elevation));
            const uint32_t next = (side + 1) % kDomeSides;
            // Joins this ring to the one below, which the first ring lacks. `next` wraps round, so
            // side 11 of the second ring makes the quad 23, 12, 0, 11.
            if (ring > 0) dome.AddQuad(ring + side, ring + next, ring - kDomeSides + next, ring - kDomeSides + side);
        }
    }
    dome.Changed();
    return dome;
}

// The order of adding is the order of drawing within the mesh: clouds go over the orb, and the orb
// over the stars.
Mesh BuildSkyCards(const SkySettings& sky, Vec3 toSun) {
    Mesh cards;
    RandomGenerator random;
    for (int i = 0; i < sky.stars; ++i) {
        // A product of two draws leans towards small values, so stars gather low in the sky.
        const float elevation = 5 + 70 * random.Value() * random.Value();
        const Vec3 direction = Direction(elevation, random.Float(0, 360));
        const Vec2 size(random.Float(0.008f, 0.022f));
        // Stars fade towards the horizon: at 9 degrees one has half its alpha.
        AddCard(cards, direction, size, kStarCell, Color::White().WithAlpha(InverseLerp(0, 18, elevation)));
    }
    if (sky.orbColor.a > 0) AddCard(cards, toSun, Vec2(kOrbSize), kOrbCell, sky.orbColor);
    for (int i = 0; i < sky.clouds; ++i) {
        // Every other cloud is a far one: low, small and pale.
        const float nearness = i % 2 ? random.Float(0.45f, 1) : random.Float(0, 0.3f);
        // Each cloud gets its own slice of the circle and a random place in it, which keeps them
        // from bunching. With 18 clouds a slice is 20 degrees, and cloud 4 lies between 80 and
        // 100.
        const Vec3 direction = Direction(Lerp(5.f, 23.f, nearness), (i + random.Value()) * 360 / sky.clouds);
        const float width = Lerp(0.17f, 0.36f, nearness) * random.Float(0.85f, 1.2f);
        // A nearness of 0 keeps 0.7 of the cloud colour's alpha, and 0.3 keeps 0.88.
        const Color color = sky.cloudColor.WithAlpha(sky.cloudColor.a * Lerp(0.7f, 1.f, nearness * 2));
        AddCard(cards, direction, {width, width / 2}, random.Pick(kCloudCells), color);
    }
    return cards;
}

}  // namespace Engine

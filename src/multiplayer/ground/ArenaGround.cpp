/*
 * Builds an arena's ground on creation by turning profiles of radius and height about the vertical
 * axis. InSteps cuts a profile into short pieces, Turned sweeps it round into a mesh, and the mesh
 * goes either to the colliders of floor and wall or, through Show, to a rendered child object. The
 * collision shapes follow from the radius alone, so editing the bands changes what is seen and not
 * what is hit.
 */
#include "multiplayer/ground/ArenaGround.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/render/Renderer.h"

namespace ZurazUdez::MultiPlayer {
namespace {

const Registered<ArenaGround> registered;

constexpr uint32_t kSides = 48;
// Light and fog are worked out at the corners.
constexpr float kLongestStep = 70;
// No jump clears the wall, and the floor reaches under it.
constexpr float kWallHeight = 60, kOverlap = 20;
// After what stands on it, which saves the pixels that those hide.
constexpr int kGroundOrder = 1;

// Steps are counted by the change in radius only: a floor from 0 to 452 gets 7 steps of about 65,
// while an upright piece has no such change and gets the minimum of one. The profile must have at
// least one point.
std::vector<Vec2> InSteps(std::span<const Vec2> points) {
    std::vector<Vec2> profile{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const int steps = std::max(1, CeilToInt((points[i].x - points[i - 1].x) / kLongestStep));
        for (int step = 1; step <= steps; ++step) {
            profile.push_back(glm::mix(points[i - 1], points[i], static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
    return profile;
}

std::shared_ptr<Mesh> Turned(const ArenaBand& band) {
    const std::vector<Vec2> profile = InSteps(band.points);
    const auto rows = static_cast<uint32_t>(profile.size());
    auto mesh = std::make_shared<Mesh>();
    // One column more than there are sides: the last stands exactly where the first does, thanks
    // to the modulo below, but has its own picture coordinate. Sharing the first column would run
    // the whole picture backwards across the last side.
    for (uint32_t side = 0; side <= kSides; ++side) {
        const float share = static_cast<float>(side) / kSides;
        const Vec3 outwards = AngleAxis(360.f * static_cast<float>(side % kSides) / kSides, kUp) * kForward;
        for (uint32_t row = 0; row < rows; ++row) {
            const Vec3 position = outwards * profile[row].x + kUp * profile[row].y;
            // Just inside the picture, whose other edge would bleed in.
            const float down = Lerp(0.985f, 0.015f, static_cast<float>(row) / static_cast<float>(rows - 1));
            mesh->positions.push_back(position);
            // A picture that goes round joins up at the seam only when repeats is a whole number.
            // Laid flat, the centre of the mesh gets the picture's middle, and one picture spans
            // coat.length units.
            mesh->uvs.push_back(band.repeats > 0 ? Vec2(share * band.repeats, down)
                                                 : Vec2(position.x, -position.z) / band.coat.length + 0.5f);
            const uint32_t corner = side * rows + row;
            // Corners are numbered column by column. With 8 rows, side 1 and row 1 make corner 9,
            // and the quad joins 0, 1, 9 and 8. The first column and row have no earlier neighbour
            // to join.
            if (side > 0 && row > 0) mesh->AddQuad(corner - rows - 1, corner - rows, corner, corner - 1);
        }
    }
    mesh->colors.assign(mesh->positions.size(), band.coat.color);
    mesh->finishes.assign(mesh->positions.size(), band.coat.GetFinish());
    mesh->Changed();
    return mesh;
}

}  // namespace

void ArenaBand::Describe(Schema<ArenaBand>& schema) {
    schema.Required("coat", &ArenaBand::coat)
        .Required("points", &ArenaBand::points)
        .Field("repeats", &ArenaBand::repeats);
    schema.AfterLoad([](const ArenaBand& band) {
        if (band.points.size() < 2) throw std::runtime_error("a band needs two points");
    });
}

void ArenaGround::Describe(Schema<ArenaGround>& schema) {
    schema.Field("radius", &ArenaGround::radius)
        .Required("floor", &ArenaGround::floor)
        .Required("wall", &ArenaGround::wall)
        .Required("bands", &ArenaGround::bands);
}

void ArenaGround::OnCreate() {
    const float reach = radius + kOverlap;
    floor->RequireComponent<MeshCollider>().SetMesh(Turned({.points = {{0, 0}, {reach, 0}}}));
    wall->RequireComponent<MeshCollider>().SetMesh(Turned({.points = {{radius, -kOverlap}, {radius, kWallHeight}}}));
    for (const ArenaBand& band : bands) Show(band);
}

// The band's last point decides: with a radius of 432, one that ends at 430 goes under the floor
// and takes its layer, one that ends at 500 goes under this object.
void ArenaGround::Show(const ArenaBand& band) {
    // The minimap shows what lies on the floor's layer.
    SceneObject& parent = band.points.back().x <= radius ? *floor : Object();
    SceneObject& object = SceneObject::Create("Band", &parent);
    object.SetLayer(parent.GetLayer());
    // A copy, so that the order set below applies to this band alone. See-through materials keep
    // the order they came with.
    auto material = std::make_shared<Material>(*band.coat.MakeMaterial());
    if (!material->state.IsSeeThrough()) material->state.order = kGroundOrder;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = Turned(band);
    renderer.SetMaterial(std::move(material));
}

}  // namespace ZurazUdez::MultiPlayer

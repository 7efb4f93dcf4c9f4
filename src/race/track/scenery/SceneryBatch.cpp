/*
 * Collects geometry under keys made of a kind, a place, a material index and a draw range, so that
 * whatever shares a key ends up in one mesh. Callers fill the meshes that AlongRoad and ForCards
 * hand out, or pass in props, and Finish then turns each group into a piece. Backdrops skip the
 * groups and become pieces at once.
 */
#include "race/track/scenery/SceneryBatch.h"

namespace ZurazUdez {

namespace {

constexpr float kStretchLength = 240;
constexpr float kCardCell = 420, kPropCell = 110;
constexpr int kBackdropOrder = 1;
constexpr float kFarProps = 110;
// A smaller prop is left out of the far mesh.
constexpr float kLeastFarSize = 9;

std::shared_ptr<const Mesh> Sealed(Mesh mesh) {
    mesh.Changed();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

int SceneryBatch::StretchOf(float distance) const {
    // Rounding the count fits a whole number of equal stretches to the lap: a road of 1000 gets 4
    // of 250, so distance 600 falls in stretch 2.
    return FloorToInt(distance / road.Length() * std::round(road.Length() / kStretchLength));
}

std::vector<std::vector<float>> SceneryBatch::Runs(const std::function<bool(float)>& wanted) const {
    std::vector<std::vector<float>> runs;
    const std::vector<float>& cuts = road.Cuts();
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!wanted((cuts[i] + cuts[i + 1]) / 2)) continue;
        // Exact comparison works because both numbers are copies of the same cut. A run that is
        // split where the stretch changes repeats that cut, so the two meshes meet.
        const bool goesOn =
            !runs.empty() && runs.back().back() == cuts[i] && StretchOf(runs.back().front()) == StretchOf(cuts[i]);
        if (!goesOn) runs.push_back({cuts[i]});
        runs.back().push_back(cuts[i + 1]);
    }
    return runs;
}

size_t SceneryBatch::MaterialIndex(const Coat& coat) {
    for (size_t i = 0; i < materials.size(); ++i) {
        if (materials[i].first.SharesMaterialWith(coat)) return i;
    }
    materials.emplace_back(coat, coat.MakeMaterial());
    return materials.size() - 1;
}

std::shared_ptr<Material> SceneryBatch::MaterialOf(const Coat& coat) {
    const size_t index = MaterialIndex(coat);
    return materials[index].second;
}

Mesh& SceneryBatch::AlongRoad(float distance, const Coat& coat, float range) {
    // The reference stays good while other groups are added, since a map does not move its
    // entries, but Finish ends it.
    return groups[{Sorting::Stretch, StretchOf(distance), 0, MaterialIndex(coat), range}].mesh;
}

Mesh& SceneryBatch::ForCards(Vec3 place, const Coat& coat) {
    const Vec3 cell = glm::floor(place / kCardCell);
    return groups[{Sorting::Cards, cell.x, cell.z, MaterialIndex(coat), kInfinity}].mesh;
}

void SceneryBatch::AddProp(const Model& model, const Mat4& placement, Color tint, float range) {
    const Vec3 cell = glm::floor(Vec3(placement[3]) / kPropCell);
    Group& group = groups[{Sorting::Props, cell.x, cell.z, MaterialIndex({}), range}];
    const Mesh& near = *model.GetMesh(ModelDetail::Medium);
    group.mesh.Append(near, placement, tint);
    if (Length(near.GetBounds().Size()) * Length(Vec3(placement[1])) >= kLeastFarSize) {
        group.farMesh.Append(*model.GetMesh(ModelDetail::Low), placement, tint);
    }
}

void SceneryBatch::AddBackdrop(Mesh mesh, const Coat& coat) {
    std::shared_ptr<Material>& material = backdropMaterials[MaterialIndex(coat)];
    if (!material) {
        // A copy, so that the backdrop's order does not reach grouped pieces with the same coat.
        material = std::make_shared<Material>(*MaterialOf(coat));
        if (!material->state.IsSeeThrough()) material->state.order = kBackdropOrder;
    }
    Add({.mesh = Sealed(std::move(mesh)), .material = material});
}

std::vector<SceneryPiece> SceneryBatch::Finish() {
    for (auto& [key, group] : groups) {
        const auto [sorting, x, z, material, range] = key;
        SceneryPiece piece{.mesh = Sealed(std::move(group.mesh)), .material = materials[material].second};
        piece.drawDistance = range;
        if (group.farMesh.TriangleCount() > 0) {
            piece.farMesh = Sealed(std::move(group.farMesh));
            piece.farDistance = kFarProps;
        } else if (sorting == Sorting::Props) {
            // No prop here was big enough for a far mesh, so the group ends where others switch to
            // theirs.
            piece.drawDistance = kFarProps;
        }
        Add(std::move(piece));
    }
    groups.clear();
    return std::move(pieces);
}

}  // namespace ZurazUdez

// Gathers scenery into few meshes, each small enough to be culled: what follows the road is merged by stretch, and
// props by cell of the ground.
#pragma once

#include <map>

#include "race/track/road/Road.h"
#include "race/track/theme/SceneryRules.h"

namespace ZurazUdez {

// One draw call, or one copy of a template.
struct SceneryPiece {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    // Takes the mesh's place from `farDistance` on.
    std::shared_ptr<const Mesh> farMesh;
    float farDistance = kInfinity;
    float drawDistance = kInfinity;

    Ref<SceneObject> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::optional<Motion> motion;
};

class SceneryBatch {
public:
    explicit SceneryBatch(const Road& road) : road(road) {}

    // The road's cuts, in unbroken runs over which `wanted(distance)` holds. No run leaves its stretch.
    std::vector<std::vector<float>> Runs(const std::function<bool(float)>& wanted) const;

    // The mesh to add to, for the run that starts at that distance.
    Mesh& AlongRoad(float distance, const Coat& coat, float range = kInfinity);
    Mesh& ForCards(Vec3 place, const Coat& coat);
    void AddProp(const Model& model, const Mat4& placement, Color tint, float range);
    // Land, water and horizon. They are drawn after what stands before them, which saves all the pixels it hides.
    void AddBackdrop(Mesh mesh, const Coat& coat);
    void Add(SceneryPiece piece) { pieces.push_back(std::move(piece)); }

    std::shared_ptr<Material> MaterialOf(const Coat& coat);
    std::vector<SceneryPiece> Finish();

private:
    enum class Sorting { Stretch, Cards, Props };
    struct Group {
        Mesh mesh, farMesh;
    };
    // Materials go by their index, so that the order of the pieces is the same in every run.
    using Key = std::tuple<Sorting, int /*x*/, int /*z*/, size_t /*material*/, float /*range*/>;

    int StretchOf(float distance) const;
    size_t MaterialIndex(const Coat& coat);

    const Road& road;
    std::vector<std::pair<Coat, std::shared_ptr<Material>>> materials;
    std::map<size_t, std::shared_ptr<Material>> backdropMaterials;
    std::map<Key, Group> groups;
    std::vector<SceneryPiece> pieces;
};

}  // namespace ZurazUdez

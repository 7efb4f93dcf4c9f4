/*
 * Replaces many small mesh renderers with a few large ones. OnStart only subscribes; the merging
 * runs when Graphics next announces drawing, and unsubscribes itself so that it happens once.
 * Parts are sorted into cells, their meshes are appended in this object's space, and each cell
 * becomes one child object.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

const Registered<StaticBatch> registered;

struct Cell {
    MeshRenderer* first = nullptr;
    Mesh near, far;
    bool hasFar = false;
};

}  // namespace

void StaticBatch::Describe(Schema<StaticBatch>& schema) {
    schema.Field("cellSize", &StaticBatch::cellSize);
}

void StaticBatch::OnStart() {
    Shared<Graphics>().beforeDrawing.Add(this, &StaticBatch::Merge);
}

void StaticBatch::Merge() {
    Shared<Graphics>().beforeDrawing.RemoveAll(this);
    const Mat4 toLocal = glm::inverse(Pose().Matrix());
    // The key holds what a single renderer can have only one of, besides the square of ground.
    // Height plays no part.
    std::map<std::tuple<int, int, const Material*, int, float>, Cell> cells;
    for (MeshRenderer* part : Object().GetComponentsInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->mesh) continue;
        const Vec3 place = part->WorldBounds().Center() / cellSize;
        // Flooring keeps squares even across zero: with a cellSize of 100, a centre at x = -30
        // falls in square -1 and one at 250 in square 2.
        Cell& cell = cells[{FloorToInt(place.x), FloorToInt(place.z), part->SharedMaterial().get(),
                            part->Object().GetLayer().Index(), part->drawDistance}];
        if (!cell.first) cell.first = part;
        const Mat4 matrix = toLocal * part->Pose().Matrix();
        cell.near.Append(*part->mesh, matrix);
        // A part without a far mesh lends its near one, or it would vanish when the cell switches
        // to the far mesh.
        cell.far.Append(part->farMesh ? *part->farMesh : *part->mesh, matrix);
        cell.hasFar |= part->farMesh != nullptr;
        // The part stays in the scene but is no longer drawn, as the merged mesh now shows it.
        part->SetEnabled(false);
    }
    for (auto& [key, cell] : cells) {
        SceneObject& object = SceneObject::Create("Merged", &Object());
        object.SetLayer(cell.first->Object().GetLayer());
        auto& merged = object.AddComponent<MeshRenderer>();
        merged.mesh = std::make_shared<Mesh>(std::move(cell.near));
        // If no part had a far mesh, the far copy is dropped and the near mesh serves at every
        // distance.
        if (cell.hasFar) merged.farMesh = std::make_shared<Mesh>(std::move(cell.far));
        merged.farDistance = cell.first->farDistance;
        merged.drawDistance = cell.first->drawDistance;
        merged.SetMaterial(cell.first->SharedMaterial());
    }
}

}  // namespace Engine

/*
 * Turns scenery pieces into scene objects in two steps: Show adds the road's at once and hooks
 * into drawing, and BeforeDrawing adds the surroundings on its first call. Between the two, the
 * road, theme and seed are kept as members. Later calls only move the weather along with the
 * camera.
 */
#include "race/track/scenery/TrackScenery.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "race/track/scenery/Scenery.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

const Registered<TrackScenery> registered;

void TrackScenery::Describe(Schema<TrackScenery>& schema) {
    schema.Required("roadRoot", &TrackScenery::roadRoot);
}

void TrackScenery::Show(const Road& road, const TrackLayout& layout) {
    // A copy, as the surroundings are built from it after this call has returned.
    undrawnRoad = road;
    theme = layout.theme;
    seed = layout.Seed();
    // Its pictures paint on threads of their own while the track is made and the first frame prepared.
    if (Shared<Graphics>().HasDrawn()) theme->PaintAhead();
    Object().AddComponent<Environment>([&](Environment& environment) { theme->SetUp(environment); });
    for (const SceneryPiece& piece : BuildRoadPieces(road, *theme)) Add(piece, *roadRoot);
    Shared<Graphics>().beforeDrawing.Add(this, [this] { Guarded([this] { BeforeDrawing(); }); });
}

void TrackScenery::BeforeDrawing() {
    // Emptied before the building starts, so the work is begun only once for each Show, even if it
    // fails partway.
    if (const std::optional<Road> road = std::exchange(undrawnRoad, std::nullopt)) {
        for (const SceneryPiece& piece : BuildSurroundings(*road, *theme, seed).pieces) Add(piece, Object());
        if (theme->weather) weather = &Instantiate(*theme->weather, &Object());
    }
    if (const Camera* camera = weather ? Camera::Main() : nullptr) {
        // Only the camera's heading is followed, not its pitch, so the weather stays upright.
        weather->Pose().SetPositionAndRotation(camera->Pose().Position(),
                                               LookRotation(Flattened(camera->Pose().Forward())));
    }
}

void TrackScenery::Add(const SceneryPiece& piece, SceneObject& parent) {
    // It is made in its place, since prewarmed particles are born at once.
    SceneObject& object =
        piece.object ? Instantiate(*piece.object, parent.Pose().TransformPoint(piece.position), piece.rotation, &parent)
                     : SceneObject::Create("Piece", &parent);
    // Road pieces thus land on the road's own layer.
    object.SetLayer(parent.GetLayer());
    // Must come before the motion is added, whose OnStart takes this pose as its rest. The
    // position is local to the parent, which is why Instantiate above needed it transformed.
    object.Pose().SetLocal(piece.position, piece.rotation, piece.scale);
    if (piece.motion) object.AddComponent<SceneryMotion>().motion = *piece.motion;
    // A piece may be just a copy of a template, which brings its own looks.
    if (!piece.mesh) return;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = piece.mesh;
    renderer.farMesh = piece.farMesh;
    renderer.farDistance = piece.farDistance;
    renderer.drawDistance = piece.drawDistance;
    renderer.SetMaterial(piece.material);
}

}  // namespace ZurazUdez

/*
 * Sets out rings of copies at equal angles when the component is created. Place makes each copy,
 * either an instance of the ring's object or a bare object that draws one of its models, and
 * OnCreate then adds an obstacle for solid rings and collects the spawn areas. Spawners are served
 * last, so several rings can feed the same one.
 */
#include "multiplayer/ground/ArenaProps.h"

#include "engine/render/Renderer.h"

namespace ZurazUdez::MultiPlayer {
namespace {

const Registered<ArenaProps> registered;

constexpr float kLowDetailDistance = 170;

}  // namespace

void PropRing::Describe(Schema<PropRing>& schema) {
    schema.Field("models", &PropRing::models)
        .Field("object", &PropRing::object)
        .Field("spawner", &PropRing::spawner)
        .Required("radius", &PropRing::radius)
        .Field("lift", &PropRing::lift)
        .Field("scale", &PropRing::scale)
        .Field("count", &PropRing::count)
        .Field("phase", &PropRing::phase)
        .Field("turn", &PropRing::turn)
        .Field("solid", &PropRing::solid)
        .Field("drawDistance", &PropRing::drawDistance);
    schema.AfterLoad([](const PropRing& ring) {
        // The two sides are equal when both kinds are given and when neither is, and both cases
        // are refused. Place relies on this when it indexes the models without looking.
        if (ring.models.empty() == !ring.object) throw std::runtime_error("a ring has either models or an object");
    });
}

void ArenaProps::Describe(Schema<ArenaProps>& schema) {
    schema.Field("merged", &ArenaProps::merged)
        .Field("obstacle", &ArenaProps::obstacle)
        .Field("material", &ArenaProps::material)
        .Required("rings", &ArenaProps::rings);
}

void ArenaProps::OnCreate() {
    std::map<Spawner*, std::vector<Ref<SpawnArea>>> areas;
    for (const PropRing& ring : rings) {
        for (int i = 0; i < ring.count; ++i) {
            SceneObject& copy = Place(ring, i);
            if (ring.solid > 0) AddObstacle(copy.Pose().Position(), ring.solid);
            if (ring.spawner) areas[ring.spawner].emplace_back(&copy.RequireComponent<SpawnArea>());
        }
    }
    for (auto& [spawner, places] : areas) spawner->SetSpawnAreas(std::move(places));
}

SceneObject& ArenaProps::Place(const PropRing& ring, int index) {
    // Four copies with a phase of 0.5 stand at 45, 135, 225 and 315 degrees. A count of 0 never
    // gets here, so nothing is divided by it.
    const float angle = 360 * (static_cast<float>(index) + ring.phase) / static_cast<float>(ring.count);
    SceneObject& copy = ring.object ? Instantiate(*ring.object, &Object()) : SceneObject::Create("Prop", merged);
    // The pose is local to the parent, so rings of models centre on `merged` and rings of objects
    // on this component's object. The half turn makes a copy look inwards before the ring's own
    // turn is added.
    copy.Pose().SetLocal(AngleAxis(angle, kUp) * Vec3(0, ring.lift, ring.radius),
                         AngleAxis(angle + 180 + ring.turn, kUp), Vec3(ring.scale));
    if (ring.object) return copy;

    const Model& model = *ring.models[index % ring.models.size()];
    auto& renderer = copy.AddComponent<MeshRenderer>();
    renderer.mesh = model.GetMesh(ModelDetail::Medium);
    renderer.farMesh = model.GetMesh(ModelDetail::Low);
    renderer.farDistance = kLowDetailDistance;
    renderer.drawDistance = ring.drawDistance;
    renderer.SetMaterial(material);
    return copy;
}

// The prefab's radius is 1, so the scale is the radius itself. The ring's scale does not enter
// into it: enlarging the models leaves their obstacles as they were.
void ArenaProps::AddObstacle(Vec3 position, float radius) {
    Instantiate(*obstacle, Flattened(position), {}, &Object()).Pose().SetLocalScale(radius);
}

}  // namespace ZurazUdez::MultiPlayer

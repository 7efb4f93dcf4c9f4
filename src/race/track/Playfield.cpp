/*
 * Measures a play area by growing a zero-size box at the origin over each renderer found under
 * geometryRoot; with none, that single point is returned.
 */
#include "race/track/Playfield.h"

#include "engine/render/Renderer.h"

namespace ZurazUdez {

const Registered<Arena> registered;

void Playfield::Describe(Schema<Playfield>& schema) {
    schema.Required("geometryRoot", &Playfield::geometryRoot);
}

Bounds Playfield::GetBounds() const {
    Bounds bounds{Vec3(0), Vec3(0)};
    for (const Renderer* renderer : geometryRoot->GetComponentsInChildren<Renderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace ZurazUdez

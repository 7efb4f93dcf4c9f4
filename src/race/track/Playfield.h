// The play area of a scene, as the minimap frames it: a race's track, or an arena.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class Playfield : public Component {
public:
    static void Describe(Schema<Playfield>& schema);

    // Of all that is shown under `geometryRoot`, and of the origin.
    Bounds GetBounds() const;
    virtual Vec3 GetStartPoint() { return Pose().Position(); }

    Ref<SceneObject> geometryRoot;
};

class Arena : public Playfield {};

}  // namespace ZurazUdez

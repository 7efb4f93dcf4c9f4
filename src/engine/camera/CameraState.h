// What a virtual camera asks the real one to show, and how two such wishes are mixed.
#pragma once

#include <optional>

#include "engine/content/Schema.h"
#include "engine/math/Rotation.h"

namespace Engine {

struct LensSettings {
    static void Describe(Schema<LensSettings>& schema) { schema.Field("fieldOfView", &LensSettings::fieldOfView); }

    // Degrees, from the bottom of the picture to its top.
    float fieldOfView = 60;
};

// The way that the camera takes in a blend to or from a virtual camera.
enum class BlendHint { Straight, AroundTarget };

struct TransitionSettings {
    static void Describe(Schema<TransitionSettings>& schema) {
        schema.Field("blendHint", &TransitionSettings::blendHint);
    }

    BlendHint blendHint = BlendHint::Straight;
};

struct CameraState {
    void AimAt(Vec3 point, Vec3 worldUp) {
        lookAt = point;
        rotation = LookRotation(point - position, worldUp);
    }

    Vec3 position;
    Quat rotation;
    std::optional<Vec3> lookAt;
    LensSettings lens;
    BlendHint blendHint = BlendHint::Straight;
};

// When both look at something, the mix looks at the point between, so that no subject leaves the picture.
CameraState Lerp(const CameraState& from, const CameraState& to, float t);

}  // namespace Engine

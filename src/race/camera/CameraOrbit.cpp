// For looking round a scene: dragging turns the camera about its target.
#include "engine/Vocabulary.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class CameraOrbit final : public Component {
public:
    static void Describe(Schema<CameraOrbit>& schema) {
        schema.Required("target", &CameraOrbit::target)
            .Field("xRotationSpeed", &CameraOrbit::xRotationSpeed)
            .Field("yRotationSpeed", &CameraOrbit::yRotationSpeed);
    }

private:
    // Aimed once only: turning about the target afterwards keeps it in the same place in view
    // while it stands still.
    void OnCreate() override { Pose().LookAt(target->Position()); }

    void OnLateUpdate() override {
        if (!Input().IsPointerHeld()) return;
        // With a Delta of 0.02, a pointer movement of 50 at speed 1 turns by 1.
        const Vec2 drag = Input().PointerDelta() * Time::Delta();
        Pose().RotateAround(target->Position(), kUp, drag.x * xRotationSpeed);
        // Right is read after the first turn, so the tilt follows the camera's new heading.
        Pose().RotateAround(target->Position(), Pose().Right(), -drag.y * yRotationSpeed);
    }

    Ref<Transform> target;
    float xRotationSpeed = 1, yRotationSpeed = 1;
};

const Registered<CameraOrbit> registered;

}  // namespace ZurazUdez

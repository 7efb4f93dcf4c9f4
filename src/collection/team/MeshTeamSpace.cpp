// The area of the team screen in which a finger spins the preview. The avatar, the characters and the karts stand on
// one turntable, so one rotator serves them all.
#include "engine/ui/pointer/PointerHandlers.h"
#include "framework/ui/widgets/RotateSelected.h"

namespace ZurazUdez {

class MeshTeamSpace : public Component, public PressHandler {
public:
    static void Describe(Schema<MeshTeamSpace>& schema) { schema.Required("rotator", &MeshTeamSpace::rotator); }

    void OnPointerDown(const PointerEvent&) override { rotator->isRotating = true; }
    void OnPointerUp(const PointerEvent&) override { rotator->isRotating = false; }

private:
    void OnDisable() override { rotator->isRotating = false; }

    Ref<RotateSelected> rotator;
};

const Registered<MeshTeamSpace> registered;

}  // namespace ZurazUdez

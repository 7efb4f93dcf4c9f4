/*
 * Turns the pointer's sideways movement in each update into a rotation about the up axis.
 */
#include "framework/ui/widgets/RotateSelected.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Framework::inline UI {

const Registered<RotateSelected> registered;

void RotateSelected::Describe(Schema<RotateSelected>& schema) {
    schema.Field("isRotating", &RotateSelected::isRotating)
        .Field("rotSpeed", &RotateSelected::rotSpeed)
        .Field("objectToRotate", &RotateSelected::objectToRotate);
}

void RotateSelected::OnUpdate() {
    if (!isRotating || !objectToRotate) return;
    constexpr float kAxisPerCanvasUnit = 0.15f;
    // Dividing by the scale factor makes a drag count alike on all resolutions. Two pixels at
    // factor 2 are one unit, or 0.15, which at speed 200 turns the object by -30 degrees.
    const float axis = Input().PointerDelta().x / Canvas::ScaleFactor() * kAxisPerCanvasUnit;
    objectToRotate->Rotate(kUp * -ToRadians(axis * rotSpeed));
}

}  // namespace Framework::inline UI

// Turns a 3D preview with the finger, for as long as it is told to.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline UI {

class RotateSelected : public Component {
public:
    static void Describe(Schema<RotateSelected>& schema);

    void SetObjectToRotate(Transform* object) { objectToRotate = object; }
    void SetObjectToRotate(bool rotating) { isRotating = rotating; }

    bool isRotating = false;
    float rotSpeed = 200;
    Ref<Transform> objectToRotate;

private:
    void OnUpdate() override;
};

}  // namespace Framework::inline UI

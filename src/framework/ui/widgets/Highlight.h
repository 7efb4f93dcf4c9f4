// One bouncing pulse of an object's scale, after which it removes itself.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline UI {

class Highlight : public OptimizedGameObject {
public:
    static void Describe(Schema<Highlight>& schema);
    // Starts over if the object is still pulsing.
    static void Apply(SceneObject& object, float amplitude, float duration, float delay);

    // Every pulse is equally large, whatever this says.
    float amplitude = 1;
    float duration = 1, delay = 0;

private:
    void OnStart() override;
};

}  // namespace Framework::inline UI

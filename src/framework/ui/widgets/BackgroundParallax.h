// A repeating texture that slides sideways, with as many repeats as keep it square on this screen.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/RawImage.h"

namespace Framework::inline UI {

namespace AspectRatio {

// The common screen shape that the main camera comes nearest to: (4, 3), (3, 2), (16, 9) or (19.5, 9).
Vec2 GetAspectRatio();

}  // namespace AspectRatio

class BackgroundParallax : public Component {
public:
    static void Describe(Schema<BackgroundParallax>& schema);

    float parallaxSpeed = 0;  // repeats a frame
    // Whether it reaches beyond the sides of a very wide screen.
    bool forceExpandSizes = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<RawImage> background;
};

}  // namespace Framework::inline UI

// Makes an element spring into its place, in real time, whenever it is switched on. It touches nothing below it, so
// the kit can put it on frames whose contents have animators of their own.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline UI {

class Entrance : public Component {
public:
    static void Describe(Schema<Entrance>& schema);

    // Where it starts from.
    Vec2 offset;
    float scale = 1;
    float delay = 0, duration = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override { Apply(1); }
    void Apply(float value);

    float progress = 1;
    Vec3 restingScale{1};
};

}  // namespace Framework::inline UI

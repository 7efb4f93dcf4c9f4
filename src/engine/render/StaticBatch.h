// Merges the mesh renderers below it, which must never move or change, into one for each material and square of
// ground. It does so before the first frame that is drawn.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class StaticBatch : public Component {
public:
    static void Describe(Schema<StaticBatch>& schema);

    void OnStart() override;

private:
    void Merge();

    float cellSize = 100;
};

}  // namespace Engine

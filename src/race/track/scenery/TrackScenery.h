// Shows a track in its theme. The road is there from the start, for the minimap; the land and the props are only made
// when a frame is first drawn, so a race that nobody watches pays nothing for them.
#pragma once

#include "race/track/scenery/SceneryBatch.h"

namespace ZurazUdez {

class TrackScenery : public Component {
public:
    static void Describe(Schema<TrackScenery>& schema);

    void Show(const Road& road, const TrackLayout& layout);

    // Gets the road's renderers, on its own layer.
    Ref<SceneObject> roadRoot;

private:
    static void Add(const SceneryPiece& piece, SceneObject& parent);
    void BeforeDrawing();

    std::optional<Road> undrawnRoad;
    std::shared_ptr<const TrackTheme> theme;
    uint64_t seed = 0;
    Ref<SceneObject> weather;
};

}  // namespace ZurazUdez

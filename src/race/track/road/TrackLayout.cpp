/*
 * Binds the layout's fields to their names in scene files and reads them from there. OfScene
 * parses just the layout out of the file, while CourseOfScene builds an object from the same scene
 * under the world's templates.
 */
#include "race/track/road/TrackLayout.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/World.h"

#include "engine/content/FileIndex.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

void RoadCorner::Describe(Schema<RoadCorner>& schema) {
    schema.Required("at", &RoadCorner::at)
        .Field("radius", &RoadCorner::radius)
        .Field("height", &RoadCorner::height)
        .Field("width", &RoadCorner::width)
        .Field("bank", &RoadCorner::bank);
}

void TrackLayout::Describe(Schema<TrackLayout>& schema) {
    schema.Required("theme", &TrackLayout::theme)
        .Required("corners", &TrackLayout::corners)
        .Field("bridges", &TrackLayout::bridges)
        .Field("itemBoxes", &TrackLayout::itemBoxes)
        .Field("coins", &TrackLayout::coins)
        .Field("pads", &TrackLayout::pads)
        .Field("ramps", &TrackLayout::ramps)
        .Field("hazards", &TrackLayout::hazards)
        .Field("puddles", &TrackLayout::puddles);
}

TrackLayout TrackLayout::OfScene(std::string_view sceneName) {
    FileIndex& files = Shared<FileIndex>();
    const Node& scene = files.Parsed(files.Require(sceneName, kSceneExtension));
    return ReadValue<TrackLayout>(scene.Required("with").Required("layout"));
}

SceneObject& TrackLayout::CourseOfScene(std::string_view sceneName) {
    auto& world = Shared<World>();
    SceneObject& course = world.NewObject("Track", &world.Templates());
    // The track has to be the scene's first child, and the list must not be empty.
    ObjectBuilder::Fill(course, Resources::Document(sceneName, kSceneExtension)["children"].Items().front());
    return course;
}

uint64_t TrackLayout::Seed() const {
    uint64_t seed = 0;
    // Corners at x 10 and 20 give 10 * 31 + 20 = 330. Order counts, but of each corner only the
    // rounded x does, so a change of z, radius or height keeps the seed. Negative x and long lists
    // wrap round, which is well defined for unsigned numbers.
    for (const RoadCorner& corner : corners) seed = seed * 31 + static_cast<uint64_t>(RoundToInt(corner.at.x));
    return seed;
}

}  // namespace ZurazUdez

/*
 * Records the component's track as the shared last choice and puts the material at that track's
 * index on the renderer.
 */
#include "race/track/builders/MaterialSelection.h"

#include "engine/render/Renderer.h"

namespace ZurazUdez {

namespace {

struct LastSelection {
    ETracks track = ETracks::Zivovivavev;
};

const Registered<MaterialSelection> registered;

}  // namespace

void MaterialSelection::Describe(Schema<MaterialSelection>& schema) {
    schema.Field("trackSelected", &MaterialSelection::trackSelected).Field("materials", &MaterialSelection::materials);
}

ETracks MaterialSelection::TrackSelected() {
    return Shared<LastSelection>().track;
}

void MaterialSelection::OnCreate() {
    Shared<LastSelection>().track = trackSelected;
    const auto index = static_cast<size_t>(trackSelected);
    // An index past the end or an empty slot ends here, and a renderer is required only once a
    // material is found.
    if (index < materials.size() && materials[index]) RequireComponent<Renderer>().SetMaterial(materials[index]);
}

}  // namespace ZurazUdez

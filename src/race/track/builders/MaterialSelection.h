// Gives the renderer beside it one of several materials, by track: for a model that all tracks share.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

class MaterialSelection : public Component {
public:
    static void Describe(Schema<MaterialSelection>& schema);

    // The last choice that any of them made.
    static ETracks TrackSelected();

    void OnCreate() override;

    ETracks trackSelected = ETracks::Zivovivavev;
    // By the track's number. Where there is none, the renderer keeps its own.
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace ZurazUdez

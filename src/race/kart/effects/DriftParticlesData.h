// The catalogue of drift skins, in the shop's order: the asset "Drift Particles".
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "race/kart/effects/DriftSkin.h"

namespace ZurazUdez {

class DriftParticlesData {
public:
    struct Drifts {
        static void Describe(Schema<Drifts>& schema);

        DriftSkin skin = DriftSkin::Smoke_Default;
        Ref<SceneObject> particles;
        std::shared_ptr<const Sprite> storeThumbnail;
        int price = 0;
    };

    static void Describe(Schema<DriftParticlesData>& schema);
    static DriftParticlesData* Instance();

    int Count() const { return static_cast<int>(allDrifts.size()); }
    // These throw for a skin or an index that is not listed.
    SceneObject& GetPrefab(DriftSkin skin) const;
    const std::shared_ptr<const Sprite>& GetThumbnail(int index) const { return allDrifts.at(index).storeThumbnail; }
    int GetPrice(int index) const { return allDrifts.at(index).price; }

    std::vector<Drifts> allDrifts;
};

}  // namespace ZurazUdez

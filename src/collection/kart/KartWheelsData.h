// "Kart Wheels": the wheels of every set of tires, in the order of MiniTires.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/Vocabulary.h"
#include "engine/content/LazyTemplate.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"

namespace ZurazUdez {

struct KartWheelsInfo {
    static void Describe(Schema<KartWheelsInfo>& schema);

    MiniTires tiresOf = MiniTires::Default;
    LazyTemplate frontWheel, backWheel;
};

struct KartWheelsData {
    static void Describe(Schema<KartWheelsData>& schema);
    static KartWheelsData* Instance();

    // The default tires for a value that is no member.
    const KartWheelsInfo& GetWheelsMesh(MiniTires tires) const;

    std::shared_ptr<Material> lockedMaterial;
    std::vector<KartWheelsInfo> kartWheelsInfo;
};

}  // namespace ZurazUdez

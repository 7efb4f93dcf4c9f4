/*
 * Loads the wheels of each set of tires and holds them to the order of MiniTires, so that
 * GetWheelsMesh can use the number of the tires as an index.
 */
#include "collection/kart/KartWheelsData.h"

namespace ZurazUdez {

namespace {
const Registered<KartWheelsData> registered;
}

void KartWheelsInfo::Describe(Schema<KartWheelsInfo>& schema) {
    schema.Required("tiresOf", &KartWheelsInfo::tiresOf);
    schema.Required("frontWheel", &KartWheelsInfo::frontWheel).Required("backWheel", &KartWheelsInfo::backWheel);
}

void KartWheelsData::Describe(Schema<KartWheelsData>& schema) {
    schema.Required("lockedMaterial", &KartWheelsData::lockedMaterial);
    schema.Field("kartWheelsInfo", &KartWheelsData::kartWheelsInfo).AfterLoad([](const KartWheelsData& data) {
        if (!std::ranges::equal(data.kartWheelsInfo, EnumValues<MiniTires>(), {}, &KartWheelsInfo::tiresOf)) {
            throw ContentError("each set of tires must be listed once, in order");
        }
    });
}

KartWheelsData* KartWheelsData::Instance() {
    return Resources::Only<KartWheelsData>("Kart Wheels", "No Kart Wheels Data found!.");
}

const KartWheelsInfo& KartWheelsData::GetWheelsMesh(MiniTires tires) const {
    Log::Debug("{}", EnumName(tires));
    // A negative value turns into a huge size_t, so it falls back to entry 0 like one that is too
    // large. The check after loading leaves no empty list, so entry 0 exists.
    const auto index = static_cast<size_t>(tires);
    return kartWheelsInfo[index < kartWheelsInfo.size() ? index : 0];
}

}  // namespace ZurazUdez

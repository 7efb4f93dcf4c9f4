/*
 * Checks the drift effects against the DriftSkin enum: the table is as long as the enum, and each
 * value, used as an index or a key, finds a thumbnail and a particle prefab that bear its own
 * name.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "race/kart/effects/DriftParticlesData.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using DriftParticles = EngineTest;

TEST_F(DriftParticles, EverySkinIsListedAtItsOwnNumberWithItsOwnEffect) {
    const DriftParticlesData& data = *DriftParticlesData::Instance();
    ASSERT_EQ(data.Count(), EnumCount<DriftSkin>());
    for (DriftSkin skin : EnumValues<DriftSkin>()) {
        EXPECT_EQ(data.GetThumbnail(static_cast<int>(skin))->name, EnumName(skin));
        EXPECT_EQ(data.GetPrefab(skin).Name(), EnumName(skin));
        EXPECT_TRUE(data.GetPrefab(skin).GetComponent<ParticleSystem>());
    }
    EXPECT_THROW(data.GetPrefab(static_cast<DriftSkin>(99)), std::out_of_range);
}

}  // namespace
}  // namespace ZurazUdez

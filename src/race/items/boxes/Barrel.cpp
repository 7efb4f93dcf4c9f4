/*
 * Takes an item box through its cycle of whole, broken, gone and back, with the pool's spawn and
 * despawn events as the turning points. Spawning makes it whole and ties a red one's colour to the
 * player's rank; despawning cuts that tie. Breaking hides it, books its return and then settles
 * what the kart gets. One test, IsRedNow, decides both the colour shown and the event sent, so the
 * two agree.
 */
#include "race/items/boxes/Barrel.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolManaged.h"
#include "progression/missions/MissionManager.h"
#include "race/effects/BlobShadow.h"
#include "race/flow/GameManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/KartAudio.h"
#include "race/pickups/PopIn.h"

namespace ZurazUdez {
namespace {

// Ranks count from 0, so 2 is third place.
constexpr int kBestRankForRed = 2;
// In seconds from the break.
constexpr float kDespawnDelay = 0.5f, kRespawnDelay = 1;

// Reached through Shared, so barrels draw their sounds from one generator and not from one each.
struct BreakupSounds {
    RandomGenerator random;
};

}  // namespace

const Registered<Barrel> registered;

void Barrel::Describe(Schema<Barrel>& schema) {
    schema.Field("isRedBarrel", &Barrel::isRedBarrel)
        .Field("rotationSpeed", &Barrel::rotationSpeed)
        .Required("modelsContainer", &Barrel::modelsContainer)
        .Required("regularBarrel", &Barrel::regularBarrel)
        .Required("redBarrel", &Barrel::redBarrel)
        .Required("breakupParticleSystem", &Barrel::breakupParticleSystem)
        .Required("breakupSFX", &Barrel::breakupSFX);
}

void Barrel::OnCreate() {
    CachedPoolManaged()->OnSpawn.Add(this, &Barrel::OnSpawn);
    CachedPoolManaged()->OnDespawn.Add(this, &Barrel::OnDespawn);
}

void Barrel::OnUpdate() {
    modelsContainer->Pose().Rotate(kUp * (rotationSpeed * Time::Delta()));
}

void Barrel::OnSpawn() {
    collector = nullptr;
    SetWhole(true);
    PopIn(*this, *modelsContainer);
    if (!isRedBarrel) return;
    // Before the start the colour is left as it is, and the first change of rank sets it.
    if (const GameManager* game = GameManager::Instance(); game && game->HasGameStarted()) ShowColor();
    EventManager::StartListening(EZurazUdezEvent::PlayerRankChanged, this, &Barrel::ShowColor);
}

void Barrel::OnDespawn() {
    EventManager::StopListening(EZurazUdezEvent::PlayerRankChanged, this, &Barrel::ShowColor);
}

// Without a player kart it counts as regular.
bool Barrel::IsRedNow() const {
    const BaseKart* player = BaseKart::PlayerKart();
    return isRedBarrel && player && player->GetRank() >= kBestRankForRed;
}

void Barrel::ShowColor() {
    regularBarrel->SetActive(!IsRedNow());
    redBarrel->SetActive(IsRedNow());
}

void Barrel::SetWhole(bool isWhole) {
    // The collider goes with the models, so a broken barrel cannot be hit again while it waits for
    // its despawn.
    CachedCollider()->SetEnabled(isWhole);
    modelsContainer->SetActive(isWhole);
    RequireComponent<BlobShadow>().SetEnabled(isWhole);
}

void Barrel::GetBrokenBy(BaseKart& kart) {
    collector = &kart;
    SetWhole(false);
    breakupParticleSystem->Play();
    kart.Audio()->PlaySound(Shared<BreakupSounds>().random.Pick(breakupSFX));
    // Both calls come before the early returns below, so the barrel returns whatever the kart
    // gets.
    CachedPoolManaged()->DespawnDelayed(kDespawnDelay);
    CachedPoolManaged()->Respawn(kRespawnDelay);

    // A kart that already holds an item still breaks the barrel, but gets nothing and adds nothing
    // to the mission.
    if (kart.PowerupUsage()->PowerupPrefab()) return;
    // Rivals draw at once; for the player only an event goes out, and its listeners take it from
    // there.
    if (!kart.IsPlayer()) return kart.PowerupUsage()->AssignRandom();
    EventManager::TriggerEvent(IsRedNow() ? EZurazUdezEvent::PlayerHitRedBarrel : EZurazUdezEvent::PlayerHitBarrel,
                               &kart);
    MissionManager::IncrementMission(MissionType::Barrels_Break);
}

}  // namespace ZurazUdez

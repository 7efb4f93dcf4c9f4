/*
 * Handles a coin's spawn, pickup, drop and return to the pool, and leaves what happens after a
 * pickup or a drop to the states of its state machine. The collider doubles as the sign that the
 * coin can be taken: a spawn enables it, and a pickup is refused while it is off.
 */
#include "race/pickups/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManaged.h"
#include "race/kart/BaseKart.h"
#include "race/pickups/PopIn.h"

namespace ZurazUdez {

const Registered<Coin> registered;

void Coin::Describe(Schema<Coin>& schema) {
    schema.Field("value", &Coin::value)
        .Field("specialCoin", &Coin::specialCoin)
        .Field("rotationSpeed", &Coin::rotationSpeed)
        .Required("model", &Coin::model)
        .Required("trailsParticleSystem", &Coin::trailsParticleSystem)
        .Field("coinGrabSFX", &Coin::coinGrabSFX);
}

void Coin::OnCreate() {
    CachedFSM()->Initialize(this);
    CachedPoolManaged()->OnSpawn.Add(this, &Coin::OnSpawn);
    CachedPoolManaged()->OnDespawn.Add(this, &Coin::OnDespawn);
    trailsParticleSystem->emitting = false;
}

void Coin::OnUpdate() {
    model->Pose().Rotate(kUp * (rotationSpeed * spinFactor * Time::Delta()));
}

void Coin::OnSpawn() {
    // Remembered because the coin may be elsewhere by the time it despawns, and goes back to this
    // pose then.
    spawnPose = {Pose().Position(), Pose().Rotation()};
    SetRootLayer(Object(), Layer());
    dropped = false;
    CachedCollider()->SetEnabled(true);
    PopIn(*this, *model);
}

void Coin::OnDespawn() {
    // The state is cleared before the pose is restored, so that no state of the last pickup is
    // still set when the coin is back in its place.
    CachedFSM()->SetState({});
    Pose().SetPositionAndRotation(spawnPose.position, spawnPose.rotation);
}

void Coin::GetPickedUpBy(BaseKart& kart) {
    // Two karts can touch it in one physics step.
    if (!CachedCollider()->IsEnabled()) return;
    // Set before the state changes, so that the state entered can already tell whose kart took the
    // coin.
    collector = &kart;
    // The player takes any coin, with a sound. A rival takes ordinary ones silently, and a special
    // coin stays where it is when a rival touches it.
    if (kart.Object().Tag() == BaseKart::kPlayerTag) {
        CachedFSM()->SetState(kToUIState);
        AudioManager::Instance()->Play2DClip(coinGrabSFX);
    } else if (!specialCoin) {
        CachedFSM()->SetState(kGrabState);
    }
}

void Coin::Drop() {
    // Set ahead of the state change, and cleared again by the next spawn.
    dropped = true;
    CachedFSM()->SetState(kDropState);
}

}  // namespace ZurazUdez

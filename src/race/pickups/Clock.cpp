/*
 * Takes a clock round its pooled cycle: a spawn makes it available and pops the model in, a pickup
 * announces the current track's bonus, and a routine then hides it, waits for the effect and sends
 * it back to the pool with a timed return.
 */
#include "race/pickups/Clock.h"

#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolManaged.h"
#include "race/flow/RaceManager.h"
#include "race/flow/TrackData.h"
#include "race/pickups/PopIn.h"

namespace ZurazUdez {

const Registered<Clock> registered;

constexpr float kRespawnDelay = 2;

void Clock::Describe(Schema<Clock>& schema) {
    schema.Field("rotationSpeed", &Clock::rotationSpeed)
        .Required("model", &Clock::model)
        .Field("clockGrabSFX", &Clock::clockGrabSFX)
        .Required("clockGrabParticles", &Clock::clockGrabParticles);
}

void Clock::OnCreate() {
    CachedPoolManaged()->OnSpawn.Add(this, &Clock::OnSpawn);
}

void Clock::OnUpdate() {
    model->Pose().Rotate(kUp * (rotationSpeed * Time::Delta()));
}

void Clock::OnSpawn() {
    // The pool reuses the object, so the mark of the last pickup has to be cleared on each spawn.
    isTaken = false;
    PopIn(*this, *model);
}

void Clock::GetPickedUp() {
    // Tests and marks in one step, so a second touch before the next spawn gives no second bonus.
    if (std::exchange(isTaken, true)) return;
    AudioManager::Instance()->Play2DClip(clockGrabSFX);
    clockGrabParticles->Play();
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerCollectedClock,
                               RaceManager::Current()->CurrentTrackData()->clockBonus);
    StartRoutine(Vanish());
}

Routine Clock::Vanish() {
    // Hides the model alone; the object stays in play until its particles have died out.
    model->SetActive(false);
    while (clockGrabParticles->IsAlive()) co_await EndOfFrame();
    CachedPoolManaged()->Despawn();
    // The delay begins after the effect, not at the touch: with particles that live 1.5 seconds,
    // the clock is back about 3.5 seconds after the pickup.
    CachedPoolManaged()->Respawn(kRespawnDelay);
}

}  // namespace ZurazUdez

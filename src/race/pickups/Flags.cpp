/*
 * Switches a gate between its waiting and passed looks. A trigger by the player's collider plays
 * the effects, hides the arrow, paints the flags and schedules ResetFlag, which undoes the arrow
 * and the paint. The arrow's active state is also what IsPassed reads, so hiding or showing it
 * changes more than the look.
 */
#include "race/pickups/Flags.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

const Registered<Flags> registered;

namespace {

constexpr Color kPassed = Color::FromBytes(40, 207, 20), kPassedEmission = Color::FromBytes(68, 145, 38);
constexpr Color kWaiting = Color::FromBytes(178, 0, 3), kWaitingEmission = Color::FromBytes(106, 5, 5);
constexpr float kPassedSeconds = 11;

}  // namespace

void Flags::Describe(Schema<Flags>& schema) {
    // ResetFlag is registered as a method because CallLater finds it by that name; the two strings
    // must stay the same.
    schema.Required("flagsRendererL", &Flags::flagsRendererL)
        .Required("flagsRendererR", &Flags::flagsRendererR)
        .Required("indicatorArrow", &Flags::indicatorArrow)
        .Field("flagPassedSFX", &Flags::flagPassedSFX)
        .Required("flagPassedParticles", &Flags::flagPassedParticles)
        .Method("ResetFlag", &Flags::ResetFlag);
}

void Flags::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != BaseKart::kPlayerTag) return;
    AudioManager::Instance()->Play2DClip(flagPassedSFX);
    flagPassedParticles->Play();
    indicatorArrow->SetActive(false);
    Paint(kPassed, kPassedEmission);
    CallLater("ResetFlag", kPassedSeconds);
}

void Flags::ResetFlag() {
    indicatorArrow->SetActive(true);
    Paint(kWaiting, kWaitingEmission);
}

void Flags::Paint(Color color, Color emission) {
    for (Renderer* flag : {flagsRendererL.Get(), flagsRendererR.Get()}) {
        flag->OwnMaterial()->SetColor(color);
        flag->OwnMaterial()->SetColor("_EmissionColor", emission);
    }
}

}  // namespace ZurazUdez

/*
 * Carries out what happens to a kart that is hit, by an item or by an obstacle. Both paths end in
 * the state machine's hit state, which doubles as the guard against a second hit. An obstacle's
 * hit also starts a spell of blinking invulnerability, which holds off further obstacles.
 */
#include "app/analytics/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "framework/events/EventManager.h"
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManager.h"
#include "race/flow/GameManager.h"
#include "race/kart/BaseKart.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartCollisions.h"
#include "race/pickups/Coin.h"

namespace ZurazUdez {
namespace {

constexpr float kInvulnerableSeconds = 3;
constexpr float kBlinkSeconds = 0.1f;

}  // namespace

bool BaseKart::IsHit() {
    return CachedFSM()->CurrentStateIs(kHitState);
}

void BaseKart::GetHitBy(BaseKart* other, std::string_view powerupName) {
    // The machine that drives this kart decides on the hit, so a copy of it ignores the call.
    if (!IsLocal() || GameManager::Instance()->IsGameFinished() || IsHit()) return;
    // Signalled ahead of SetState, while IsHit is still false.
    onHit(other, powerupName);
    if (isPlayer) {
        EventManager::TriggerEvent(EZurazUdezEvent::PlayerHit);
        if (!powerupName.empty()) {
            AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay::G_EnemyHits,
                                                            {{"powerup", std::string(powerupName)}});
        }
    } else if (other && other->isPlayer) {
        EventManager::TriggerEvent(EZurazUdezEvent::EnemyHit);
    }
    // In the arena an item can outlast the kart that used it.
    if (other) {
        other->Audio()->PlayVoice(CharacterShouts::OnHitOpponent);
        if (other->characterAnimator) other->characterAnimator->SetTrigger("success");
    }
    CachedFSM()->SetState(kHitState);
}

void BaseKart::GetHitByObj() {
    if (IsHit() || isInvulnerable) return;
    Audio()->PlayVoice(CharacterShouts::OnHitByOpponent);
    Audio()->PlaySound(Collisions()->powerupSFX);
    CachedFSM()->SetState(kHitState);
    StartRoutine(Invulnerability());
}

Routine BaseKart::Invulnerability() {
    // The list is taken once and used over many frames, hence the null check before each use.
    const auto found = modelTransform->Object().GetComponentsInChildren<Renderer>();
    const std::vector<Ref<Renderer>> skinRenderers(found.begin(), found.end());
    const auto show = [&](bool visible) {
        for (Renderer* renderer : skinRenderers) {
            if (renderer) renderer->SetEnabled(visible);
        }
    };

    isInvulnerable = true;
    bool visible = true;
    for (Stopwatch lasted, blink; !lasted.HasReached(kInvulnerableSeconds);) {
        lasted.Tick();
        blink.Tick();
        // Restarting at each switch gives roughly 30 switches in the 3 seconds, fewer at low frame
        // rates.
        if (blink.HasPassed(kBlinkSeconds)) {
            blink.Restart();
            show(visible = !visible);
        }
        co_await EndOfFrame();
    }
    // The last switch may have left the kart hidden.
    show(true);
    isInvulnerable = false;
}

void BaseKart::DropCoin() {
    // One unit along the kart's own up axis, which tilts with the kart.
    PoolManager::SpawnAt("Coin 1", Pose().TransformPoint(kUp), {}, nullptr, &Object()).RequireComponent<Coin>().Drop();
}

}  // namespace ZurazUdez

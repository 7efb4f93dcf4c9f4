// An arm that hits nobody: its kart changes places with the one that it reaches, and items in its way are destroyed.
#include "engine/physics/Collider.h"
#include "engine/scene/Stopwatch.h"
#include "race/camera/RaceCamera.h"
#include "race/items/ItemEffects.h"
#include "race/items/striking/Hinge.h"
#include "race/kart/KartSpeedBoost.h"

namespace ZurazUdez {

// Takes the arm's movement from Hinge, but replaces its trigger handler without calling it, so
// touching a kart starts a swap and not a strike.
class Yoyo final : public Hinge {
    static constexpr float kSwapSeconds = 0.5f, kBoostSeconds = 0.25f;

    void DoOnTriggerEnter(Collider& other) override {
        if (other.Tag() == kSolidTag) {
            SpawnClash(other.Pose().Position());
            if (auto* item = other.GetComponent<PowerupBase>()) item->DestroySelf();
        } else if (BaseKart* kart = KartOf(other); kart && owner && !isSwapping) {
            if (owner->IsPlayer()) owner->SpeedBoost()->Apply(kBoostSeconds, 0, kBoostSeconds, 1, 1);
            PlayOnOwner(sfxOnHit);
            StartRoutine(Swap(kart));
        }
    }

    Routine Swap(Ref<BaseKart> other) {
        isSwapping = true;
        // Both ends are fixed at the start, so driving during the swap doesn't shift them. After
        // 0.25 of the 0.5 seconds both karts are at the midpoint.
        const Vec3 here = owner->Pose().Position(), there = other->Pose().Position();
        const Ref<RaceCamera> camera = owner->IsPlayer() || other->IsPlayer() ? RaceCamera::Instance() : nullptr;
        // Either kart may be destroyed between frames, so both are tested before each step.
        for (Stopwatch t; !t.HasPassed(kSwapSeconds) && owner && other; t.Tick()) {
            const float swapped = t.FractionOf(kSwapSeconds);
            owner->Pose().SetPosition(Lerp(here, there, swapped));
            other->Pose().SetPosition(Lerp(there, here, swapped));
            if (camera) camera->speedBoost = swapped;
            co_await NextFrame();
        }
        isSwapping = false;
    }

    bool isSwapping = false;
};

const Registered<Yoyo> registered;

}  // namespace ZurazUdez

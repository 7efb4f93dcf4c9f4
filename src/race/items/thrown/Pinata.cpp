// A thrown item that leaves its kart in a shower of confetti.
#include "progression/missions/MissionManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/thrown/Throwable.h"

namespace ZurazUdez {

class Pinata final : public Throwable {
public:
    static void Describe(Schema<Pinata>& schema) {
        // CallLater in Use finds the method by this name, so the two strings must stay the same.
        schema.Inherit<Throwable>().Method("StopConfettiEmission", &Pinata::StopConfettiEmission);
    }

    // The confetti starts with the throw and stops after half a second, whether or not the flight
    // is over by then.
    void Use() override {
        Throwable::Use();
        SetEmitting(Object(), true);
        CallLater("StopConfettiEmission", kConfettiSeconds);
    }

    // The mission counts every kart hit, after the base class has dealt with the hit and its
    // effect.
    void HitKart(BaseKart& kart) override {
        Throwable::HitKart(kart);
        MissionManager::IncrementMission(MissionType::Pinata_Hit);
    }

private:
    static constexpr float kConfettiSeconds = 0.5f;

    void StopConfettiEmission() { SetEmitting(Object(), false); }
};

const Registered<Pinata> registered;

}  // namespace ZurazUdez

// The fixture for tests of items: a real race in which nobody drives, so that karts stand where they are put.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/PowerUpButton.h"
#include "race/kart/KartSpeedBoost.h"
#include "race/kart/control/KartRaceAIController.h"
#include "race/track/TrackUtils.h"
#include "race/track/WaypointManager.h"
#include "support/RaceTest.h"

namespace ZurazUdez {

class ItemRaceTest : public RaceTest {
protected:
    // The karts stand in the order given, the leader first, 25 apart on the way to the first barrels.
    void StartStillRace(std::array<int, 6> order = {0, 1, 2, 3, 4, 5}) {
        StartRace();
        for (int rank = 0; rank < 6; ++rank) {
            RaceKart& kart = Kart(order[rank]);
            kart.SpeedBoost()->SetMaxSpeed(0);
            if (auto* rival = kart.GetComponent<KartRaceAIController>()) rival->SetEnabled(false);
            Put(kart, 140 - 25 * rank);
            kart.onHit.Add(&kart, [this, &kart](BaseKart*, std::string_view name) {
                hits.push_back({&kart, std::string(name)});
            });
        }
        RunSeconds(0.5f);
    }

    // That far along the gates from the start line.
    static void Put(BaseKart& kart, float distance, float right = 0) {
        const auto& gates = KartTrackProgress::WaypointManager()->Waypoints();
        for (size_t i = 0;; ++i) {
            const Vec3 from = gates[i]->Pose().Position(), way = gates[i + 1]->Pose().Position() - from;
            if (distance > Length(way)) {
                distance -= Length(way);
                continue;
            }
            const Quat heading = LookRotation(Flattened(way));
            return Put(kart, from + Normalized(way) * distance + heading * kRight * right, heading);
        }
    }

    static void Put(BaseKart& kart, Vec3 position, Quat heading) {
        kart.Pose().SetPositionAndRotation(TrackUtils::GroundOrSelf(position, BaseKart::kRideHeight), heading);
        kart.CachedRigidbody()->velocity = {};
        kart.SetDirection(heading * kForward);
    }

    static void PutAhead(BaseKart& kart, const BaseKart& other, float distance) {
        Put(kart, other.Pose().Position() + other.Forward() * distance, LookRotation(Flattened(other.Forward())));
    }

    static PowerupBase& Prefab(EPowerUps kind) {
        return Resources::Template(fmt::format("Powerups/{}", EnumName(kind))).RequireComponent<PowerupBase>();
    }

    // Gives the live item, unless it has let go of its kart at once.
    static Ref<PowerupBase> Use(BaseKart& kart, EPowerUps kind) {
        kart.PowerupUsage()->SetPowerupPrefab(Prefab(kind));
        kart.PowerupUsage()->UsePowerup();
        return kart.PowerupUsage()->PowerupInstance();
    }

    static int Steps(std::string_view mission) {
        return DataManager::LocalData().missionProgress[std::string(mission)];
    }

    using Blow = std::pair<const BaseKart*, std::string>;
    std::vector<Blow> hits;
};

}  // namespace ZurazUdez

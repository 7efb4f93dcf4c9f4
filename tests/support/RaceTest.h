// The fixture for tests in a real race: launched as the menus launch it, on a real track, with no backend.
#pragma once

#include "app/save/DataManager.h"
#include "modes/launch/RaceLoader.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/kart/KartTrackProgress.h"
#include "race/kart/RaceKart.h"
#include "race/track/Waypoint.h"
#include "support/EngineTest.h"

namespace ZurazUdez {

class RaceTest : public EngineTest {
protected:
    static constexpr float kLapTime = 50, kClockBonus = 17;

    static void Launch(ERaceMode mode = ERaceMode::WinTheRace, std::string_view cupID = kCustomRaceCupID) {
        RaceLoader::Instance()->SetupRace(QuickMode::SingleRace, ETracks::Rio, ETrackVariation::Original, mode, true,
                                          kLapTime, kClockBonus, 0.5f, std::string(cupID), 0);
    }

    // Both return at the start signal.
    void StartRace(ERaceMode mode = ERaceMode::WinTheRace, std::string_view cupID = kCustomRaceCupID) {
        Launch(mode, cupID);
        AwaitNextRace();
    }

    void AwaitNextRace() {
        const Ref<RaceManager> last = RaceManager::Current();
        Await([&] { return !last && RaceManager::Current(); });
        Race().trackShowoff = false;
        Await([] { return Race().HasGameStarted(); });
    }

    // Throws, and so ends the test, when it does not come about.
    template <class Condition>
    void Await(Condition condition, float maxSeconds = 30) {
        if (!RunUntil(condition, maxSeconds)) throw std::runtime_error("waited in vain in " + Scenes::ActiveName());
    }

    static RaceManager& Race() { return *RaceManager::Current(); }
    static RaceStats& Stats() { return Race().RaceStats(); }
    static RaceKart& Kart(size_t index) { return Race().Karts().at(index)->RequireComponent<RaceKart>(); }
    static RaceKart& Player() { return Kart(0); }

    // Carries it through one gate a frame, above all that lies on the road, until it has come that many laps.
    void Carry(RaceKart& kart, float laps) {
        while (kart.RaceProgress() <= laps || kart.TrackProgress()->CurrentLap() < FloorToInt(laps)) {
            const Transform& gate = kart.TrackProgress()->CurrentWaypoint()->Pose();
            kart.Pose().SetPosition(gate.Position() + gate.Forward() * 8.f + kUp * 20.f);
            RunFrames(1);
        }
    }

    // It stays where it is put, whatever its controller wants.
    static void Park(BaseKart& kart) { kart.SetPowerupSpeedMultiplier(0); }
};

}  // namespace ZurazUdez

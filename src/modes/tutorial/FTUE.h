// The race tutorial: eleven hints on driving, barrels, items and drifting, for which the game's time stands still.
// The finish line counts only after the last of them.
#pragma once

#include "engine/scene/Component.h"

namespace Framework::inline UI {
class Panel;
}

namespace ZurazUdez {

class RaceKart;

class FTUE : public Component {
public:
    // The order of `panels`.
    enum class EFTUEPanel {
        Drive,
        SpeedingUp,
        Barrels,
        PowerupButton,
        Drift,
        DriftExtended,
        FinishLine,
        HoldDrift,
        DriftCompleted,
        DriftFailed,
        CounterDrift,
    };

    static void Describe(Schema<FTUE>& schema);

    void OnContinue() { waitingToContinue = false; }
    void SkipTutorial();
    // While the player thinks about skipping. The lessons wait too.
    void PauseTutorial(bool state);

    bool isTutorialFinished = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartFTUE();
    Routine RunLessons();
    Routine Interlude(float seconds);
    Routine ReadHint(EFTUEPanel hint);
    Routine PractiseDrift(EFTUEPanel invitation, EFTUEPanel advice);
    Panel& PanelOf(EFTUEPanel hint) const { return *panels[static_cast<size_t>(hint)]; }

    // Eases the time scale from `fullSpeed` to 0, or back.
    void FreezeTime(bool state, float fullSpeed);

    std::array<Ref<Panel>, 11> panels;
    Ref<SceneObject> skipButton, skipWarning;

    Ref<RaceKart> kart;
    RoutineHandle timeTween;
    bool waitingToContinue = false, isPaused = false;
    // What the end of the pause restores.
    float currentTimeScale = 1;
};

}  // namespace ZurazUdez

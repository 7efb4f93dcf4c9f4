// Starts the race of a track scene: in the ticket's mode, or, in a scene that was opened without a ticket, in the mode
// that is chosen on its buttons.
#pragma once

#include "engine/scene/Component.h"
#include "race/flow/RaceMode.h"

namespace ZurazUdez {

class RaceModePanel : public Component {
public:
    static void Describe(Schema<RaceModePanel>& schema);

    void StartRace(ERaceMode chosenMode);

private:
    void OnCreate() override;
    void OnStart() override;
    void CallStartRace();

    ERaceMode mode = ERaceMode::WinTheRace;
};

}  // namespace ZurazUdez

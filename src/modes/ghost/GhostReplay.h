// Loads the ghost that the race ticket asks for, and moves its object along the recorded path.
#pragma once

#include "engine/scene/Component.h"
#include "modes/ghost/GhostRecord.h"

namespace ZurazUdez {

class GhostReplay : public Component {
public:
    static void Describe(Schema<GhostReplay>& schema);

    // Loads the ghost first, unless it has one.
    void StartReplay();
    void LoadReplay();

    // The player's own best on this layout in milliseconds, whichever ghost is raced.
    int personalBest = GhostRecord::kNoRecord;
    // It has no samples until it is loaded.
    GhostRecord previousRecord;

private:
    void OnFixedUpdate() override;

    bool isPlaying = false;
    // The sample that it approaches, and the physics steps that it has spent on the way there.
    size_t replayIndex = 1;
    int stepsToSkip = 0;
};

}  // namespace ZurazUdez

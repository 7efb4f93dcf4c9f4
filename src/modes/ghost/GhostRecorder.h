// Samples the player's kart during a time trial, and writes the run as that layout's ghost.
#pragma once

#include "engine/scene/Component.h"
#include "modes/ghost/GhostRecord.h"

namespace ZurazUdez {

class GhostRecorder : public Component {
public:
    void StartRecording();
    // The samples stay for saving.
    void StopRecording();
    // With the run's time in milliseconds. Nothing happens without a race ticket.
    void SaveRecording(int timeInInt) const;

private:
    void OnFixedUpdate() override;

    bool isRecording = false;
    int stepsToSkip = 0;
    float recordingTime = 0;
    std::vector<GhostStep> recordedSteps;
};

}  // namespace ZurazUdez

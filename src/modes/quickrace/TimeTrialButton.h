// Shows the player's best time on one layout, and starts a time trial there.
#pragma once

#include "engine/ui/Text.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

// Against the player's own best run, or else against the opponent's ghost.
void StartTimeTrial(ETracks track, ETrackVariation variation, bool localGhost = true);

class TimeTrialButton : public Component {
public:
    static void Describe(Schema<TimeTrialButton>& schema);

    // The same layout of another track.
    void SetTrack(ETracks value);
    void PlayTrack() { StartTimeTrial(track, trackVariation); }

private:
    void OnStart() override { SetTrack(track); }

    ETracks track = ETracks::Zivovivavev;
    ETrackVariation trackVariation = ETrackVariation::Original;
    Ref<Text> title, bestTime;
};

}  // namespace ZurazUdez

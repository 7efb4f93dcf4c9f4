/*
 * Labels a button with its track, its layout and the stored best time, and holds the one setup of
 * a time trial that the quick-race and results screens share. The layout stays as configured while
 * the track can be replaced, and each replacement reads another ghost file.
 */
#include "modes/quickrace/TimeTrialButton.h"

#include "app/save/DataManager.h"
#include "framework/localization/Localization.h"
#include "modes/ghost/GhostRecord.h"
#include "modes/hud/RaceReadouts.h"
#include "modes/launch/RaceLoader.h"

namespace ZurazUdez {

const Registered<TimeTrialButton> registered;

// The custom cup id matters after the race: the results screen grants no XP for it.
void StartTimeTrial(ETracks track, ETrackVariation variation, bool localGhost) {
    RaceLoader::Instance()->SetupRace(QuickMode::TimeTrial, track, variation, ERaceMode::TimeTrial, localGhost,
                                      RaceLoader::kDefaultLapTime, RaceLoader::kDefaultClockBonus,
                                      RaceLoader::kDefaultDifficulty, std::string(kCustomRaceCupID), 0);
}

void TimeTrialButton::Describe(Schema<TimeTrialButton>& schema) {
    schema.Field("track", &TimeTrialButton::track)
        .Field("trackVariation", &TimeTrialButton::trackVariation)
        .Required("title", &TimeTrialButton::title)
        .Required("bestTime", &TimeTrialButton::bestTime)
        .Method("PlayTrack", &TimeTrialButton::PlayTrack);
}

// At start the button passes its own track back in, so a track set earlier is kept and merely
// drawn again.
void TimeTrialButton::SetTrack(ETracks value) {
    track = value;
    title->SetText(fmt::format("{} {}", EnumName(track), EnumName(trackVariation)));
    const std::optional<GhostRecord> previousRecord = GhostRecord::Read(DataManager::GhostFile(track, trackVariation));
    bestTime->SetText(previousRecord ? ClockText(previousRecord->Seconds())
                                     : Localization::GetLocalizedString("QUICK_NO_DATA", "QUICK_RACE"));
}

}  // namespace ZurazUdez

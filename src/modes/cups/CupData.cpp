/*
 * Loads the campaign's cups from content and turns one level of a cup into a race. Launch takes
 * the level's settings, works out its lap time and clock bonus through the two getters, and passes
 * everything to the race loader. The cup itself is not changed by any of this.
 */
#include "modes/cups/CupData.h"

#include "framework/localization/Localization.h"
#include "modes/launch/RaceLoader.h"
#include "modes/launch/RaceTargets.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {

const Registered<CupData> registered;

void LevelSettings::Describe(Schema<LevelSettings>& schema) {
    schema.Required("track", &LevelSettings::track)
        .Field("trackVariation", &LevelSettings::trackVariation)
        .Field("raceMode", &LevelSettings::raceMode)
        .Field("entryBarrels", &LevelSettings::entryBarrels)
        .Field("raceAILevel", &LevelSettings::raceAILevel)
        .Field("modeDifficulty", &LevelSettings::modeDifficulty);
}

void CupData::Describe(Schema<CupData>& schema) {
    schema.Required("cupName", &CupData::cupName)
        .Required("cupID", &CupData::cupID)
        .Required("cupLogo", &CupData::cupLogo)
        .Required("levels", &CupData::levels);
}

std::vector<std::shared_ptr<CupData>> CupData::LoadAll() {
    return Resources::LoadAll<CupData>("Cups");
}

const std::string& CupData::Title() const {
    // The key is built from the id in capitals, so CupA looks up MAINMENU_CUPA.
    return Localization::GetLocalizedString("MAINMENU_" + ToUpper(cupID), "MAINMENU_CUPS");
}

float CupData::GetAdjustedLapTime(int trackIndex) const {
    // An index outside the cup's levels throws here, as in the other methods that take one.
    const LevelSettings& level = levels.at(trackIndex);
    return AdjustedLapTime(TracksInfo::GetBaseTrackInfo(level.track).AverageLapTime(level.trackVariation),
                           level.modeDifficulty);
}

float CupData::GetAdjustedClockBonus(int trackIndex) const {
    return AdjustedClockBonus(levels.at(trackIndex).modeDifficulty);
}

void CupData::Launch(int trackIndex) const {
    const LevelSettings& level = levels.at(trackIndex);
    // The cup id and the level index go along with the race; on the return to the menu, CupSystem
    // reads the cup id from the ticket to tell a campaign race from others.
    RaceLoader::Instance()->SetupRace(QuickMode::Campaign, level.track, level.trackVariation, level.raceMode, false,
                                      GetAdjustedLapTime(trackIndex), GetAdjustedClockBonus(trackIndex),
                                      level.raceAILevel, cupID, trackIndex);
}

}  // namespace ZurazUdez

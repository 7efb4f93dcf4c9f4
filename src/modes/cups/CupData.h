// One cup of the campaign: its name, its emblem and its four races. The cups lie in "Cups/", in the order of ECups.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "modes/cups/CupsPlayed.h"
#include "race/flow/RaceMode.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

// The member names are the cup ids of saves and race tickets.
// clang-format off
enum class ECups {
    CupA, CupB, CupC, CupD, CupE, CupF, CupG, CupH, CupI, CupJ, CupK, CupL, CupM,
    CupN, CupO, CupP, CupQ, CupR, CupS, CupT, CupU, CupV, CupW, CupX, CupY, CupZ,
    CupAA, CupBB, CupCC, CupDD, CupEE, CupFF, CupGG, CupHH, CupII, CupJJ, CupKK, CupLL,
};
// clang-format on

struct LevelSettings {
    static void Describe(Schema<LevelSettings>& schema);

    ETracks track = ETracks::Zivovivavev;
    ETrackVariation trackVariation = ETrackVariation::Original;
    ERaceMode raceMode = ERaceMode::WinTheRace;
    // The gold barrels that the player must own. Those of a cup's first level gate the whole cup.
    int entryBarrels = 0;
    // Both 0..1: how good the rivals are, and how tight the lap time and the clocks.
    float raceAILevel = 1;
    float modeDifficulty = 0;
};

struct CupData {
    static void Describe(Schema<CupData>& schema);

    static std::vector<std::shared_ptr<CupData>> LoadAll();

    // In the current language.
    const std::string& Title() const;
    int EntryBarrels() const { return levels.front().entryBarrels; }

    // In seconds.
    float GetAdjustedLapTime(int trackIndex) const;
    float GetAdjustedClockBonus(int trackIndex) const;

    // Hands that level to the race launcher.
    void Launch(int trackIndex) const;

    // A proper name, the same in every language.
    std::string cupName;
    std::string cupID;
    std::shared_ptr<const Sprite> cupLogo;
    std::array<LevelSettings, CupsPlayed::kTrackCount> levels;
};

}  // namespace ZurazUdez

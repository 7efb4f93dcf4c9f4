/*
 * Checks the campaign without racing it, and races it on autopilot. The check walks the cups with
 * a running count of barrels, then builds the main menu and looks for the control behind each
 * hint, logging whatever does not fit. The sweep goes through cups and levels, and gives each
 * level several goes through RaceLevel, which sets the team's upgrades and launches the cup inside
 * RunRace. Both rely on the loaded cups standing in the order of ECups.
 */
#include "drive/Campaign.h"

#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "drive/Race.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "modes/cups/CupData.h"
#include "modes/tutorial/FTUEButton.h"

namespace ZurazUdez::Drive {
namespace {

constexpr int kFairBarrels = 2;
// The starting team gains one upgrade of each stat in this many cups.
constexpr int kCupsPerUpgrade = 10;

int CheckCups() {
    const auto cups = CupData::LoadAll();
    // A cup too many or too few fails this as well. RaceLevel picks a cup by the value of its
    // ECups, so a wrong order would race the wrong cup.
    if (!std::ranges::equal(cups, EnumMembers<ECups>(), {}, &CupData::cupID, &EnumMember::name)) {
        Log::Error("The cups are not those of ECups, in their order");
    }
    int barrels = 0;
    for (const auto& cup : cups) {
        if (cup->Title().empty()) Log::Error("{} has no title", cup->cupID);
        for (const LevelSettings& level : cup->levels) {
            // The level's own barrels are added afterwards, and the count runs on from cup to cup:
            // the very first level may ask for none, the fourth for at most 6.
            if (level.entryBarrels > barrels) {
                Log::Error("{} asks for {} barrels where a player has {}", cup->cupID, level.entryBarrels, barrels);
            }
            if (level.raceMode == ERaceMode::TimeTrial) Log::Error("{} has a time trial", cup->cupID);
            barrels += kFairBarrels;
        }
    }
    return static_cast<int>(cups.size());
}

bool HasControl(const FTUEButton& hint, const SceneObject& object) {
    return hint.isToggle ? object.GetComponentInChildren<Toggle>(Inactive::Include) != nullptr
                         : object.GetComponentInChildren<Button>(Inactive::Include) != nullptr;
}

bool CanStandFor(const FTUEButton& hint, const SceneObject& object) {
    if (object.Name() != hint.buttonName) return false;
    // A placeholder, or a list, gets its card when the menu runs.
    if (object.Children().empty()) return true;
    return HasControl(hint, object);
}

// A copy of a template that a list makes as the menu runs, named with its number: "KartItem_1".
bool IsMadeAsTheMenuRuns(std::string_view name) {
    // The last underscore counts, so "Kart_Item_12" looks for the template "Kart_Item".
    const size_t mark = name.rfind('_');
    // Nothing after the underscore must be refused here, since all_of is true of an empty text.
    if (mark == std::string_view::npos || mark + 1 == name.size()) return false;
    const std::string_view number = name.substr(mark + 1);
    return std::ranges::all_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
           Resources::FindTemplate(name.substr(0, mark)) != nullptr;
}

// "Tile/Part" names a part of a tile, or a list in a screen, or a tile of a list. A tile that the menu makes and names
// as it runs cannot be looked at here.
bool IsFound(const FTUEButton& hint, SceneObject& menu) {
    const std::string_view name = hint.buttonName;
    const auto slash = name.find('/');
    bool isFound = false, isTileAuthored = false;
    // Several objects may share a name, and one that fits is enough. Inactive ones count, as much
    // of a menu may be hidden at first.
    menu.Visit(Inactive::Include, [&](const SceneObject& object) {
        if (slash == std::string_view::npos) {
            isFound = isFound || CanStandFor(hint, object);
        } else if (object.Name() == name.substr(0, slash)) {
            isTileAuthored = true;
            const SceneObject* part = object.FindDescendant(name.substr(slash + 1));
            isFound = isFound || (part && (part->Children().empty() || HasControl(hint, *part))) ||
                      IsMadeAsTheMenuRuns(name.substr(slash + 1));
        }
    });
    // A tile that is nowhere in the scene passes, because there is nothing to look at. A tile that
    // is there but lacks the part fails.
    return isFound || (slash != std::string_view::npos && !isTileAuthored);
}

void CheckHints() {
    SceneObject& menu =
        ObjectBuilder::BuildScene(Resources::Document(kMainMenuScene, kSceneExtension), std::string(kMainMenuScene));
    for (const FTUEButton* hint : menu.GetComponentsInChildren<FTUEButton>(Inactive::Include)) {
        if (!hint->buttonName.empty() && !IsFound(*hint, menu))
            Log::Error("The hint {} names no control: {}", hint->Object().Path(), hint->buttonName);
    }
    // The hints point into this scene, so it goes only after the last of them has been checked.
    DestroyNow(&menu);
}

// Sets the stats rather than adding to them, so a repeated call changes nothing. The cup with the
// value 23 gives 2 upgrades, those from 0 to 9 none.
void UpgradeTeam(int upgrades) {
    PlayerLevelData& level = *DataManager::LocalData().levelData;
    for (auto* owned : {&level.unlockedCharacters, &level.unlockedKarts, &level.unlockedTires}) {
        for (Unlockables& item : *owned) item.acceleration = item.velocity = item.handling = upgrades;
    }
}

Json RaceLevel(const DriverOptions& options, Skill skill, ECups cupID, int index) {
    Driver driver(options);
    const auto cup = CupData::LoadAll().at(static_cast<size_t>(cupID));
    const LevelSettings& level = cup->levels.at(index);
    Json outcome = RunRace(driver, {.skill = skill, .setUp = [&] {
                                        UpgradeTeam(static_cast<int>(cupID) / kCupsPerUpgrade);
                                        cup->Launch(index);
                                    }});
    // Index and variation count from 0 in the code and from 1 in the outcome, so index 0 of CupA
    // reads "CupA-1".
    outcome.update({{"level", fmt::format("{}-{}", cup->cupID, index + 1)},
                    {"track", EnumName(level.track)},
                    {"variation", static_cast<int>(level.trackVariation) + 1},
                    {"mode", EnumName(level.raceMode)}});
    return outcome;
}

}  // namespace

// If CheckCups throws, the count is not set and the hints go unchecked, but the caller carries on.
void CheckCampaign(Json& counts) {
    try {
        counts["cups"] = CheckCups();
        CheckHints();
    } catch (const std::exception& error) {
        Log::Error("The campaign cannot be checked: {}", error.what());
    }
}

void SweepCampaign(const DriverOptions& options, const SweepOptions& sweep,
                   const std::function<void(const Json&)>& report) {
    const std::vector<ECups> all = EnumValues<ECups>();
    const auto from = std::ranges::find(all, sweep.first);
    // Cut to the cups that are left: a count of 10 starting at the third last cup races 3.
    const auto to = from + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(sweep.count), all.end() - from);
    for (const ECups cup : std::ranges::subrange(from, to)) {
        for (int index = 0; index < static_cast<int>(CupsPlayed::kTrackCount); ++index) {
            // A fresh copy for each level, so each begins with the caller's seed whatever the
            // level before needed. The caller's data folder is not passed on.
            DriverOptions attempt = options;
            attempt.game.dataFolder.clear();
            Json outcome;
            // Another seed for each go, as in 7, 8 and 9 for three. The first go with a barrel
            // ends the loop, otherwise the last outcome is the one reported. Tries must be at
            // least 1 for there to be an outcome.
            for (int go = 1; go <= sweep.tries; ++go, ++attempt.seed) {
                outcome = RaceLevel(attempt, sweep.skill, cup, index);
                outcome["tries"] = go;
                if (outcome["gold_barrels"] > 0) break;
            }
            report(outcome);
            if (outcome["gold_barrels"] == 0) Log::Error("{} earned no barrel", outcome["level"].dump());
        }
    }
}

}  // namespace ZurazUdez::Drive

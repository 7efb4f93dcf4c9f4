/*
 * Gives a mission its texts and its progress. The mission type's name builds both the text keys
 * and the key of the counter in the save, so renaming a type cuts it off from both, and two
 * missions of one type would share a counter.
 */
#include "progression/missions/MissionData.h"

#include "app/save/DataManager.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {

const Registered<MissionData> registered;

void MissionData::Describe(Schema<MissionData>& schema) {
    schema.Required("mission", &MissionData::mission)
        .Required("goal", &MissionData::goal)
        .Field("rewardType", &MissionData::rewardType)
        .Required("rewardAmount", &MissionData::rewardAmount)
        .Field("icon", &MissionData::icon);
}

std::string MissionData::Title() const {
    const std::string& title = Localization::GetLocalizedString("MISSION_TITLE_" + id(), "MISSIONS");
    // A missing title shows the ID in brackets, such as "[Coins_Lap]".
    return title.empty() ? "[" + id() + "]" : title;
}

// The goal is put into the translated text, and a translation with a malformed placeholder makes
// that throw. The handler covers the whole body, so the tile still gets a text.
std::string MissionData::Description() const try {
    const std::string description = Localization::Format("MISSION_DESCRIPTION_" + id(), "MISSIONS", goal);
    return description.empty() ? "[Insert mission description here]" : description;
} catch (const fmt::format_error&) {
    Log::Warning("Failed to get localized Mission Description");
    return "Mission Description";
}

int MissionData::AmountCompleted() const {
    return DataManager::LocalData().missionProgress.GetOr(EnumName(mission));
}

}  // namespace ZurazUdez

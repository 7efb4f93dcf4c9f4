/*
 * Maps a race mode to localization keys and returns the translated text in capitals. The table is
 * indexed by the mode's number, so its rows must keep the order of the enum.
 */
#include "modes/hud/Objectives.h"

#include "engine/core/Strings.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {
namespace {

// The objective is looked up under MAINMENU_CUPS and the instructions under TRACKS.
struct ModeKeys {
    std::string_view objective, instructions;
};

// By race mode, up to the time trial.
constexpr std::array<ModeKeys, 5> kModeKeys{{{"MAINMENU_CUPS_WINTHERACE", "TRACKS_HOWTO_RACE"},
                                             {"MAINMENU_CUPS_TIMEATTACK", "TRACKS_HOWTO_TIMEATTACK"},
                                             {"MAINMENU_CUPS_PASSFLAGS", "TRACKS_HOWTO_FLAGS"},
                                             {"MAINMENU_CUPS_MIRROR", "TRACKS_HOWTO_MIRROR"},
                                             {"MAINMENU_CUPS_REDCOINS", "TRACKS_HOWTO_REDCOINS"}}};

const ModeKeys& KeysOf(ERaceMode mode) {
    // A mode beyond the five rows throws std::out_of_range instead of reading past the table.
    return kModeKeys.at(static_cast<size_t>(mode));
}

}  // namespace

std::string ObjectiveOf(ERaceMode mode) {
    // Its text lies under HUD and it has no row in the table, so it is answered before KeysOf is
    // reached.
    if (mode == ERaceMode::TimeTrial) return ToUpper(Localization::GetLocalizedString("HUD_TIME_TRIAL", "HUD"));
    return ToUpper(Localization::GetLocalizedString(KeysOf(mode).objective, "MAINMENU_CUPS"));
}

std::string InstructionsOf(ERaceMode mode) {
    return ToUpper(Localization::GetLocalizedString(KeysOf(mode).instructions, "TRACKS"));
}

}  // namespace ZurazUdez

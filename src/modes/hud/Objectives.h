// What each race mode asks of the player, in capitals and in the current language.
#pragma once

#include <string>

#include "race/flow/RaceMode.h"

namespace ZurazUdez {

std::string ObjectiveOf(ERaceMode mode);
// At more length. Only the modes of the campaign have them.
std::string InstructionsOf(ERaceMode mode);

}  // namespace ZurazUdez

// A level as the screens name it: "LEVEL 1" for the save's level 0.
#pragma once

#include "engine/core/Strings.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {

inline std::string LevelTitle(int level) {
    return fmt::format("{} {}", ToUpper(Localization::GetLocalizedString("MAIN_MENU_LEVEL", "MAIN_MENU")),
                       int64_t{level} + 1);
}

}  // namespace ZurazUdez

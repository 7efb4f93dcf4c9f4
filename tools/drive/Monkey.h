// Seeded random play from the launcher on, to find the errors and dead ends that no journey thought of.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Json.h"

namespace ZurazUdez::Drive {

// Each action is logged at the debug level. With a folder, the screen that it gets stuck on is photographed there.
Json RunMonkey(Driver& driver, int actions, const std::filesystem::path& pictureFolder = {});

}  // namespace ZurazUdez::Drive

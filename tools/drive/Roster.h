// The roster's share of the content check and of the gallery.
#pragma once

#include <filesystem>

#include "engine/Vocabulary.h"
#include "engine/core/Json.h"

namespace ZurazUdez::Drive {

// Loads what the catalogues leave until it is needed, and adds the counts of characters, karts and tires.
void CheckRoster(Json& counts);
void DrawRosterSheets(const std::filesystem::path& folder);

}  // namespace ZurazUdez::Drive

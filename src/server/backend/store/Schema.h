// The backend's tables, and the file in the data folder that holds them.
#pragma once

#include "server/backend/store/Database.h"

namespace Server {

Database OpenDatabase(const std::filesystem::path& dataFolder, Database::Role role = Database::Role::Writer);

}  // namespace Server

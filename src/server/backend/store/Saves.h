// Each player's save file, and the short-lived key that downloads it. The file holds the player id and the sign-in
// tokens, so it is stored sealed; the server never looks inside.
#pragma once

#include "server/backend/store/Accounts.h"

namespace Server::Saves {

void Store(Database& database, const Player& player, std::string_view file);

struct DownloadKey {
    std::string key;
    // Microseconds since 1970 at which the save was last stored; 0 when that is not known.
    int64_t stored = 0;
};

// Replaces the player's earlier key. Nothing when there is no save.
std::optional<DownloadKey> IssueDownloadKey(Database& database, const Player& player);
std::optional<std::string> Download(Database& database, std::string_view key);

}  // namespace Server::Saves

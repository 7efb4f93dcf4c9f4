// Players, their tokens, linked identities and names. No secret is stored as it is: each is found by its hash, and
// opens a sealed copy of the player id, which in turn opens the save. A stolen database lets nobody sign in.
#pragma once

#include <optional>
#include <string>

#include "server/backend/store/Database.h"

namespace Server {

// Somebody who has proved who they are.
struct Player {
    int64_t row = 0;
    // The secret that the game keeps in its save and logs in with.
    std::string id;
};

namespace Accounts {

struct Bearer {
    Player player;
    // Whether the last recorded use is so old that this one must be recorded.
    bool isRecordDue;
};

Player Register(Database& database);
std::optional<Player> FindById(Database& database, std::string_view id);
// Takes the save, links, scores and tokens along.
void Delete(Database& database, const Player& player);

std::string IssueToken(Database& database, const Player& player);
// A token lives until no use of it has been recorded for 90 days.
std::optional<Bearer> FindByToken(Database& database, std::string_view token);
void RecordUse(Database& database, std::string_view token);

// Replaces the player's earlier identity with that provider. False when it is linked to another player.
bool Link(Database& database, const Player& player, std::string_view provider, std::string_view identity);
std::optional<Player> FindByIdentity(Database& database, std::string_view identity);

// False when another player has the name.
bool Rename(Database& database, const Player& player, std::string_view name);
void SetSocialSummary(Database& database, const Player& player, std::string_view json);

}  // namespace Accounts
}  // namespace Server

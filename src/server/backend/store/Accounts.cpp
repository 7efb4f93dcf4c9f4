/*
 * Stores and finds players by the hashes of their secrets. A token or linked identity leads to a
 * row whose sealed id only that same secret opens, so a lookup both identifies the player and
 * recovers the id. The functions open no transaction themselves: the caller holds one, and it must
 * be a writer's for those that change anything.
 */
#include "server/backend/store/Accounts.h"

#include "server/backend/store/Moment.h"
#include "server/backend/store/Secrets.h"

namespace Server::Accounts {
namespace {

// A token's use is written down at most this often, so that reading costs no write. Its life is that much longer.
constexpr std::chrono::hours kUseResolution{1};
// The recorded use may lag the real one by an hour. A token recorded at 10:00 and used again at
// 10:59 is not recorded anew, yet must live 90 days from 10:59.
constexpr auto kTokenLife = std::chrono::days(90) + kUseResolution;

}  // namespace

Player Register(Database& database) {
    std::string id = NewSecret();
    const Rows row = database.Query("INSERT INTO players (id_hash) VALUES (?) RETURNING player", Blob{HashOf(id)});
    return {row.Int(0), std::move(id)};
}

std::optional<Player> FindById(Database& database, std::string_view id) {
    const Rows row = database.Query("SELECT player FROM players WHERE id_hash = ?", Blob{HashOf(id)});
    if (!row) return std::nullopt;
    return Player{row.Int(0), std::string(id)};
}

void Delete(Database& database, const Player& player) {
    // The other tables follow through ON DELETE CASCADE, which works only because the connection
    // turns foreign keys on.
    database.Query("DELETE FROM players WHERE player = ?", player.row);
}

std::string IssueToken(Database& database, const Player& player) {
    // Expired tokens of this player are cleared out here; until then FindByToken merely passes
    // over them.
    database.Query("DELETE FROM tokens WHERE player = ? AND last_used < ?", player.row, Moment(-kTokenLife));
    std::string token = NewSecret();
    database.Query("INSERT INTO tokens (hash, player, sealed_id, last_used) VALUES (?, ?, ?, ?)", Blob{HashOf(token)},
                   player.row, Blob{Seal(player.id, token)}, Moment());
    return token;
}

std::optional<Bearer> FindByToken(Database& database, std::string_view token) {
    const Rows row = database.Query("SELECT player, sealed_id, last_used FROM tokens WHERE hash = ? AND last_used >= ?",
                                    Blob{HashOf(token)}, Moment(-kTokenLife));
    if (!row) return std::nullopt;
    // Only reports that a record is due, so that a read-only connection can do the lookup. A use
    // recorded 61 minutes ago gives true, one of 59 minutes false.
    return Bearer{{row.Int(0), Unseal(row.Text(1), token)}, row.Int(2) < Moment(-kUseResolution)};
}

void RecordUse(Database& database, std::string_view token) {
    database.Query("UPDATE tokens SET last_used = ? WHERE hash = ?", Moment(), Blob{HashOf(token)});
}

bool Link(Database& database, const Player& player, std::string_view provider, std::string_view identity) {
    // Linking the same identity again succeeds without a write. The check and the insert belong in
    // one transaction, or another player could take the identity in between.
    if (const auto owner = FindByIdentity(database, identity)) return owner->row == player.row;
    // The hash is known to be free, so what REPLACE can remove is the player's row for the same
    // provider.
    database.Query("INSERT OR REPLACE INTO identities (hash, player, provider, sealed_id) VALUES (?, ?, ?, ?)",
                   Blob{HashOf(identity)}, player.row, provider, Blob{Seal(player.id, identity)});
    return true;
}

std::optional<Player> FindByIdentity(Database& database, std::string_view identity) {
    const Rows row = database.Query("SELECT player, sealed_id FROM identities WHERE hash = ?", Blob{HashOf(identity)});
    if (!row) return std::nullopt;
    return Player{row.Int(0), Unseal(row.Text(1), identity)};
}

bool Rename(Database& database, const Player& player, std::string_view name) {
    // OR IGNORE skips the row when the name is taken, and then RETURNING yields nothing. Keeping
    // one's own name is no conflict and gives true.
    return static_cast<bool>(
        database.Query("UPDATE OR IGNORE players SET name = ? WHERE player = ? RETURNING player", name, player.row));
}

void SetSocialSummary(Database& database, const Player& player, std::string_view json) {
    database.Query("UPDATE players SET social_summary = ? WHERE player = ?", json, player.row);
}

}  // namespace Server::Accounts

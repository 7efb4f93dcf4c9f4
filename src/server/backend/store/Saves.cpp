/*
 * Seals a save with its player's id and gives it out against a temporary key. IssueDownloadKey
 * seals the id with a new key and stores only the key's hash beside it. Download goes the other
 * way: the key finds the row and opens the id, and the id opens the file.
 */
#include "server/backend/store/Saves.h"

#include "server/backend/store/Moment.h"
#include "server/backend/store/Secrets.h"

namespace Server::Saves {
namespace {

constexpr std::chrono::minutes kDownloadKeyLife{5};

}  // namespace

void Store(Database& database, const Player& player, std::string_view file) {
    database.Query(R"(INSERT INTO saves (player, sealed_file, stored) VALUES (?, ?, ?)
                      ON CONFLICT DO UPDATE SET sealed_file = excluded.sealed_file, stored = excluded.stored)",
                   player.row, Blob{Seal(file, player.id)}, Moment());
}

std::optional<DownloadKey> IssueDownloadKey(Database& database, const Player& player) {
    const Rows save = database.Query("SELECT stored FROM saves WHERE player = ?", player.row);
    if (!save) return std::nullopt;
    DownloadKey issued{.key = NewSecret(), .stored = save.Int(0)};
    // The table holds one row per player, so REPLACE ends the earlier key even if it has time
    // left.
    database.Query("INSERT OR REPLACE INTO downloads (player, hash, sealed_id, expires) VALUES (?, ?, ?, ?)",
                   player.row, Blob{HashOf(issued.key)}, Blob{Seal(player.id, issued.key)}, Moment(kDownloadKeyLife));
    return issued;
}

std::optional<std::string> Download(Database& database, std::string_view key) {
    // The join reads the save as it is now, not as it was when the key was issued. A lookup does
    // not use the key up: one issued at 12:00 works until 12:05 unless it is replaced.
    const Rows row = database.Query(
        "SELECT sealed_file, sealed_id FROM downloads JOIN saves USING (player) WHERE hash = ? AND expires > ?",
        Blob{HashOf(key)}, Moment());
    if (!row) return std::nullopt;
    return Unseal(row.Text(0), Unseal(row.Text(1), key));
}

}  // namespace Server::Saves

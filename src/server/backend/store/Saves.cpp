#include "server/backend/store/Saves.h"

#include "server/backend/store/Moment.h"
#include "server/backend/store/Secrets.h"

namespace Server::Saves {
namespace {

constexpr std::chrono::minutes kDownloadKeyLife{5};

}  // namespace

void Store(Database& database, const Player& player, std::string_view file) {
    database.Query(R"(INSERT INTO saves (player, sealed_file) VALUES (?, ?)
                      ON CONFLICT DO UPDATE SET sealed_file = excluded.sealed_file)",
                   player.row, Blob{Seal(file, player.id)});
}

std::optional<std::string> IssueDownloadKey(Database& database, const Player& player) {
    if (!database.Query("SELECT 1 FROM saves WHERE player = ?", player.row)) return std::nullopt;
    std::string key = NewSecret();
    database.Query("INSERT OR REPLACE INTO downloads (player, hash, sealed_id, expires) VALUES (?, ?, ?, ?)",
                   player.row, Blob{HashOf(key)}, Blob{Seal(player.id, key)}, Moment(kDownloadKeyLife));
    return key;
}

std::optional<std::string> Download(Database& database, std::string_view key) {
    const Rows row = database.Query(
        "SELECT sealed_file, sealed_id FROM downloads JOIN saves USING (player) WHERE hash = ? AND expires > ?",
        Blob{HashOf(key)}, Moment());
    if (!row) return std::nullopt;
    return Unseal(row.Text(0), Unseal(row.Text(1), key));
}

}  // namespace Server::Saves

/*
 * Holds the SQL that builds the tables, as scripts whose positions are their versions, and opens
 * the database with them. Each table but `players` refers to a player and loses its rows with that
 * player. The tables are STRICT, so a BLOB column refuses text, and hashes and sealed bytes must
 * be bound as Blob. `name` is unique yet may be NULL for many players at once, as SQLite does not
 * count NULLs as equal. The two ranking indexes follow the sort order of the score queries column
 * by column, so that ranks and leaders are read from a range without sorting.
 */
#include "server/backend/store/Schema.h"

#include <array>

namespace Server {
namespace {

// Never edit a script that has been released: add another. Times are microseconds since 1970.
// Each `sealed_id` is the player id, sealed with the secret whose hash stands beside it.
constexpr std::array<const char*, 2> kMigrations{R"(
    CREATE TABLE players (
        player INTEGER PRIMARY KEY,
        id_hash BLOB NOT NULL UNIQUE,
        name TEXT UNIQUE,
        social_summary TEXT
    ) STRICT;

    CREATE TABLE tokens (
        hash BLOB PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        sealed_id BLOB NOT NULL,
        last_used INTEGER NOT NULL
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX tokens_by_player ON tokens (player);

    CREATE TABLE identities (
        hash BLOB PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        provider TEXT NOT NULL,
        sealed_id BLOB NOT NULL,
        UNIQUE (player, provider)
    ) STRICT, WITHOUT ROWID;

    CREATE TABLE saves (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        sealed_file BLOB NOT NULL
    ) STRICT;

    CREATE TABLE downloads (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        hash BLOB NOT NULL UNIQUE,
        sealed_id BLOB NOT NULL,
        expires INTEGER NOT NULL
    ) STRICT;

    -- `days` has one bit for each weekend day raced. `reached` breaks ties: whoever got there first stays ahead.
    CREATE TABLE championship (
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        week INTEGER NOT NULL,
        days INTEGER NOT NULL,
        days_missed INTEGER NOT NULL,
        milliseconds INTEGER NOT NULL,
        reached INTEGER NOT NULL,
        PRIMARY KEY (player, week)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX championship_ranking ON championship (week, days_missed, milliseconds, reached, player);

    CREATE TABLE arcade (
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        week INTEGER NOT NULL,
        points INTEGER NOT NULL,
        reached INTEGER NOT NULL,
        PRIMARY KEY (player, week)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX arcade_ranking ON arcade (week, points DESC, reached, player);
)",
                                                 R"(
    -- When the save was last stored; 0 for those stored before this was kept.
    ALTER TABLE saves ADD COLUMN stored INTEGER NOT NULL DEFAULT 0;
)"};

}  // namespace

// The braces build the Database directly in the caller's object, as its mutex keeps it from being
// moved. Both roles open the same file, but only a writer creates the tables, so open a writer
// first.
Database OpenDatabase(const std::filesystem::path& dataFolder, Database::Role role) {
    return {dataFolder / "backend.sqlite", kMigrations, role};
}

}  // namespace Server

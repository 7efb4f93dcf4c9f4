/*
 * Opens a connection, brings its schema up to date and runs cached statements on it. Query
 * prepares or finds a statement, binds its parameters and takes the first step; the Rows it
 * returns steps on and resets the statement when destroyed. A Transaction holds the mutex from
 * before BEGIN until after COMMIT or ROLLBACK, and that is what keeps threads apart on the
 * connection. Every SQLite result that matters goes through Check, which turns errors into
 * exceptions.
 */
#include "server/backend/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {
namespace {

// A commit is in the write-ahead log when it returns, which outlives the process; the disk is waited for only at
// checkpoints. The time-out is for a second program on the same file, such as a backup.
constexpr char kSettings[] = R"(
    PRAGMA busy_timeout = 5000;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    PRAGMA journal_size_limit = 16777216;
    PRAGMA cache_size = -8192;
)";

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(fmt::format("Database: {}", sqlite3_errmsg(connection)));
    }
}

void Check(sqlite3_stmt* statement, int result) {
    Check(sqlite3_db_handle(statement), result);
}

// SQLite takes a null pointer for NULL, not for an empty value.
const char* DataOf(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

// The statement stays in the cache and is only reset here. Let go of a result before running the
// same literal again, since both would share one statement.
Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

// Not to be called once the result reads as false: a step after the last row would run the
// statement anew.
void Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(statement.get(), result);
    hasRow = result == SQLITE_ROW;
}

int64_t Rows::Int(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string_view Rows::Text(int column) const {
    // The bytes are fetched before their count, the order SQLite asks for. NULL gives a null
    // pointer and a count of 0, hence an empty view.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))};
}

void Rows::Bind(int index, int64_t value) {
    Check(statement.get(), sqlite3_bind_int64(statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes. They are often a temporary, such as a fresh
    // hash, which is gone while the returned Rows is still in use.
    Check(statement.get(),
          sqlite3_bind_text64(statement.get(), index, DataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob blob) {
    Check(statement.get(),
          sqlite3_bind_blob64(statement.get(), index, DataOf(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

Database::Transaction::Transaction(Database& database) : database(database), lock(database.mutex) {
    if (database.role == Role::Writer) {
        // Takes the write lock at once. A transaction that began by reading could otherwise fail
        // at its first write because another connection had written meanwhile.
        database.Query("BEGIN IMMEDIATE");
    } else {
        database.Query("BEGIN");
    }
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is back on after a commit, or when SQLite has itself rolled back after an error;
    // then there is nothing to undo. The lock is released after this body, so no other thread
    // meets the open transaction.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    // If this throws, the transaction may still be open, and the destructor rolls it back.
    database.Query("COMMIT");
}

Database::Database(const std::filesystem::path& file, std::span<const char* const> migrations, Role role)
    : role(role), connection(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    fs::create_directories(fs::absolute(file).parent_path());
    // Must be asked before opening, which creates the file.
    const bool isNew = !fs::exists(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(fs::absolute(file).c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite mostly hands out a connection even when opening fails. Owning it before the check
    // lets it be closed when the check throws.
    connection.reset(opened);
    Check(opened, result);
    if (isNew) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Runs outside a transaction, where SQLite would ignore `foreign_keys` and refuse the change
    // to WAL.
    RunScript(kSettings);
    if (role == Role::Writer) {
        Migrate(migrations);
    } else {
        // A reader does not migrate, so a writer must have brought the file up to date first.
        RunScript("PRAGMA query_only = ON");
    }
}

void Database::Migrate(std::span<const char* const> migrations) {
    Transaction transaction(*this);
    const auto version = static_cast<size_t>(Query("PRAGMA user_version").Int(0));
    if (version > migrations.size()) throw DatabaseError("The database was made by a newer server");
    if (version == migrations.size()) return;
    // A file at version 1 with two scripts runs only the second and becomes version 2; a new one
    // starts at 0 and runs both. Scripts and version number commit together, so a failure leaves
    // the old schema with its old number.
    for (const char* script : migrations.subspan(version)) RunScript(script);
    RunScript(fmt::format("PRAGMA user_version = {}", migrations.size()).c_str());
    transaction.Commit();
}

void Database::RunScript(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // The key is the literal's address, not its text, which makes the lookup cheap. A buffer whose
    // contents change would get the statement of its earlier contents.
    if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(connection.get(),
          sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    // `statements` is declared after `connection` and so is destroyed before it; sqlite3_close
    // refuses while statements remain.
    statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

}  // namespace Server

// One SQLite file: cached statements with bound parameters, and transactions that also keep other threads out.
// Everything here throws DatabaseError when the file cannot be read or written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/backend/store/FairMutex.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Marks a parameter as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

// The result of a query, standing on its first row. It reads as false once it is past the last.
class Rows {
public:
    explicit operator bool() const { return hasRow; }
    void Next();

    int64_t Int(int column) const;
    // Text or bytes, until the next row; empty for NULL.
    std::string_view Text(int column) const;

private:
    friend class Database;

    explicit Rows(sqlite3_stmt* statement);

    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view text);
    void Bind(int index, Blob blob);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    bool hasRow = false;
};

// One connection. Readers run beside one another and beside the writer.
class Database {
public:
    enum class Role { Writer, Reader };

    // Queries are made while one of these lives. Unless it is committed, it leaves no trace.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();

        void Commit();

    private:
        Database& database;
        std::lock_guard<FairMutex> lock;
    };

    // Script n takes the schema from version n to n + 1; a writer runs those that the file has not had yet.
    Database(const std::filesystem::path& file, std::span<const char* const> migrations, Role role);

    // Only a literal can be the SQL, so nothing from outside ever becomes part of it.
    template <size_t Size, class... Parameters>
    Rows Query(const char (&sql)[Size], const Parameters&... parameters) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, parameters), ...);
        rows.Next();
        return rows;
    }

private:
    void Migrate(std::span<const char* const> migrations);
    void RunScript(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);

    const Role role;
    FairMutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

}  // namespace Server

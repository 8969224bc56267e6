#pragma once

// Small helpers over the SQLite C interface shared by the application's
// SQLite stores. Include only from .cpp files: it brings in sqlite3.h.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace platform::sqlite {

// Prepared statements of one connection, made once each and reused.
class StatementCache {
public:
    explicit StatementCache(sqlite3*& db) : db_(db) {}
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3_stmt* get(const char* sql) {
        auto it = statements_.find(std::string_view(sql));
        if (it != statements_.end()) {
            return it->second;
        }
        sqlite3_stmt* statement = nullptr;
        if (db_ == nullptr || sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
                                  SQLITE_OK) {
            return nullptr;
        }
        statements_.emplace(sql, statement);
        return statement;
    }
    void clear() {
        for (auto& [sql, statement] : statements_) {
            sqlite3_finalize(statement);
        }
        statements_.clear();
    }

private:
    sqlite3*& db_;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// One use of a cached statement; reset and unbound afterwards.
class Statement {
public:
    Statement(StatementCache& cache, const char* sql) : statement_(cache.get(sql)) {}
    ~Statement() {
        if (statement_) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    Statement& bind(int index, const std::string& text) {
        if (statement_) sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // The text as it stands, not copied: it must stay unchanged until this
    // use of the statement ends (which unbinds it).
    Statement& bindKept(int index, const std::string& text) {
        if (statement_) sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    Statement& bindKept(int index, const std::optional<std::string>& text) {
        if (!text) {
            if (statement_) sqlite3_bind_null(statement_, index);
            return *this;
        }
        return bindKept(index, *text);
    }
    Statement& bind(int index, const std::optional<std::string>& text) {
        if (!text) {
            if (statement_) sqlite3_bind_null(statement_, index);
            return *this;
        }
        return bind(index, *text);
    }
    Statement& bind(int index, std::int64_t value) {
        if (statement_) sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& bind(int index, const std::optional<double>& value) {
        if (statement_) {
            if (value) sqlite3_bind_double(statement_, index, *value);
            else sqlite3_bind_null(statement_, index);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    // Ready to step again from the start, its parameters still bound.
    void rewind() {
        if (statement_) sqlite3_reset(statement_);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string text(int column) const { return std::string(textView(column)); }
    // The column's text as SQLite holds it: valid until the next step, reset
    // or read of the column in another form.
    std::string_view textView(int column) const {
        const auto* bytes = sqlite3_column_text(statement_, column);
        return bytes ? std::string_view(reinterpret_cast<const char*>(bytes),
                                        static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                     : std::string_view();
    }
    double real(int column) const { return sqlite3_column_double(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Runs one or more statements without results; the error text on failure.
inline bool exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) {
        *error = message ? message : sqlite3_errstr(rc);
    }
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Runs `body` inside one write transaction; any failure rolls it back.
inline bool transaction(sqlite3* db, const std::function<bool(std::string&)>& body, std::string& error) {
    if (db == nullptr) {
        error = "the store is not available";
        return false;
    }
    if (!exec(db, "BEGIN IMMEDIATE", &error)) {
        return false;
    }
    if (body(error) && exec(db, "COMMIT", &error)) {
        return true;
    }
    exec(db, "ROLLBACK");
    return false;
}

// What openStore found and did.
struct StoreOpening {
    // Why the store could not be opened; empty when it was.
    std::string error;
    // A damaged file that was moved aside (its journal files beside it, with
    // the same suffixes), and what was wrong with it.
    std::optional<std::filesystem::path> keptAs;
    std::string damage;
};

// Opens (creating when missing) the store file readable by its owner only,
// in an owner-only folder, or a store in memory without a path. Journals in
// WAL mode with NORMAL synchronisation, so a crash never leaves a
// half-written change, and overwrites deleted rows. Makes the schema (its
// statements must be idempotent) and records `schemaVersion`. The connection
// holds none of what its checks read; its page cache then keeps what the
// store's work reads (up to about 2 MB), for the store to give back with
// `sqlite3_db_release_memory` once that work is done.
//
// A file that is not a database, fails its integrity check, was written with
// a newer schema, or holds a table of the schema with other columns is
// damaged: it is renamed to "<file>.unreadable" (then "-2", "-3" ... when
// taken), never deleted, and a fresh store is made in its place
// (`opening.keptAs` says where it went). Any other failure (no folder, no
// access, a busy or full disk) leaves the file alone and fails. On failure
// `db` is null and `opening.error` says why.
bool openStore(sqlite3*& db, const std::optional<std::filesystem::path>& path, const char* schema,
               int schemaVersion, StoreOpening& opening);

} // namespace platform::sqlite

#include "Platform/Storage/SQLiteSupport.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"

namespace platform::sqlite {
namespace {

enum class Outcome { opened, damaged, failed };

// The outcome of a failed call on `db`: damage when SQLite found the file not
// to be a database or found it corrupt, a plain failure otherwise.
Outcome failureOf(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Outcome::damaged : Outcome::failed;
}

// The folder (owner only) and the file (created owner-only before SQLite sees
// it, so its journal files inherit the mode).
bool prepareFile(const std::filesystem::path& path, std::string& error) {
    if (!AppContainer::ensureDirectory(path.parent_path())) {
        error = "cannot create the folder of " + path.string();
        return false;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string();
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// Runs a query whose rows are texts; false on failure.
bool texts(sqlite3* db, const char* sql, const std::string& parameter, std::vector<std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    if (!parameter.empty()) {
        sqlite3_bind_text(statement, 1, parameter.data(), static_cast<int>(parameter.size()), SQLITE_TRANSIENT);
    }
    int rc = SQLITE_ERROR;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = sqlite3_column_text(statement, column);
            row += (column > 0 ? " " : "") + std::string(bytes ? reinterpret_cast<const char*>(bytes) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

constexpr const char* kTables = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY name";
constexpr const char* kKind = "SELECT type FROM sqlite_master WHERE name = ?";
constexpr const char* kColumns = "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid";

// Compares every table of `schema` that the file already holds with the
// table the schema makes: the same kind of object, the same columns (names,
// types, NOT NULL, key) in the same order. Tables the file lacks are fine: the
// schema makes them. An empty `mismatch` when everything fits.
Outcome checkShape(sqlite3* db, const char* schema, std::string& mismatch) {
    sqlite3* expected = nullptr;
    std::vector<std::string> tables;
    bool made = sqlite3_open_v2(":memory:", &expected, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(expected, schema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                texts(expected, kTables, "", tables);
    Outcome outcome = made ? Outcome::opened : Outcome::failed;
    if (!made) {
        mismatch = "the schema cannot be read";
    }
    for (const auto& table : tables) {
        if (outcome != Outcome::opened) {
            break;
        }
        std::vector<std::string> kind;
        if (!texts(db, kKind, table, kind)) {
            mismatch = sqlite3_errmsg(db);
            outcome = failureOf(db);
            break;
        }
        if (kind.empty()) {
            continue;
        }
        std::vector<std::string> want;
        std::vector<std::string> have;
        if (!texts(expected, kColumns, table, want) || !texts(db, kColumns, table, have)) {
            mismatch = sqlite3_errmsg(db);
            outcome = failureOf(db);
            break;
        }
        if (kind.front() != "table" || have != want) {
            mismatch = kind.front() != "table" ? table + " is a " + kind.front() + ", not a table"
                                                : "the table " + table + " has other columns";
            outcome = Outcome::damaged;
        }
    }
    sqlite3_close(expected);
    return outcome;
}

// The opening's checks read every page of the file once: a cache of a few
// pages serves them, and a large file does not pass through the memory.
constexpr const char* kCheckingCacheSize = "PRAGMA cache_size=8";
// The store's work then keeps what it reads (up to SQLite's default of about
// 2 MB), so that a run of statements does not read the same index pages again
// and again; the stores give the cache back once their work is done
// (`sqlite3_db_release_memory`).
constexpr const char* kWorkingCacheSize = "PRAGMA cache_size=-2000";

Outcome attemptOpen(sqlite3*& db, const std::string& target, const char* schema, int schemaVersion,
                    std::string& why) {
    if (sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "cannot open the store";
        return Outcome::failed;
    }
    sqlite3_busy_timeout(db, 5000);
    if (!(exec(db, "PRAGMA journal_mode=WAL", &why) && exec(db, "PRAGMA synchronous=NORMAL", &why) &&
          exec(db, "PRAGMA secure_delete=ON", &why) && exec(db, "PRAGMA foreign_keys=ON", &why) &&
          exec(db, kCheckingCacheSize, &why))) {
        return failureOf(db);
    }
    std::vector<std::string> check;
    // The store's own file alone: checking every database of the connection
    // would make its (empty) temporary database, and a cache for it, to check.
    if (!texts(db, "PRAGMA main.quick_check(1)", "", check)) {
        why = sqlite3_errmsg(db);
        return failureOf(db);
    }
    if (check != std::vector<std::string>{"ok"}) {
        why = "the file fails its integrity check" + (check.empty() ? std::string() : ": " + check.front());
        return Outcome::damaged;
    }
    std::vector<std::string> version;
    if (!texts(db, "PRAGMA user_version", "", version) || version.size() != 1) {
        why = sqlite3_errmsg(db);
        return failureOf(db);
    }
    if (std::strtoll(version.front().c_str(), nullptr, 10) > schemaVersion) {
        why = "the store was written by a newer version (schema " + version.front() + ")";
        return Outcome::damaged;
    }
    if (Outcome shape = checkShape(db, schema, why); shape != Outcome::opened) {
        return shape;
    }
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(schemaVersion);
    if (!transaction(
            db, [&](std::string& e) { return exec(db, schema, &e) && exec(db, setVersion.c_str(), &e); }, why)) {
        return failureOf(db);
    }
    // The checks read every page of the file: none of it is needed again.
    sqlite3_db_release_memory(db);
    if (!exec(db, kWorkingCacheSize, &why)) {
        return failureOf(db);
    }
    return Outcome::opened;
}

void closeStore(sqlite3*& db) {
    sqlite3_close(db);
    db = nullptr;
}

// Renames the damaged file aside, its journal files with it (a journal left
// behind would be replayed into the fresh store); the new name, or nothing.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, std::string& error) {
    auto kept = AtomicFile::moveAside(file, ".unreadable");
    if (!kept) {
        error = "it cannot be moved aside";
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path from = file.string() + companion;
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) {
            continue;
        }
        std::filesystem::rename(from, kept->string() + companion, ec);
        if (ec) {
            error = "its journal " + from.string() + " cannot be moved aside";
            return std::nullopt;
        }
    }
    return kept;
}

} // namespace

bool openStore(sqlite3*& db, const std::optional<std::filesystem::path>& path, const char* schema,
               int schemaVersion, StoreOpening& opening) {
    // Before SQLite's first use in the process (every store opens here): page
    // caches take their pages one at a time as they read them, not a block of
    // twenty pages at their first read (some 90 KB a connection, most of it
    // never used by a store of a few rows). Too late once SQLite has started;
    // caches then work as before.
    static const bool pagesOneAtATime = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    (void)pagesOneAtATime;
    db = nullptr;
    std::string target = ":memory:";
    if (path) {
        if (!prepareFile(*path, opening.error)) {
            return false;
        }
        target = path->string();
    }
    std::string why;
    Outcome outcome = attemptOpen(db, target, schema, schemaVersion, why);
    if (outcome == Outcome::opened) {
        return true;
    }
    closeStore(db);
    if (outcome == Outcome::failed || !path) {
        opening.error = why.empty() ? "cannot open the store" : why;
        return false;
    }
    std::string keepError;
    auto kept = keepAside(*path, keepError);
    if (!kept) {
        opening.error = why + "; " + keepError;
        return false;
    }
    opening.keptAs = kept;
    opening.damage = why;
    if (!prepareFile(*path, opening.error)) {
        return false;
    }
    why.clear();
    if (attemptOpen(db, target, schema, schemaVersion, why) != Outcome::opened) {
        closeStore(db);
        opening.error = why.empty() ? "cannot open the store" : why;
        return false;
    }
    return true;
}

} // namespace platform::sqlite

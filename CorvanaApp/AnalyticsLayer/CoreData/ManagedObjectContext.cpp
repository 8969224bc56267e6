/*
 * Keeps analytics rows in an SQLite table and collects changes in memory until they are saved.
 * insert() and deleteObject() change only the pending collections, fetch() lays those over the
 * stored rows, and save() replays them in one transaction and clears them once it has succeeded.
 * Ids are handed out before anything is written, so insert() first asks the database for the
 * highest id it knows. open() passes the connection to the context, whose Impl closes it.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/ManagedObjectContext.hpp"

#include <algorithm>

#include "Platform/Storage/SQLiteSupport.hpp"
#include "Platform/System/SystemLog.hpp"

namespace veltro {
namespace {

constexpr int kSchemaVersion = 1;
// AUTOINCREMENT makes SQLite remember the largest id ever used in sqlite_sequence, even after that
// row is deleted. highestStoredId() reads that table, so dropping the keyword would break it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ZOP ("
    " rowId INTEGER PRIMARY KEY AUTOINCREMENT,"
    " action TEXT, reportType TEXT, id TEXT, time TEXT, target TEXT, slot TEXT);";

using platform::sqlite::Statement;
using platform::sqlite::StatementCache;

// With no connection the code is SQLITE_MISUSE and the message is used as given. With one, an
// empty message is replaced by SQLite's own text for its latest error, so call this before another
// SQLite call can change it.
PlatformError errorOf(sqlite3* db, const std::string& message = "") {
    return PlatformError{"SQLite", db ? static_cast<long>(sqlite3_extended_errcode(db)) : static_cast<long>(SQLITE_MISUSE),
                         message.empty() && db ? std::string(sqlite3_errmsg(db)) : message};
}

} // namespace

struct ManagedObjectContext::Impl {
    sqlite3* db = nullptr;
    StatementCache statements{db};

    ~Impl() {
        // Cached statements go first: sqlite3_close() refuses with SQLITE_BUSY while a statement
        // is still open.
        statements.clear();
        sqlite3_close(db);
    }

    // The highest id the store holds or has given out; none when unreadable.
    std::optional<std::int64_t> highestStoredId() {
        // After rows 1 to 7 were saved and row 7 deleted, the table's maximum is 6 but the
        // sequence still says 7, so 7 is the answer. An aggregate yields one row even for an empty
        // table, so getting no row means the read failed.
        Statement highest(statements,
                          "SELECT MAX(m) FROM (SELECT MAX(rowId) AS m FROM ZOP"
                          " UNION ALL SELECT seq FROM sqlite_sequence WHERE name = 'ZOP')");
        if (highest.step() != SQLITE_ROW) {
            return std::nullopt;
        }
        return highest.integer(0);
    }
};

std::shared_ptr<ManagedObjectContext> ManagedObjectContext::open(const std::filesystem::path& file,
                                                                 std::string& error) {
    sqlite3* db = nullptr;
    platform::sqlite::StoreOpening opening;
    const bool opened = platform::sqlite::openStore(db, file, kSchema, kSchemaVersion, opening);
    if (opening.keptAs) {
        platform::SystemLog::write("Analytics: the damaged store " + file.string() + " (" + opening.damage +
                                   ") was kept as " + opening.keptAs->string() + "; the store starts empty");
    }
    if (!opened) {
        error = opening.error;
        return nullptr;
    }
    return std::make_shared<ManagedObjectContext>(Passkey{}, db, file);
}

ManagedObjectContext::ManagedObjectContext(Passkey, void* database, std::filesystem::path file)
    : impl_(std::make_unique<Impl>()), file_(std::move(file)) {
    impl_->db = static_cast<sqlite3*>(database);
}

ManagedObjectContext::~ManagedObjectContext() = default;

// With 7 as the highest stored id and none given out yet, the row gets 8; after a rollback() the
// next one gets 9, since lastId_ is not reset.
std::int64_t ManagedObjectContext::insert(ZOP row) {
    // Ids only grow: an id once given out (even to a row rolled back) never
    // names another row, so a caller holding it cannot reach the wrong one.
    lastId_ = std::max(lastId_, impl_->highestStoredId().value_or(0)) + 1;
    row.rowId = lastId_;
    inserted_[row.rowId] = std::move(row);
    return lastId_;
}

void ManagedObjectContext::deleteObject(std::int64_t rowId) {
    if (inserted_.erase(rowId) == 0) {
        // An id that is not pending lands here whether the store knows it or not; an unknown one
        // merely leads to a DELETE that matches nothing, which still succeeds.
        deleted_.insert(rowId);
    }
}

std::optional<std::vector<ZOP>> ManagedObjectContext::fetch(const std::string& entityName, PlatformError& error) {
    if (!hasEntity(entityName)) {
        error = errorOf(nullptr, "no entity named " + entityName);
        return std::nullopt;
    }
    std::vector<ZOP> rows;
    int rc = SQLITE_ERROR;
    {
        Statement select(impl_->statements,
                         "SELECT rowId, action, reportType, id, time, target, slot FROM ZOP ORDER BY rowId");
        auto text = [&](int column) -> std::optional<std::string> {
            if (select.isNull(column)) return std::nullopt;
            return select.text(column);
        };
        while ((rc = select.step()) == SQLITE_ROW) {
            // Stored rows 1, 2 and 3, with 2 pending deletion and 4 pending insertion, come back
            // as 1, 3, 4.
            if (deleted_.count(select.integer(0)) == 0) {
                rows.push_back(ZOP{select.integer(0), text(1), text(2), text(3), text(4), text(5), text(6)});
            }
        }
    }
    // Reports are fetched to be sent, seconds or minutes apart: the pages the
    // whole table passed through are given back (the statement has let go of
    // them).
    sqlite3_db_release_memory(impl_->db);
    if (rc != SQLITE_DONE) {
        error = errorOf(impl_->db);
        return std::nullopt;
    }
    for (const auto& [rowId, row] : inserted_) {
        rows.push_back(row);
    }
    return rows;
}

std::optional<PlatformError> ManagedObjectContext::save() {
    if (!hasChanges()) {
        return std::nullopt;
    }
    std::optional<PlatformError> failure;
    auto step = [&](Statement& statement) {
        if (statement.step() == SQLITE_DONE) {
            return true;
        }
        // Taken at once, before ending the transaction can replace the connection's error state.
        failure = errorOf(impl_->db);
        return false;
    };
    std::string error;
    const bool saved = platform::sqlite::transaction(
        impl_->db,
        [&](std::string&) {
            for (const auto& [rowId, row] : inserted_) {
                // The id is written explicitly, so the one insert() returned stays valid after the
                // save.
                Statement insert(impl_->statements,
                                 "INSERT INTO ZOP (rowId, action, reportType, id, time, target, slot)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)");
                insert.bind(1, rowId).bind(2, row.action).bind(3, row.reportType).bind(4, row.id).bind(5, row.time)
                    .bind(6, row.target).bind(7, row.slot);
                if (!step(insert)) {
                    return false;
                }
            }
            for (auto rowId : deleted_) {
                Statement remove(impl_->statements, "DELETE FROM ZOP WHERE rowId = ?");
                remove.bind(1, rowId);
                if (!step(remove)) {
                    return false;
                }
            }
            return true;
        },
        error);
    // What the save read is not needed until the next one, a click or more
    // away: the cache is given back either way.
    sqlite3_db_release_memory(impl_->db);
    if (!saved) {
        // Without a recorded failure no row statement failed, so the transaction itself did, for
        // instance at its commit.
        return failure ? *failure : errorOf(impl_->db, error);
    }
    inserted_.clear();
    deleted_.clear();
    return std::nullopt;
}

void ManagedObjectContext::rollback() {
    inserted_.clear();
    deleted_.clear();
}

} // namespace veltro

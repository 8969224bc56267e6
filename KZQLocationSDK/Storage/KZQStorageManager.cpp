#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iterator>
#include <map>
#include <string_view>
#include <mutex>

#include <sqlite3.h>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedRecord.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Storage/SQLiteSupport.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace kzq {
namespace {

constexpr int kSchemaVersion = 1;
constexpr const char* kUnavailable = "the record store is not available";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS KZQManagedRecord ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " dataType TEXT NOT NULL,"
    " subscriberId TEXT NOT NULL,"
    " timestamp REAL,"
    " batchId TEXT,"
    " core TEXT NOT NULL,"
    " dataKind INTEGER,"
    " data TEXT);"
    "CREATE INDEX IF NOT EXISTS KZQManagedRecordQueue"
    " ON KZQManagedRecord (dataType, subscriberId, batchId, timestamp);"
    "CREATE INDEX IF NOT EXISTS KZQManagedRecordAge ON KZQManagedRecord (dataType, timestamp);"
    "CREATE INDEX IF NOT EXISTS KZQManagedRecordBatch ON KZQManagedRecord (batchId);";

using platform::sqlite::Statement;
using platform::sqlite::StatementCache;

constexpr const char* kColumns = "id, dataType, subscriberId, timestamp, batchId, core, dataKind, data";

KZQManagedRecord readRow(const Statement& row) {
    KZQManagedRecord managed;
    managed.rowId = row.integer(0);
    managed.dataType = row.text(1);
    managed.subscriberId = row.text(2);
    if (!row.isNull(3)) managed.timestamp = row.real(3);
    if (!row.isNull(4)) managed.batchId = row.text(4);
    auto core = veltro::JSONParser::parse(row.textView(5));
    if (core && core->is_object()) managed.core = KZQManagedCore(std::move(*core));
    if (!row.isNull(6)) {
        auto data = veltro::JSONParser::parse(row.textView(7));
        managed.data = KZQManagedData(static_cast<KZQDataType>(row.integer(6)),
                                      data && data->is_object() ? std::move(*data) : nlohmann::json::object());
    }
    return managed;
}

} // namespace

struct KZQStorageManager::Impl {
    std::mutex mutex;
    sqlite3* db = nullptr;
    StatementCache statements{db};
    // Records per data type, counted once and then kept up to date; dropped
    // whenever a change may have touched them in ways not followed here.
    std::map<std::string, std::int64_t> counts;
    std::optional<std::string> openError;
    std::filesystem::path file;
    std::shared_ptr<platform::DispatchQueue> queue = platform::DispatchQueue::makeSerial("KZQStorageManager");
    // Work queued and not yet run.
    std::atomic<std::size_t> pending{0};
    // The page cache is given back once the store has had nothing to do for
    // a while (kIdleSecondsBeforeRelease): a run of work keeps the pages it reads for the
    // work behind it, and an idle store holds none. At most one release is
    // waiting at a time; work done while it waits puts it off again.
    bool releaseWaiting = false;
    bool workedSinceArmed = false;
    // The manager this store belongs to: the object its change notices name.
    std::weak_ptr<const KZQStorageManager> owner;

    std::string lastError() const { return db ? sqlite3_errmsg(db) : std::string(kUnavailable); }

    // Called under the lock after each piece of work.
    void noteWorkDone(const std::weak_ptr<KZQStorageManager>& owner) {
        workedSinceArmed = true;
        if (pending == 0 && !releaseWaiting && db) {
            armRelease(owner);
        }
    }

    void armRelease(const std::weak_ptr<KZQStorageManager>& owner) {
        releaseWaiting = true;
        workedSinceArmed = false;
        queue->asyncAfter(kIdleSecondsBeforeRelease, [owner] {
            auto self = owner.lock();
            if (!self) {
                return;
            }
            Impl& store = *self->impl_;
            std::lock_guard lock(store.mutex);
            store.releaseWaiting = false;
            if (store.pending != 0 || !store.db) {
                // The queued work arms it again once it is done.
                return;
            }
            if (store.workedSinceArmed) {
                store.armRelease(owner);
                return;
            }
            sqlite3_db_release_memory(store.db);
        });
    }

    bool exec(const char* sql, std::string* error = nullptr) { return platform::sqlite::exec(db, sql, error); }

    // Runs `body` inside one write transaction; any failure rolls it back
    // (and forgets the counts, which may have followed the rolled-back change).
    bool transaction(const std::function<bool(std::string&)>& body, std::string& error) {
        if (!db) {
            error = kUnavailable;
            return false;
        }
        if (platform::sqlite::transaction(db, body, error)) {
            return true;
        }
        counts.clear();
        return false;
    }

    void close() {
        statements.clear();
        sqlite3_close(db);
        db = nullptr;
    }

    void open(const std::optional<std::filesystem::path>& path);
    std::optional<std::int64_t> count(const std::string& dataType, std::string& error);
    // Hands each selected row to `each` as it is read (its JSON texts parsed
    // where SQLite holds them, and let go before the next row is read); false
    // on failure, with the error. Rows handed over before a failure are the
    // caller's to drop.
    bool select(const std::string& whereOrderLimit, const std::function<void(Statement&)>& binder,
                const std::function<void(KZQManagedRecord&)>& each, std::string& error);
};

void KZQStorageManager::Impl::open(const std::optional<std::filesystem::path>& path) {
    if (path) {
        file = *path;
    }
    platform::sqlite::StoreOpening opening;
    if (!platform::sqlite::openStore(db, path, kSchema, kSchemaVersion, opening)) {
        openError = opening.error.empty() ? std::string(kUnavailable) : opening.error;
        close();
    }
    if (opening.keptAs) {
        KZQLLogE("The record store " + file.string() + " is damaged (" + opening.damage + "); it was kept as " +
                 opening.keptAs->string() + " and the store starts empty");
    }
}

std::optional<std::int64_t> KZQStorageManager::Impl::count(const std::string& dataType, std::string& error) {
    if (auto known = counts.find(dataType); known != counts.end()) {
        return known->second;
    }
    Statement statement(statements, "SELECT COUNT(*) FROM KZQManagedRecord WHERE dataType = ?");
    statement.bind(1, dataType);
    if (statement.step() != SQLITE_ROW) {
        error = lastError();
        return std::nullopt;
    }
    counts[dataType] = statement.integer(0);
    return statement.integer(0);
}

bool KZQStorageManager::Impl::select(const std::string& clauses, const std::function<void(Statement&)>& binder,
                                     const std::function<void(KZQManagedRecord&)>& each, std::string& error) {
    const std::string sql = std::string("SELECT ") + kColumns + " FROM KZQManagedRecord " + clauses;
    Statement statement(statements, sql.c_str());
    if (binder) {
        binder(statement);
    }
    int rc = SQLITE_ERROR;
    while ((rc = statement.step()) == SQLITE_ROW) {
        KZQManagedRecord row = readRow(statement);
        each(row);
    }
    if (rc != SQLITE_DONE) {
        error = lastError();
        return false;
    }
    return true;
}

// ---- Set-up

std::shared_ptr<KZQStorageManager> KZQStorageManager::make() {
    return make(platform::AppContainer::documentsDirectory() / kStoreFileName);
}

std::shared_ptr<KZQStorageManager> KZQStorageManager::make(const std::filesystem::path& file) {
    auto manager = std::make_shared<KZQStorageManager>(Passkey{}, file);
    manager->impl_->owner = manager;
    return manager;
}

std::shared_ptr<KZQStorageManager> KZQStorageManager::makeInMemory() {
    auto manager = std::make_shared<KZQStorageManager>(Passkey{}, std::nullopt);
    manager->impl_->owner = manager;
    return manager;
}

KZQStorageManager::KZQStorageManager(Passkey, std::optional<std::filesystem::path> file)
    : impl_(std::make_unique<Impl>()) {
    impl_->open(file);
    if (impl_->openError) {
        KZQLLogE("The record store cannot be opened: " + *impl_->openError);
    }
}

KZQStorageManager::~KZQStorageManager() {
    std::lock_guard lock(impl_->mutex);
    impl_->close();
}

bool KZQStorageManager::isAvailable() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr;
}

std::optional<std::string> KZQStorageManager::openError() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->openError;
}

const std::filesystem::path& KZQStorageManager::file() const {
    return impl_->file;
}

template <typename Work>
void KZQStorageManager::enqueue(Work work) {
    // Queued work keeps the store alive until it has run. The continuation
    // (the caller's completion) runs after the store is unlocked.
    auto self = shared_from_this();
    ++impl_->pending;
    impl_->queue->async([self, work = std::move(work)] {
        Continuation next;
        {
            std::lock_guard lock(self->impl_->mutex);
            next = work(*self->impl_);
            --self->impl_->pending;
            self->impl_->noteWorkDone(self);
        }
        if (next) {
            next();
        }
    });
}

namespace {

// The notice names the manager whose store changed as its object, so that a
// listener can tell one store's changes from another's.
void announceChange(const std::weak_ptr<const KZQStorageManager>& owner) {
    platform::Notification changed{KZQStorageManagerRecordsListChangedNotification};
    changed.object = owner.lock();
    platform::NotificationCenter::defaultCenter()->post(changed);
}

// How every change's save ends: a saved one is logged, then the caller's
// completion runs (when there is one), then the change is announced; a failed
// one is logged and reported. Every operation ends here, so none saves silently.
std::function<void()> report(const std::weak_ptr<const KZQStorageManager>& owner, KZQStorageManager::Completion completion,
                             bool saved, const std::string& error) {
    if (saved) {
        KZQLLogDPieces({"Changes saved successfully."});
    } else {
        KZQLLogE("Error while saving a managed object context: " + error);
    }
    if (!completion) {
        return saved ? std::function<void()>([owner] { announceChange(owner); }) : std::function<void()>();
    }
    return [owner, completion = std::move(completion), saved, error] {
        if (completion) {
            completion(saved, saved ? std::nullopt : std::optional<std::string>(error));
        }
        if (saved) {
            announceChange(owner);
        }
    };
}

} // namespace

// ---- Operations

void KZQStorageManager::storeRecord(std::shared_ptr<KZQRecord> record, const KZQDataTypeConfiguration& configuration,
                                    Completion completion, Admission admit) {
    const std::string typeName = kzqDataTypeToString(configuration.dataType());
    const std::int64_t limit = static_cast<std::int64_t>(
        std::min<std::uint64_t>(configuration.maxEventsRecorded(), static_cast<std::uint64_t>(INT64_MAX)));
    KZQLLogDPieces({"Storing 1 ", typeName, " record..."});
    enqueue([record = std::move(record), typeName, limit, completion = std::move(completion),
             admit = std::move(admit)](Impl& store) -> Continuation {
        if (!record) {
            return report(store.owner, completion, false, "no record");
        }
        const auto row = KZQManagedRecord::rowFromModel(*record, typeName);
        if (!row) {
            // (a network's name, say, is any bytes; JSON holds only UTF-8)
            return report(store.owner, completion, false, "the record holds a text that is not UTF-8");
        }
        const KZQManagedRecord::Row& managed = *row;
        bool refused = false;
        std::string error;
        bool saved = store.transaction(
            [&](std::string& e) {
                if (admit && !admit()) {
                    refused = true;
                    e = "the record's collection session has ended";
                    return false;
                }
                auto total = store.count(managed.dataType, e);
                if (!total) {
                    KZQLLogE("Error while getting " + managed.dataType + " records count: " + e);
                    return false;
                }
                char digits[24];
                const auto written = std::to_chars(std::begin(digits), std::end(digits), *total).ptr;
                KZQLLogDPieces({"Total count of ", managed.dataType, " records: ",
                                std::string_view(digits, static_cast<std::size_t>(written - digits))});
                if (*total > 0 && *total >= limit) {
                    const std::int64_t excess = *total - limit + 1;
                    KZQLLogD("Got to make room for " + std::to_string(excess) + " " + managed.dataType +
                             " records...");
                    Statement trim(store.statements,
                                   "DELETE FROM KZQManagedRecord WHERE id IN (SELECT id FROM KZQManagedRecord "
                                   "WHERE dataType = ? ORDER BY timestamp ASC, id ASC LIMIT ?)");
                    trim.bind(1, managed.dataType).bind(2, excess);
                    if (trim.step() != SQLITE_DONE) {
                        e = store.lastError();
                        KZQLLogE("Error while fetching records to remove: " + e);
                        return false;
                    }
                    const int removed = sqlite3_changes(store.db);
                    store.counts[managed.dataType] = *total - removed;
                    KZQLLog("Removing " + std::to_string(removed) + " " + managed.dataType + " records...");
                }
                // The row's texts are bound where they are held (they outlive the insert).
                Statement insert(store.statements,
                                 "INSERT INTO KZQManagedRecord (dataType, subscriberId, timestamp, batchId, core, "
                                 "dataKind, data) VALUES (?, ?, ?, ?, ?, ?, ?)");
                insert.bindKept(1, managed.dataType)
                    .bindKept(2, managed.subscriberId)
                    .bind(3, managed.timestamp)
                    .bindKept(4, managed.batchId)
                    .bindKept(5, managed.core);
                if (managed.dataKind) {
                    insert.bind(6, static_cast<std::int64_t>(rawValue(*managed.dataKind))).bindKept(7, managed.data);
                }
                if (insert.step() != SQLITE_DONE) {
                    e = store.lastError();
                    return false;
                }
                store.counts[managed.dataType] += 1;
                return true;
            },
            error);
        if (refused) {
            // Nothing was saved or failed: the record was not let in.
            return [completion, error] {
                if (completion) completion(false, error);
            };
        }
        return report(store.owner, completion, saved, error);
    });
}

void KZQStorageManager::getBatchWithConfig(const KZQDataTypeConfiguration& configuration, const std::string& subscriberId,
                                 BatchCompletion completion) {
    const std::string typeName = kzqDataTypeToString(configuration.dataType());
    const std::uint64_t batchSize = configuration.maxEventsBatch();
    KZQLLogD("Getting a " + typeName + " records batch");
    enqueue([typeName, subscriberId, batchSize, completion = std::move(completion)](Impl& store) -> Continuation {
        std::string batchId = platform::makeUUID();
        std::transform(batchId.begin(), batchId.end(), batchId.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        std::vector<std::shared_ptr<KZQRecord>> records;
        std::string error;
        bool fetchFailed = false;
        bool saved = store.transaction(
            [&](std::string& e) {
                const std::int64_t limit = batchSize == 0 ? -1 : static_cast<std::int64_t>(
                    std::min<std::uint64_t>(batchSize, static_cast<std::uint64_t>(INT64_MAX)));
                // The rows are all read before any is marked: marking changes
                // the index the selection walks. Each becomes its record as it
                // is read.
                std::vector<std::int64_t> rowIds;
                fetchFailed = !store.select(
                    "WHERE dataType = ? AND subscriberId = ? AND batchId IS NULL "
                    "ORDER BY timestamp ASC, id ASC LIMIT ?",
                    [&](Statement& s) { s.bind(1, typeName).bind(2, subscriberId).bind(3, limit); },
                    [&](KZQManagedRecord& row) {
                        rowIds.push_back(row.rowId);
                        records.push_back(row.modelObject());
                        records.back()->batchId = batchId;
                    },
                    e);
                if (fetchFailed) {
                    records.clear();
                    return false;
                }
                KZQLLogD("Got " + std::to_string(records.size()) + " " + typeName + " records with batchID " + batchId);
                Statement mark(store.statements, "UPDATE KZQManagedRecord SET batchId = ? WHERE id = ?");
                mark.bindKept(1, batchId);
                for (const std::int64_t rowId : rowIds) {
                    mark.bind(2, rowId);
                    if (mark.step() != SQLITE_DONE) {
                        e = store.lastError();
                        records.clear();
                        return false;
                    }
                    mark.rewind();
                }
                return true;
            },
            error);
        if (!saved && fetchFailed) {
            KZQLLogE("Error while getting a " + typeName + " batch: " + error);
            return [completion] { completion(std::nullopt, {}); };
        }
        auto taken = std::make_shared<std::vector<std::shared_ptr<KZQRecord>>>(std::move(records));
        return report(
            store.owner, [completion, typeName, batchId, taken](bool ok, const std::optional<std::string>& why) {
                if (!ok) {
                    KZQLLogE("Failed to save " + typeName + " batch ID " + batchId + ": " + why.value_or(""));
                    completion(std::nullopt, {});
                    return;
                }
                KZQLLogD("Fetched " + typeName + " records successfully");
                completion(batchId, std::move(*taken));
            },
            saved, error);
    });
}

namespace {

// One statement with a text bound as its only parameter.
bool runWithText(StatementCache& statements, sqlite3* db, const char* sql, const std::string& value,
                 std::string& error) {
    Statement statement(statements, sql);
    statement.bind(1, value);
    if (statement.step() != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

} // namespace

void KZQStorageManager::removeBatch(const std::string& batchId, Completion completion) {
    KZQLLogD("Removing batch with id: " + batchId);
    enqueue([batchId, completion = std::move(completion)](Impl& store) -> Continuation {
        std::string error;
        bool saved = store.transaction(
            [&](std::string& e) {
                store.counts.clear();
                return runWithText(store.statements, store.db, "DELETE FROM KZQManagedRecord WHERE batchId = ?",
                                   batchId, e);
            },
            error);
        return report(store.owner, completion, saved, error);
    });
}

void KZQStorageManager::clearBatch(const std::string& batchId) {
    KZQLLogD("Clearing batch with ID " + batchId);
    enqueue([batchId](Impl& store) -> Continuation {
        std::string error;
        bool saved = store.transaction(
            [&](std::string& e) {
                return runWithText(store.statements, store.db, "UPDATE KZQManagedRecord SET batchId = NULL WHERE batchId = ?",
                                      batchId, e);
            },
            error);
        return report(
            store.owner, [batchId](bool ok, const std::optional<std::string>& why) {
                if (!ok) KZQLLogE("Error while clearing " + batchId + " batch: " + why.value_or(""));
            },
            saved, error);
    });
}

void KZQStorageManager::clearAllBatches() {
    KZQLLogD("Clear batch ID for all records.");
    enqueue([](Impl& store) -> Continuation {
        std::string error;
        bool saved = store.transaction(
            [&](std::string& e) {
                return store.exec("UPDATE KZQManagedRecord SET batchId = NULL WHERE batchId IS NOT NULL", &e);
            },
            error);
        return report(
            store.owner, [](bool ok, const std::optional<std::string>& why) {
                if (!ok) KZQLLogE("Error while saving after clearing all batch ids: " + why.value_or(""));
            },
            saved, error);
    });
}

void KZQStorageManager::removeAllRecords(Completion completion) {
    enqueue([completion = std::move(completion)](Impl& store) -> Continuation {
        std::string error;
        bool saved =
            store.transaction([&](std::string& e) {
                store.counts.clear();
                return store.exec("DELETE FROM KZQManagedRecord", &e);
            }, error);
        if (saved) {
            // Writes the deletion into the database file and empties the log.
            store.exec("PRAGMA wal_checkpoint(TRUNCATE)");
            KZQLLog("All stored records removed.");
        } else {
            KZQLLogE("Error while removing all records: " + error);
        }
        return report(store.owner, completion, saved, error);
    });
}

void KZQStorageManager::removeRecordsNotCollectedFor(const std::string& subscriberId, Completion completion) {
    enqueue([subscriberId, completion = std::move(completion)](Impl& store) -> Continuation {
        std::string error;
        int removed = 0;
        bool saved = store.transaction(
            [&](std::string& e) {
                store.counts.clear();
                if (!runWithText(store.statements, store.db, "DELETE FROM KZQManagedRecord WHERE subscriberId <> ?",
                                 subscriberId, e)) {
                    return false;
                }
                removed = sqlite3_changes(store.db);
                return true;
            },
            error);
        if (saved && removed > 0) {
            store.exec("PRAGMA wal_checkpoint(TRUNCATE)");
            KZQLLog("Removed " + std::to_string(removed) + " records collected for another subscriber.");
        } else if (!saved) {
            KZQLLogE("Error while removing another subscriber's records: " + error);
        }
        return report(store.owner, completion, saved, error);
    });
}

std::vector<std::shared_ptr<KZQRecord>> KZQStorageManager::getAllRecords() {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::shared_ptr<KZQRecord>> records;
    if (!impl_->db) {
        return records;
    }
    std::string error;
    if (!impl_->select("ORDER BY timestamp ASC, id ASC", nullptr,
                       [&](KZQManagedRecord& row) { records.push_back(row.modelObject()); }, error)) {
        KZQLLogE("Error while fetching all records: " + error);
        records.clear();
    }
    impl_->noteWorkDone(weak_from_this());
    return records;
}

void KZQStorageManager::afterQueuedOperations(std::function<void()> work) {
    enqueue([work = std::move(work)](Impl&) -> Continuation { return work; });
}

} // namespace kzq

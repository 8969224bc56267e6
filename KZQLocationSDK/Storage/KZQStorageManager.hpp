#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kzq {

class KZQRecord;
class KZQDataTypeConfiguration;

// Posted on the default notification centre after every change that was
// saved (stored, batched, removed, cleared), once its completion has run.
inline constexpr const char* KZQStorageManagerRecordsListChangedNotification =
    "KZQStorageManagerRecordsListChangedNotification";

// The persistent queue of collected records: one SQLite file, readable by the
// owner only, its schema made on first use. Every change is one transaction:
// a failed change is rolled back whole and reported, so no half-made change
// lingers to be written by the next one that succeeds. A damaged file (not a
// database, corrupt, of a newer schema, or a table of other columns) is kept
// as "<file>.unreadable", logged, and the store starts empty. A store that
// cannot be opened otherwise is reported (isAvailable(), openError(), an
// ERROR line) and then fails every operation.
//
// Records queue per data type and subscriber, oldest first: the subscriber a
// record was collected for is stored with it, so a batch is only ever sent
// for that subscriber (see KZQSendManager). A record taken
// into a batch carries the batch id until the batch is removed (sent) or
// cleared (back to waiting). Operations run one at a time, in the order they
// were asked, on the store's own serial queue; their completions run there.
// The pages a run of work reads stay cached until the store has been idle for
// kIdleSecondsBeforeRelease.
class KZQStorageManager : public std::enable_shared_from_this<KZQStorageManager> {
    struct Passkey {};

public:
    using Completion = std::function<void(bool success, std::optional<std::string> error)>;
    using BatchCompletion =
        std::function<void(std::optional<std::string> batchId, std::vector<std::shared_ptr<KZQRecord>> records)>;
    // Asked inside the store's transaction, right before a record is stored.
    using Admission = std::function<bool()>;

    static constexpr const char* kStoreFileName = "DataModel.sqlite";
    // SQLite's page cache is kept while work follows work, and given back
    // once the store has had nothing to do for this long.
    static constexpr double kIdleSecondsBeforeRelease = 2.0;

    // The store in the application's documents folder.
    static std::shared_ptr<KZQStorageManager> make();
    static std::shared_ptr<KZQStorageManager> make(const std::filesystem::path& file);
    static std::shared_ptr<KZQStorageManager> makeInMemory();
    KZQStorageManager(Passkey, std::optional<std::filesystem::path> file);
    ~KZQStorageManager();
    KZQStorageManager(const KZQStorageManager&) = delete;
    KZQStorageManager& operator=(const KZQStorageManager&) = delete;

    bool isAvailable() const;
    std::optional<std::string> openError() const;
    // Empty for a store in memory.
    const std::filesystem::path& file() const;

    // Stores one record of the configuration's type, first dropping the
    // type's oldest records so that at most maxEventsRecorded remain. A
    // record that `admit` refuses, or that holds a text that is not UTF-8,
    // is not stored (the completion says why).
    void storeRecord(std::shared_ptr<KZQRecord> record, const KZQDataTypeConfiguration& configuration,
                     Completion completion, Admission admit = {});
    // Takes the oldest waiting records of the type collected for the
    // subscriber, at most maxEventsBatch (0: no limit), into a new batch.
    // A failure completes with no batch id and no records.
    void getBatchWithConfig(const KZQDataTypeConfiguration& configuration, const std::string& subscriberId,
                  BatchCompletion completion);
    // Deletes the batch's records (after it was delivered).
    void removeBatch(const std::string& batchId, Completion completion);
    // Returns the batch's records to waiting (after a failed delivery).
    void clearBatch(const std::string& batchId);
    // Returns every record of every batch to waiting.
    void clearAllBatches();
    // Deletes every record.
    void removeAllRecords(Completion completion);
    // Deletes every record collected for another subscriber.
    void removeRecordsNotCollectedFor(const std::string& subscriberId, Completion completion);

    // Every stored record, oldest first, read now: operations still queued
    // are not waited for. It is the diagnostics' read, asked from the main
    // thread, which a wait behind queued store work would hold still; and a
    // caller on the store's own queue would wait on itself for ever. A caller
    // that needs the earlier work done reads from afterQueuedOperations().
    std::vector<std::shared_ptr<KZQRecord>> getAllRecords();
    // Runs `work` on the store's queue after every operation asked so far.
    void afterQueuedOperations(std::function<void()> work);

private:
    struct Impl;
    using Continuation = std::function<void()>;
    // `work` is a callable of Impl& returning a Continuation.
    template <typename Work>
    void enqueue(Work work);

    std::unique_ptr<Impl> impl_;
};

} // namespace kzq

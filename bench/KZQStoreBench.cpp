// The location framework's record store: storing 10,000 records one by one
// (each its own transaction with the limit check, as collections arrive) and
// taking them out again in batches of 1,000 (each selected oldest first and
// marked in one transaction, then removed in another after its upload),
// against the same work done straight on SQLite: the same schema and indexes,
// the same connection settings, transactions, selects, updates and deletes,
// with the rows' texts made beforehand. Reported as ours / baseline, so the
// ratio is what the store adds to SQLite's own work.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using benchsupport::PairTimer;
using benchsupport::scratchFolder;

constexpr int kRecords = 10000;

std::vector<std::shared_ptr<kzq::KZQRecord>> locationRecords() {
    std::vector<std::shared_ptr<kzq::KZQRecord>> records;
    for (int i = 0; i < kRecords; ++i) {
        auto record = kzq::KZQRecord::make();
        auto& core = *record->core();
        core.producerVersion = "1.0 (1)";
        core.timestamp = platform::TimePoint(std::chrono::seconds(1'550'000'000 + i));
        core.appName = "MyVeltro";
        core.appVersion = "1.0.0";
        core.adsLimited = "1";
        core.dataType = "locationData";
        core.carrierName = "Veltro";
        core.bearer = "lte";
        core.appSubscriberId = "sub-A";
        auto data = std::make_shared<kzq::KZQLocationData>();
        data->geoSource = "GPS";
        data->latitude = std::to_string(41.0 + i * 1e-5);
        data->longitude = std::to_string(-87.0 - i * 1e-5);
        data->accuracy = "12.000000";
        data->elevation = "181.000000";
        data->lastCaptureTimestamp = core.timestamp;
        data->lastCaptureUtcOffset = "-21600";
        record->setData(data);
        records.push_back(record);
    }
    return records;
}

// The rows the baseline writes: the same texts our store keeps.
struct Row {
    std::string core;
    std::string data;
    double timestamp;
};

std::vector<Row> rowsOf(const std::vector<std::shared_ptr<kzq::KZQRecord>>& records) {
    std::vector<Row> rows;
    for (const auto& record : records) {
        auto dict = record->dictForSending();
        rows.push_back({dict["coreData"].dump(), dict["locationData"].dump(),
                        std::chrono::duration<double>(record->core()->timestamp->time_since_epoch()).count()});
    }
    return rows;
}

// The store's connection settings.
constexpr const char* kSettings =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON; PRAGMA foreign_keys=ON;";

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}

// The statements that make the tables and indexes of the store's file.
std::string schemaOf(const std::filesystem::path& storeFile) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                       -1, &select, nullptr);
    std::string schema;
    while (sqlite3_step(select) == SQLITE_ROW) {
        schema += reinterpret_cast<const char*>(sqlite3_column_text(select, 0)) + std::string(";");
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return schema;
}

// The same work as the store's, straight on SQLite; the number of rows taken
// out in batches.
std::size_t plainSameWork(const std::filesystem::path& file, const std::string& schema, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    exec(db, kSettings);
    exec(db, "BEGIN IMMEDIATE");
    exec(db, schema.c_str());
    exec(db, "PRAGMA user_version=1");
    exec(db, "COMMIT");

    // Storing: the type's count once (the store keeps it up to date), then one
    // transaction per row.
    sqlite3_stmt* count = prepare(db, "SELECT COUNT(*) FROM KZQManagedRecord WHERE dataType = 'locationData'");
    sqlite3_step(count);
    sqlite3_finalize(count);
    sqlite3_stmt* insert = prepare(db,
                                   "INSERT INTO KZQManagedRecord (dataType, subscriberId, timestamp, batchId, core, "
                                   "dataKind, data) VALUES ('locationData', 'sub-A', ?, NULL, ?, 1, ?)");
    for (const auto& row : rows) {
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_bind_double(insert, 1, row.timestamp);
        sqlite3_bind_text(insert, 2, row.core.data(), static_cast<int>(row.core.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, row.data.data(), static_cast<int>(row.data.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(insert);

    // Taking out: each batch selected oldest first and marked in one
    // transaction, then deleted in another; an empty batch ends it.
    sqlite3_stmt* select = prepare(db,
                                   "SELECT id, dataType, subscriberId, timestamp, batchId, core, dataKind, data "
                                   "FROM KZQManagedRecord WHERE dataType = 'locationData' AND subscriberId = 'sub-A' "
                                   "AND batchId IS NULL ORDER BY timestamp ASC, id ASC LIMIT 1000");
    sqlite3_stmt* mark = prepare(db, "UPDATE KZQManagedRecord SET batchId = ? WHERE id = ?");
    sqlite3_stmt* remove = prepare(db, "DELETE FROM KZQManagedRecord WHERE batchId = ?");
    std::size_t taken = 0;
    for (int batch = 0;; ++batch) {
        const std::string batchId = "BATCH-" + std::to_string(batch);
        std::size_t size = 0;
        std::size_t bytes = 0;
        exec(db, "BEGIN IMMEDIATE");
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int column = 1; column < 8; ++column) {
                if (sqlite3_column_type(select, column) == SQLITE_TEXT) {
                    bytes += static_cast<std::size_t>(sqlite3_column_bytes(select, column));
                }
            }
            sqlite3_bind_text(mark, 1, batchId.data(), static_cast<int>(batchId.size()), SQLITE_STATIC);
            sqlite3_bind_int64(mark, 2, sqlite3_column_int64(select, 0));
            sqlite3_step(mark);
            sqlite3_reset(mark);
            ++size;
        }
        sqlite3_reset(select);
        exec(db, "COMMIT");
        benchmark::DoNotOptimize(bytes);
        if (size == 0) break;
        taken += size;
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_bind_text(remove, 1, batchId.data(), static_cast<int>(batchId.size()), SQLITE_STATIC);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(select);
    sqlite3_finalize(mark);
    sqlite3_finalize(remove);
    sqlite3_close(db);
    return taken;
}

void BM_RecordStoreVersusTheSameWorkInSQLite(benchmark::State& state) {
    state.SetLabel("baseline: the same records in plain SQLite");
    auto loop = platform::TestRunLoop::install();
    const auto records = locationRecords();
    const auto rows = rowsOf(records);
    kzq::KZQDataTypeConfiguration configuration(kzq::KZQDataType::locationData, nullptr);
    configuration.setMaxEventsRecorded(kRecords);
    configuration.setMaxEventsBatch(1000);

    PairTimer timer;
    for (auto _ : state) {
        auto folder = scratchFolder("kzq-store");
        auto start = Clock::now();
        auto store = kzq::KZQStorageManager::make(folder / "DataModel.sqlite");
        for (const auto& record : records) {
            store->storeRecord(record, configuration, nullptr);
        }
        loop->runUntilIdle();
        std::size_t taken = 0;
        for (;;) {
            std::optional<std::string> batch;
            std::size_t size = 0;
            store->getBatch(configuration, "sub-A",
                            [&](std::optional<std::string> id, std::vector<std::shared_ptr<kzq::KZQRecord>> got) {
                                batch = std::move(id);
                                size = got.size();
                            });
            loop->runUntilIdle();
            if (!batch || size == 0) break;
            taken += size;
            store->removeBatch(*batch, nullptr);
            loop->runUntilIdle();
        }
        store.reset();
        timer.ours += nanosSince(start);
        if (taken != records.size()) {
            state.SkipWithError("not every record came out of the store");
            return;
        }
        // The baseline makes the same tables and indexes as the store made.
        const std::string schema = schemaOf(folder / "DataModel.sqlite");
        if (schema.find("CREATE INDEX") == std::string::npos) {
            state.SkipWithError("the store's schema could not be read");
            return;
        }
        start = Clock::now();
        const std::size_t plainTaken = plainSameWork(folder / "plain.sqlite", schema, rows);
        timer.baseline += nanosSince(start);
        if (plainTaken != rows.size()) {
            state.SkipWithError("not every row came out of the plain store");
            return;
        }
    }
    timer.report(state);
}

} // namespace

BENCHMARK(BM_RecordStoreVersusTheSameWorkInSQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

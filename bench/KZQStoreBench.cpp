// The location framework's record store: storing 10,000 records one by one
// (each its own transaction with the limit check, as collections arrive) and
// taking them out again in batches of 1,000 (each marked, then removed after
// its upload), against plain SQLite inserts of the same rows in one
// transaction. Reported as ours / baseline.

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

double plainInserts(const std::filesystem::path& file, const std::vector<Row>& rows) {
    auto start = Clock::now();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, dataType TEXT NOT NULL, "
                 "subscriberId TEXT NOT NULL, timestamp REAL, batchId TEXT, core TEXT NOT NULL, dataKind INTEGER, "
                 "data TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO records (dataType, subscriberId, timestamp, core, dataKind, data) "
                       "VALUES ('locationData', 'sub-A', ?, ?, 1, ?)",
                       -1, &insert, nullptr);
    for (const auto& row : rows) {
        sqlite3_bind_double(insert, 1, row.timestamp);
        sqlite3_bind_text(insert, 2, row.core.data(), static_cast<int>(row.core.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, row.data.data(), static_cast<int>(row.data.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return nanosSince(start);
}

void BM_RecordStoreVersusPlainInserts(benchmark::State& state) {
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
        timer.baseline += plainInserts(folder / "plain.sqlite", rows);
    }
    timer.report(state);
}

} // namespace

BENCHMARK(BM_RecordStoreVersusPlainInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

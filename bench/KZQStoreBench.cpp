// The location framework's record store: storing 10,000 records one by one
// (each its own transaction with the limit check, as collections arrive) and
// taking them out again in batches of 1,000 (each selected oldest first and
// marked in one transaction, then removed in another after its upload),
// against the same work done straight on SQLite: the same schema and indexes,
// the same connection settings, transactions, selects, updates and deletes,
// and each record turned into its row's JSON texts as it is inserted and
// back into a record as it is taken out, as the store does. Reported as ours /
// baseline, so the ratio is what the store adds to SQLite's own work and to
// that JSON: in wall time ("ratio", which on a shared disk swings with the
// other programs' writes) and in this thread's processor time ("cpu_ratio";
// the store's queue runs on it). The two go first in turn, round by round;
// `median_ratio` is the median of the rounds' processor-time ratios, which a
// round slowed by the machine's other programs moves little.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using benchsupport::PairTimer;
using benchsupport::scratchFolder;
using benchsupport::threadCpuNanos;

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

// The row the baseline writes for a record, made as plain code would make
// it: the texts our store keeps (the core's and the location's fields as
// JSON, the capture moment in seconds), its type, subscriber and moment.
struct Row {
    std::string core;
    std::string data;
    std::string dataType;
    std::string subscriberId;
    double timestamp;
};

Row rowOf(const kzq::KZQRecord& record) {
    using nlohmann::json;
    auto put = [](json& object, const char* key, const std::optional<std::string>& value) {
        if (value) object[key] = *value;
    };
    const auto& core = *record.core();
    json coreFields = json::object();
    put(coreFields, "producerVersion", core.producerVersion);
    put(coreFields, "appName", core.appName);
    put(coreFields, "appVersion", core.appVersion);
    put(coreFields, "advertisingId", core.advertisingId);
    put(coreFields, "adsLimited", core.adsLimited);
    put(coreFields, "dataType", core.dataType);
    put(coreFields, "carrierName", core.carrierName);
    put(coreFields, "networkCode", core.networkCode);
    put(coreFields, "countryCode", core.countryCode);
    put(coreFields, "bearer", core.bearer);
    const auto& location = static_cast<const kzq::KZQLocationData&>(*record.data());
    json locationFields = json::object();
    put(locationFields, "geoSource", location.geoSource);
    put(locationFields, "latitude", location.latitude);
    put(locationFields, "longitude", location.longitude);
    put(locationFields, "accuracy", location.accuracy);
    put(locationFields, "elevation", location.elevation);
    put(locationFields, "wifiSsid", location.wifiSsid);
    put(locationFields, "wifiBssid", location.wifiBssid);
    put(locationFields, "lastCaptureUtcOffset", location.lastCaptureUtcOffset);
    if (location.lastCaptureTimestamp) {
        locationFields["lastCaptureTimestamp"] = kzq::KZQFormat::seconds(*location.lastCaptureTimestamp);
    }
    return {coreFields.dump(), locationFields.dump(), core.dataType.value_or(""), core.appSubscriberId.value_or(""),
            kzq::KZQFormat::seconds(*core.timestamp)};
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

// The record of a row taken out (columns as the store's select names them),
// made as plain code would make it: its JSON texts read back into fields.
std::shared_ptr<kzq::KZQRecord> recordOf(sqlite3_stmt* row, const std::string& batchId) {
    auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string_view(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    };
    auto take = [](const nlohmann::json& object, const char* key, std::optional<std::string>& into) {
        auto it = object.find(key);
        if (it != object.end() && it->is_string()) into = it->get<std::string>();
    };
    auto record = kzq::KZQRecord::make();
    auto& core = *record->core();
    if (auto fields = veltro::JSONParser::parse(text(5)); fields && fields->is_object()) {
        for (auto [key, member] : {std::pair{"producerVersion", &kzq::KZQCoreData::producerVersion},
                                   {"appName", &kzq::KZQCoreData::appName},
                                   {"appVersion", &kzq::KZQCoreData::appVersion},
                                   {"advertisingId", &kzq::KZQCoreData::advertisingId},
                                   {"adsLimited", &kzq::KZQCoreData::adsLimited},
                                   {"dataType", &kzq::KZQCoreData::dataType},
                                   {"carrierName", &kzq::KZQCoreData::carrierName},
                                   {"networkCode", &kzq::KZQCoreData::networkCode},
                                   {"countryCode", &kzq::KZQCoreData::countryCode},
                                   {"bearer", &kzq::KZQCoreData::bearer}}) {
            take(*fields, key, core.*member);
        }
    }
    core.timestamp = kzq::KZQFormat::dateFromSeconds(sqlite3_column_double(row, 3));
    core.appSubscriberId = std::string(text(2));
    auto location = std::make_shared<kzq::KZQLocationData>();
    if (auto fields = veltro::JSONParser::parse(text(7)); fields && fields->is_object()) {
        for (auto [key, member] : {std::pair{"geoSource", &kzq::KZQLocationData::geoSource},
                                   {"latitude", &kzq::KZQLocationData::latitude},
                                   {"longitude", &kzq::KZQLocationData::longitude},
                                   {"accuracy", &kzq::KZQLocationData::accuracy},
                                   {"elevation", &kzq::KZQLocationData::elevation},
                                   {"wifiSsid", &kzq::KZQLocationData::wifiSsid},
                                   {"wifiBssid", &kzq::KZQLocationData::wifiBssid},
                                   {"lastCaptureUtcOffset", &kzq::KZQLocationData::lastCaptureUtcOffset}}) {
            take(*fields, key, (*location).*member);
        }
        if (auto it = fields->find("lastCaptureTimestamp"); it != fields->end() && it->is_number()) {
            location->lastCaptureTimestamp = kzq::KZQFormat::dateFromSeconds(it->get<double>());
        }
    }
    record->setData(location);
    record->batchId = batchId;
    return record;
}

// What was taken out in batches: how many records, and the first.
struct Taken {
    std::size_t count = 0;
    std::shared_ptr<kzq::KZQRecord> first;
};

// The same work as the store's, straight on SQLite.
Taken plainSameWork(const std::filesystem::path& file, const std::string& schema,
                          const std::vector<std::shared_ptr<kzq::KZQRecord>>& records) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    exec(db, kSettings);
    exec(db, "BEGIN IMMEDIATE");
    exec(db, schema.c_str());
    exec(db, "PRAGMA user_version=1");
    exec(db, "COMMIT");

    // Storing: the type's count once (the store keeps it up to date), then one
    // transaction per record, its row made from it.
    sqlite3_stmt* count = prepare(db, "SELECT COUNT(*) FROM KZQManagedRecord WHERE dataType = 'locationData'");
    sqlite3_step(count);
    sqlite3_finalize(count);
    sqlite3_stmt* insert = prepare(db,
                                   "INSERT INTO KZQManagedRecord (dataType, subscriberId, timestamp, batchId, core, "
                                   "dataKind, data) VALUES (?, ?, ?, NULL, ?, 1, ?)");
    for (const auto& record : records) {
        const Row row = rowOf(*record);
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_bind_text(insert, 1, row.dataType.data(), static_cast<int>(row.dataType.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, row.subscriberId.data(), static_cast<int>(row.subscriberId.size()),
                          SQLITE_STATIC);
        sqlite3_bind_double(insert, 3, row.timestamp);
        sqlite3_bind_text(insert, 4, row.core.data(), static_cast<int>(row.core.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, row.data.data(), static_cast<int>(row.data.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(insert);

    // Taking out: each batch selected oldest first and marked in one
    // transaction, then deleted in another; an empty batch ends it.
    sqlite3_stmt* select = prepare(db,
                                   "SELECT id, dataType, subscriberId, timestamp, batchId, core, dataKind, data "
                                   "FROM KZQManagedRecord WHERE dataType = ? AND subscriberId = ? "
                                   "AND batchId IS NULL ORDER BY timestamp ASC, id ASC LIMIT ?");
    sqlite3_bind_text(select, 1, "locationData", -1, SQLITE_STATIC);
    sqlite3_bind_text(select, 2, "sub-A", -1, SQLITE_STATIC);
    sqlite3_bind_int64(select, 3, 1000);
    sqlite3_stmt* mark = prepare(db, "UPDATE KZQManagedRecord SET batchId = ? WHERE id = ?");
    sqlite3_stmt* remove = prepare(db, "DELETE FROM KZQManagedRecord WHERE batchId = ?");
    Taken taken;
    for (int batch = 0;; ++batch) {
        const std::string batchId = "BATCH-" + std::to_string(batch);
        std::vector<std::shared_ptr<kzq::KZQRecord>> records;
        exec(db, "BEGIN IMMEDIATE");
        while (sqlite3_step(select) == SQLITE_ROW) {
            records.push_back(recordOf(select, batchId));
            sqlite3_bind_text(mark, 1, batchId.data(), static_cast<int>(batchId.size()), SQLITE_STATIC);
            sqlite3_bind_int64(mark, 2, sqlite3_column_int64(select, 0));
            sqlite3_step(mark);
            sqlite3_reset(mark);
        }
        sqlite3_reset(select);
        exec(db, "COMMIT");
        if (records.empty()) break;
        if (!taken.first) taken.first = records.front();
        taken.count += records.size();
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

// Whether the row the store wrote for the record is the row the baseline
// makes for it.
bool storeWritesTheBaselinesRow(platform::TestRunLoop& loop, const std::shared_ptr<kzq::KZQRecord>& record,
                                const kzq::KZQDataTypeConfiguration& configuration) {
    const auto file = scratchFolder("kzq-row") / "DataModel.sqlite";
    auto store = kzq::KZQStorageManager::make(file);
    store->storeRecord(record, configuration, nullptr);
    loop.runUntilIdle();
    store.reset();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT core, data, dataType, subscriberId, timestamp FROM KZQManagedRecord", -1, &select,
                       nullptr);
    bool same = false;
    if (sqlite3_step(select) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            return bytes ? std::string(bytes) : std::string();
        };
        const Row row = rowOf(*record);
        same = text(0) == row.core && text(1) == row.data && text(2) == row.dataType && text(3) == row.subscriberId &&
               sqlite3_column_double(select, 4) == row.timestamp;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return same;
}

void BM_RecordStoreVersusTheSameWorkInSQLite(benchmark::State& state) {
    state.SetLabel("baseline: the same records in plain SQLite");
    auto loop = platform::TestRunLoop::install();
    const auto records = locationRecords();
    kzq::KZQDataTypeConfiguration configuration(kzq::KZQDataType::locationData, nullptr);
    configuration.setMaxEventsRecorded(kRecords);
    configuration.setMaxEventsBatch(1000);
    if (!storeWritesTheBaselinesRow(*loop, records.front(), configuration)) {
        state.SkipWithError("the baseline's row is not the row the store writes");
        return;
    }
    // The baseline makes the same tables and indexes as the store makes.
    const std::string schema = schemaOf(benchsupport::runFolder().path() / "kzq-row" / "DataModel.sqlite");
    if (schema.find("CREATE INDEX") == std::string::npos) {
        state.SkipWithError("the store's schema could not be read");
        return;
    }

    // Each way's run: its processor time and wall time, or why it failed.
    struct Spent {
        double wall = 0;
        double cpu = 0;
        std::optional<std::string> failure;
        std::shared_ptr<kzq::KZQRecord> first;
    };
    auto runStore = [&](const std::filesystem::path& folder) {
        Spent spent;
        const auto start = Clock::now();
        const double cpuStart = threadCpuNanos();
        auto store = kzq::KZQStorageManager::make(folder / "DataModel.sqlite");
        for (const auto& record : records) {
            store->storeRecord(record, configuration, nullptr);
        }
        loop->runUntilIdle();
        std::size_t taken = 0;
        for (;;) {
            std::optional<std::string> batch;
            std::size_t size = 0;
            store->getBatchWithConfig(configuration, "sub-A",
                            [&](std::optional<std::string> id, std::vector<std::shared_ptr<kzq::KZQRecord>> got) {
                                batch = std::move(id);
                                size = got.size();
                                if (!spent.first && !got.empty()) spent.first = got.front();
                            });
            loop->runUntilIdle();
            if (!batch || size == 0) break;
            taken += size;
            store->removeBatch(*batch, nullptr);
            loop->runUntilIdle();
        }
        store.reset();
        spent.wall = nanosSince(start);
        spent.cpu = threadCpuNanos() - cpuStart;
        if (taken != records.size()) spent.failure = "not every record came out of the store";
        return spent;
    };
    auto runPlain = [&](const std::filesystem::path& folder) {
        Spent spent;
        const auto start = Clock::now();
        const double cpuStart = threadCpuNanos();
        const Taken plainTaken = plainSameWork(folder / "plain.sqlite", schema, records);
        spent.wall = nanosSince(start);
        spent.cpu = threadCpuNanos() - cpuStart;
        spent.first = plainTaken.first;
        if (plainTaken.count != records.size()) spent.failure = "not every row came out of the plain store";
        return spent;
    };

    PairTimer timer;
    PairTimer cpu;  // this thread's processor time, which runs the store's queue too
    benchsupport::RoundRatios cpuRounds;
    int round = 0;
    for (auto _ : state) {
        auto folder = scratchFolder("kzq-store");
        // Each goes first in every other round, so that neither always meets
        // the disk as the other left it.
        Spent ours;
        Spent plain;
        if (round++ % 2 == 0) {
            ours = runStore(folder);
            plain = runPlain(folder);
        } else {
            plain = runPlain(folder);
            ours = runStore(folder);
        }
        if (ours.failure || plain.failure) {
            state.SkipWithError((ours.failure ? *ours.failure : *plain.failure).c_str());
            return;
        }
        // Both hand back the oldest record as it was stored.
        const auto stored = records.front()->dictForSending();
        if (!ours.first || !plain.first || ours.first->dictForSending() != stored ||
            plain.first->dictForSending() != stored) {
            state.SkipWithError("the first record taken out is not the one stored");
            return;
        }
        timer.ours += ours.wall;
        timer.baseline += plain.wall;
        cpu.ours += ours.cpu;
        cpu.baseline += plain.cpu;
        cpuRounds.add(ours.cpu, plain.cpu);
    }
    timer.report(state);
    const auto n = static_cast<double>(state.iterations());
    state.counters["cpu_ours_ns"] = cpu.ours / n;
    state.counters["cpu_baseline_ns"] = cpu.baseline / n;
    state.counters["cpu_ratio"] = cpu.baseline > 0 ? cpu.ours / cpu.baseline : 0;
    // The median of the rounds' processor-time ratios, and their quartiles.
    cpuRounds.report(state);
}

} // namespace

BENCHMARK(BM_RecordStoreVersusTheSameWorkInSQLite)->Unit(benchmark::kMillisecond)->Iterations(8);

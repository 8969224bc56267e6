#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "tests/support/DamagedStores.hpp"

namespace kzqtest {
namespace kzq_storage_manager_tests {

using namespace kzq;
using Records = std::vector<std::shared_ptr<KZQRecord>>;

std::shared_ptr<KZQRecord> record(KZQDataType type, const std::string& subscriber, double collectedAt,
                                  const std::string& tag = "") {
    auto made = KZQRecord::make();
    auto core = std::make_shared<KZQCoreData>();
    core->dataType = kzqDataTypeToString(type);
    core->appSubscriberId = subscriber;
    core->timestamp = platform::TimePoint(std::chrono::microseconds(static_cast<long long>(collectedAt * 1e6)));
    core->carrierName = "Veltro";
    made->setCore(core);
    if (type == KZQDataType::locationData) {
        auto data = std::make_shared<KZQLocationData>();
        data->latitude = tag;
        data->lastCaptureUtcOffset = "0";
        made->setData(data);
    } else if (type == KZQDataType::deviceAndUser) {
        auto data = std::make_shared<KZQDeviceAndUserData>();
        data->deviceModel = tag;
        made->setData(data);
    }
    return made;
}

std::vector<std::string> tags(const Records& records) {
    std::vector<std::string> out;
    for (const auto& r : records) {
        auto* location = dynamic_cast<KZQLocationData*>(r->data().get());
        auto* device = dynamic_cast<KZQDeviceAndUserData*>(r->data().get());
        out.push_back(location ? location->latitude.value_or("") : device ? device->deviceModel.value_or("") : "?");
    }
    return out;
}

class KZQStorageManagerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        static int n = 0;
        file = platform::AppContainer::root() / ("store-" + std::to_string(++n)) / "DataModel.sqlite";
        store = KZQStorageManager::make(file);
        ASSERT_TRUE(store->isAvailable()) << store->openError().value_or("");
    }

    KZQDataTypeConfiguration config(KZQDataType type, std::uint64_t maxRecorded, std::uint64_t maxBatch) {
        KZQDataTypeConfiguration c(type, nullptr);
        c.setMaxEventsRecorded(maxRecorded);
        c.setMaxEventsBatch(maxBatch);
        return c;
    }

    bool put(std::shared_ptr<KZQRecord> r, const KZQDataTypeConfiguration& c,
             KZQStorageManager::Admission admit = {}) {
        std::optional<bool> saved;
        store->storeRecord(std::move(r), c, [&](bool ok, std::optional<std::string>) { saved = ok; },
                           std::move(admit));
        loop->runUntilIdle();
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(false);
    }

    std::pair<std::optional<std::string>, Records> batch(const KZQDataTypeConfiguration& c,
                                                         const std::string& subscriber = "sub-A") {
        std::pair<std::optional<std::string>, Records> out;
        bool called = false;
        store->getBatchWithConfig(c, subscriber, [&](std::optional<std::string> id, Records records) {
            called = true;
            out = {std::move(id), std::move(records)};
        });
        loop->runUntilIdle();
        EXPECT_TRUE(called);
        return out;
    }

    // Makes every later change of `table` rows by `operation` fail, through a
    // second connection, the way a full disk or a broken file would.
    void breakWrites(const char* operation) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        std::string sql = std::string("CREATE TRIGGER broken BEFORE ") + operation +
                          " ON KZQManagedRecord BEGIN SELECT RAISE(ABORT, 'disk is broken'); END;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    void repairWrites() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER broken;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    std::filesystem::path file;
    std::shared_ptr<KZQStorageManager> store;
};

TEST_F(KZQStorageManagerTest, TheStoreIsReadableByTheOwnerOnly) {
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 1, "a"), config(KZQDataType::locationData, 10, 10)));
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::filesystem::path wal = file.string() + "-wal";
    ASSERT_EQ(::stat(wal.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(KZQStorageManagerTest, StoringBeyondTheLimitDropsTheTypesOldestOnly) {
    auto location = config(KZQDataType::locationData, 3, 10);
    auto device = config(KZQDataType::deviceAndUser, 3, 10);
    ASSERT_TRUE(put(record(KZQDataType::deviceAndUser, "sub-A", 1, "device"), device));
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 30, "third"), location));
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 10, "first"), location));
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 20, "second"), location));
    LogWatch watch;
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 40, "fourth"), location));
    EXPECT_EQ(tags(store->getAllRecords()), (std::vector<std::string>{"device", "second", "third", "fourth"}));
    EXPECT_EQ(watch.count("Removing 1 locationData records...", KZQLLogLevelInfo), 1);

    auto keepOne = config(KZQDataType::locationData, 0, 10);
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 50, "only"), keepOne));
    EXPECT_EQ(tags(store->getAllRecords()), (std::vector<std::string>{"device", "only"}));
}

TEST_F(KZQStorageManagerTest, ARunOfWorkKeepsThePagesItReadUntilTheStoreHasBeenIdleAWhile) {
    // A burst of records, queued before any has run, then taken out in
    // batches: the pages each step reads stay cached for the steps behind
    // it, also across the short gaps between steps, and none of them is held
    // once the store has had nothing to do for a while.
    constexpr double idle = KZQStorageManager::kIdleSecondsBeforeRelease;
    auto location = config(KZQDataType::locationData, 10000, 500);
    loop->advance(idle);
    const sqlite3_int64 before = sqlite3_memory_used();
    sqlite3_memory_highwater(1);
    for (int i = 0; i < 2000; ++i) {
        store->storeRecord(record(KZQDataType::locationData, "sub-A", i, std::string(40, 'x')), location, nullptr);
    }
    loop->runUntilIdle();
    EXPECT_GT(sqlite3_memory_highwater(0) - before, 256 * 1024) << "the burst was served by a cache of a few pages";
    EXPECT_GT(sqlite3_memory_used() - before, 256 * 1024) << "the burst's pages were let go before the next step";

    // Work within the wait puts the release off: the wait starts again when
    // it has run out, so an idle store lets go within twice the wait.
    loop->advance(idle * 0.75);
    ASSERT_EQ(batch(location).second.size(), 500u);
    loop->advance(idle * 0.75);
    EXPECT_GT(sqlite3_memory_used() - before, 256 * 1024) << "given back while work had just been done";
    loop->advance(idle * 1.5);
    EXPECT_LT(sqlite3_memory_used() - before, 48 * 1024) << "held after the store was idle";

    // A read outside the queue is followed by the same release.
    EXPECT_EQ(store->getAllRecords().size(), 2000u);
    EXPECT_GT(sqlite3_memory_used() - before, 256 * 1024) << "the read's pages were let go at once";
    loop->advance(idle * 2);
    EXPECT_LT(sqlite3_memory_used() - before, 48 * 1024) << "held after a read and an idle while";
}

TEST_F(KZQStorageManagerTest, BatchesAreOldestFirstDisjointAndPerSubscriber) {
    auto location = config(KZQDataType::locationData, 100, 2);
    for (int i = 3; i >= 1; --i) {
        ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", i, "a" + std::to_string(i)), location));
    }
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-B", 0, "b0"), location));
    ASSERT_TRUE(put(record(KZQDataType::deviceAndUser, "sub-A", 0, "device"), location));

    auto first = batch(location);
    ASSERT_TRUE(first.first);
    EXPECT_EQ(tags(first.second), (std::vector<std::string>{"a1", "a2"}));
    for (const auto& r : first.second) {
        EXPECT_EQ(r->batchId, first.first);
        EXPECT_EQ(r->core()->appSubscriberId, "sub-A");
    }
    auto second = batch(location);
    EXPECT_EQ(tags(second.second), (std::vector<std::string>{"a3"}));
    EXPECT_NE(second.first, first.first);
    auto empty = batch(location);
    EXPECT_TRUE(empty.first) << "an empty batch still has an id";
    EXPECT_TRUE(empty.second.empty());

    auto unlimited = config(KZQDataType::locationData, 100, 0);
    EXPECT_EQ(tags(batch(unlimited, "sub-B").second), (std::vector<std::string>{"b0"}));
}

TEST_F(KZQStorageManagerTest, SentBatchesLeaveFailedOnesWaitAndAnInterruptedRunOffersThemAgain) {
    auto location = config(KZQDataType::locationData, 100, 10);
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 1, "x"), location));
    auto failed = batch(location);
    store->clearBatch(*failed.first);
    loop->runUntilIdle();
    auto retried = batch(location);
    EXPECT_EQ(tags(retried.second), (std::vector<std::string>{"x"}));

    std::optional<bool> removed;
    store->removeBatch(*retried.first, [&](bool ok, std::optional<std::string>) { removed = ok; });
    loop->runUntilIdle();
    EXPECT_EQ(removed, true);
    EXPECT_TRUE(store->getAllRecords().empty());

    // A batch taken by a run that ended before it was sent.
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 2, "y"), location));
    EXPECT_EQ(batch(location).second.size(), 1u);
    store.reset();
    loop->runUntilIdle();
    store = KZQStorageManager::make(file);
    EXPECT_TRUE(batch(location).second.empty());
    store->clearAllBatches();
    loop->runUntilIdle();
    EXPECT_EQ(tags(batch(location).second), (std::vector<std::string>{"y"}));
}

TEST_F(KZQStorageManagerTest, RecordsComeBackWithTheirValuesAndSubscriber) {
    auto original = record(KZQDataType::deviceAndUser, "sub-A", 1'550'000'000.25, "iPhone10,3");
    auto* device = static_cast<KZQDeviceAndUserData*>(original->data().get());
    device->timezone = "-0500";
    device->localeLanguage = "eng";
    original->core()->adsLimited = "1";
    ASSERT_TRUE(put(original, config(KZQDataType::deviceAndUser, 10, 10)));
    auto back = batch(config(KZQDataType::deviceAndUser, 10, 10)).second;
    ASSERT_EQ(back.size(), 1u);
    back[0]->batchId.reset();
    EXPECT_TRUE(back[0]->isEqual(*original)) << back[0]->dictForSending().dump();
    EXPECT_EQ(back[0]->core()->timestamp, original->core()->timestamp);
}

TEST_F(KZQStorageManagerTest, AFailedSaveIsRolledBackWhole) {
    auto location = config(KZQDataType::locationData, 2, 10);
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 1, "old"), location));
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 2, "newer"), location));

    breakWrites("INSERT");
    std::optional<std::string> error;
    bool saved = true;
    store->storeRecord(record(KZQDataType::locationData, "sub-A", 3, "lost"), location,
                       [&](bool ok, std::optional<std::string> why) {
                           saved = ok;
                           error = why;
                       });
    loop->runUntilIdle();
    EXPECT_FALSE(saved);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("disk is broken"), std::string::npos);
    // Making room deleted the oldest record before the insert failed; it is back.
    EXPECT_EQ(tags(store->getAllRecords()), (std::vector<std::string>{"old", "newer"}));

    repairWrites();
    breakWrites("UPDATE");
    auto refused = batch(location);
    EXPECT_FALSE(refused.first);
    EXPECT_TRUE(refused.second.empty());
    repairWrites();
    EXPECT_EQ(tags(batch(location).second), (std::vector<std::string>{"old", "newer"}))
        << "records of a batch that could not be saved wait again";
}

TEST_F(KZQStorageManagerTest, AnUnopenableStoreIsReportedAndFailsEveryOperation) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> place;
    };
    const Case cases[] = {
        {"folder in the way",
         [] {
             auto path = platform::AppContainer::root() / "blocked" / "DataModel.sqlite";
             std::filesystem::create_directories(path);
             return path;
         }},
        {"parent is a file",
         [] {
             auto parent = platform::AppContainer::root() / "plain-file";
             std::ofstream(parent) << "x";
             return parent / "DataModel.sqlite";
         }},
    };
    for (const auto& c : cases) {
        LogWatch watch;
        auto broken = KZQStorageManager::make(c.place());
        EXPECT_FALSE(broken->isAvailable()) << c.name;
        EXPECT_TRUE(broken->openError()) << c.name;
        EXPECT_EQ(watch.count("The record store cannot be opened", KZQLLogLevelError), 1) << c.name;

        std::optional<bool> saved;
        broken->storeRecord(record(KZQDataType::locationData, "sub-A", 1, "x"),
                            config(KZQDataType::locationData, 10, 10),
                            [&](bool ok, std::optional<std::string>) { saved = ok; });
        std::optional<std::optional<std::string>> batchId;
        broken->getBatchWithConfig(config(KZQDataType::locationData, 10, 10), "sub-A",
                         [&](std::optional<std::string> id, Records) { batchId = id; });
        loop->runUntilIdle();
        EXPECT_EQ(saved, false) << c.name;
        ASSERT_TRUE(batchId) << c.name;
        EXPECT_FALSE(*batchId) << c.name;
        EXPECT_TRUE(broken->getAllRecords().empty()) << c.name;
    }
}

TEST_F(KZQStorageManagerTest, ADamagedFileIsKeptAsideAndAFreshStoreTakesItsPlace) {
    auto location = config(KZQDataType::locationData, 10, 10);
    for (const auto& damage : testsupport::storeDamages("KZQManagedRecord", "data")) {
        SCOPED_TRACE(damage.name);
        const auto path = platform::AppContainer::root() / damage.name / "DataModel.sqlite";
        store = KZQStorageManager::make(path);
        ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 1, "before"), location));
        store.reset();
        damage.apply(path);
        const std::string damaged = testsupport::bytesOf(path);

        LogWatch watch;
        store = KZQStorageManager::make(path);
        ASSERT_TRUE(store->isAvailable()) << store->openError().value_or("");
        EXPECT_EQ(watch.count("is damaged", KZQLLogLevelError), 1) << watch.text();
        EXPECT_EQ(testsupport::bytesOf(path.string() + ".unreadable"), damaged) << "the damaged file is kept as it was";
        EXPECT_TRUE(store->getAllRecords().empty());
        ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 2, "after"), location));

        store.reset();
        store = KZQStorageManager::make(path);
        EXPECT_EQ(tags(store->getAllRecords()), std::vector<std::string>{"after"});
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".unreadable-2")) << "the fresh store is sound";
    }
}

TEST_F(KZQStorageManagerTest, PurgesRemoveEveryRecordOrAnotherSubscribersRecords) {
    auto location = config(KZQDataType::locationData, 100, 10);
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 1, "a"), location));
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-B", 2, "b"), location));
    std::optional<bool> done;
    store->removeRecordsNotCollectedFor("sub-B", [&](bool ok, std::optional<std::string>) { done = ok; });
    loop->runUntilIdle();
    EXPECT_EQ(done, true);
    EXPECT_EQ(tags(store->getAllRecords()), std::vector<std::string>{"b"});

    done.reset();
    store->removeAllRecords([&](bool ok, std::optional<std::string>) { done = ok; });
    loop->runUntilIdle();
    EXPECT_EQ(done, true);
    EXPECT_TRUE(store->getAllRecords().empty());
    EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u) << "the log keeps no deleted record";
}

// Every change that is saved says so in the log and is announced once its
// completion has run, batches and clears as much as stores; a change that
// fails is logged and not announced.
TEST_F(KZQStorageManagerTest, EverySavedChangeIsLoggedAndAnnouncedAfterItsCompletion) {
    auto location = config(KZQDataType::locationData, 100, 10);
    std::vector<std::string> events;
    auto center = platform::NotificationCenter::defaultCenter();
    const auto token = center->addObserver(KZQStorageManagerRecordsListChangedNotification,
                                           [&](const platform::Notification& notice) {
                                               // Each notice names the store whose records changed.
                                               events.push_back(notice.object == store ? "announced" : "announced by another");
                                           });
    const auto completed = [&](bool ok, std::optional<std::string>) { events.push_back(ok ? "saved" : "failed"); };
    std::optional<std::string> batchId;
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> events;
    };
    const std::vector<Step> steps{
        {"store", [&] { store->storeRecord(record(KZQDataType::locationData, "sub-A", 1, "x"), location, completed); },
         {"saved", "announced"}},
        {"batch",
         [&] {
             store->getBatchWithConfig(location, "sub-A", [&](std::optional<std::string> id, Records) {
                 batchId = id;
                 events.push_back(id ? "batched" : "no batch");
             });
         },
         {"batched", "announced"}},
        {"clear the batch", [&] { store->clearBatch(*batchId); }, {"announced"}},
        {"batch again", [&] { store->getBatchWithConfig(location, "sub-A", [&](auto id, Records) { batchId = id; }); },
         {"announced"}},
        {"clear all", [&] { store->clearAllBatches(); }, {"announced"}},
        {"batch once more", [&] { store->getBatchWithConfig(location, "sub-A", [&](auto id, Records) { batchId = id; }); },
         {"announced"}},
        {"remove the batch", [&] { store->removeBatch(*batchId, completed); }, {"saved", "announced"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        LogWatch watch;
        events.clear();
        step.run();
        loop->runUntilIdle();
        EXPECT_EQ(events, step.events);
        EXPECT_EQ(watch.count("Changes saved successfully.", KZQLLogLevelDebug), 1);
    }

    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 2, "y"), location));
    batchId = batch(location).first;
    ASSERT_TRUE(batchId);
    breakWrites("UPDATE");
    LogWatch watch;
    events.clear();
    store->clearBatch(*batchId);
    store->clearAllBatches();
    loop->runUntilIdle();
    EXPECT_TRUE(events.empty()) << "a failed clear is not announced";
    EXPECT_EQ(watch.count("Error while clearing " + *batchId + " batch: ", KZQLLogLevelError), 1);
    EXPECT_EQ(watch.count("Error while saving after clearing all batch ids: ", KZQLLogLevelError), 1);
    EXPECT_EQ(watch.count("Changes saved successfully."), 0);
    center->removeObserver(token);
}

TEST_F(KZQStorageManagerTest, ARefusedRecordIsNotStored) {
    EXPECT_FALSE(put(record(KZQDataType::locationData, "sub-A", 1, "late"), config(KZQDataType::locationData, 10, 10),
                     [] { return false; }));
    EXPECT_TRUE(store->getAllRecords().empty());
}

TEST_F(KZQStorageManagerTest, ARecordWithATextThatIsNotUTF8IsRefusedAndTheStoreGoesOn) {
    // A network's name is any bytes; a record holding such a text in its core
    // or its data part cannot be written as JSON.
    auto badNetwork = record(KZQDataType::locationData, "sub-A", 1, "bad-network");
    static_cast<KZQLocationData*>(badNetwork->data().get())->wifiSsid = "Caf\xe9";
    auto badCarrier = record(KZQDataType::locationData, "sub-A", 2, "bad-carrier");
    badCarrier->core()->carrierName = "\xc3";
    const auto c = config(KZQDataType::locationData, 10, 10);
    for (const auto& bad : {badNetwork, badCarrier}) {
        std::optional<std::string> error;
        store->storeRecord(bad, c, [&](bool ok, std::optional<std::string> why) {
            EXPECT_FALSE(ok);
            error = why;
        });
        loop->runUntilIdle();
        EXPECT_EQ(error, "the record holds a text that is not UTF-8");
    }
    ASSERT_TRUE(put(record(KZQDataType::locationData, "sub-A", 3, "good"), c));
    EXPECT_EQ(tags(batch(c).second), std::vector<std::string>{"good"});
}

TEST_F(KZQStorageManagerTest, DataPartsOfUnknownOrMismatchedKindAreRefused) {
    LogWatch watch;
    auto abstract = KZQRecord::make();  // its data part is the abstract KZQData
    abstract->core()->dataType = "locationData";
    abstract->core()->appSubscriberId = "sub-A";
    ASSERT_TRUE(put(abstract, config(KZQDataType::locationData, 10, 10)));
    EXPECT_EQ(watch.count("Trying to create a managed object with an unknown data type", KZQLLogLevelWarn), 1);
    auto all = store->getAllRecords();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->data(), nullptr);

    KZQManagedData stored(KZQDataType::locationData, {{"latitude", "1.000000"}});
    KZQDeviceAndUserData device;
    device.deviceModel = "iPad";
    stored.updateFromModelObject(device);
    EXPECT_EQ(stored.values(), nlohmann::json({{"latitude", "1.000000"}}));
    EXPECT_EQ(watch.count("Trying to update an object of class KZQManagedLocation with an object of class "
                          "KZQDeviceAndUserData. These classes are not compatible.",
                          KZQLLogLevelError),
              1);
}

} // namespace kzq_storage_manager_tests
} // namespace kzqtest

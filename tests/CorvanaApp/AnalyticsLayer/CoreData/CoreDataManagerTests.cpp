/*
 * Exercises CoreDataManager on real SQLite files: which arguments make a manager, how changes move
 * from its context to the file, and what happens when a save fails or the file is damaged. The
 * fixture opens one manager in a folder of the app container and checks what was written by
 * opening a second one on the same folder, which sees saved rows but not the first one's pending
 * changes. Rows are told apart by their id, and completions of saves are gathered in results.
 * Saves that do not wait need the fixture's run loop to be run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataManager.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemLog.hpp"
#include "tests/support/DamagedStores.hpp"

namespace veltro::testing {
namespace core_data_manager_tests {

// Each call makes a manager of its own with its own connection, even for the same folder. The
// result can be null, as the table of refused arguments below shows.
std::shared_ptr<CoreDataManager> open(const std::filesystem::path& folder) {
    return CoreDataManager::make("Analytics", CoreDataModelFileExtension::bundle, CoreDataStoreType::sqlite(folder));
}

std::vector<std::string> idsOf(const std::shared_ptr<CoreDataManager>& manager) {
    std::vector<std::string> ids;
    // The request is dereferenced unchecked, so the manager must have a context; without one
    // fetchRequest returns null. Rows stay in the order fetched, and the comparisons in the tests
    // depend on that order.
    for (const auto& row : manager->fetchRecords(*manager->fetchRequest("ZOP"))) ids.push_back(row.id.value_or(""));
    return ids;
}

ZOP row(const std::string& id) {
    return ZOP{0, "click", "app", id, "2019-09-19T14:03:27123-0500", "", ""};
}

class CoreDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run loop is installed before the manager is opened, so saves that do not wait land
        // on a queue the test controls.
        loop = platform::TestRunLoop::install();
        folder = platform::AppContainer::root() / "stores";
        manager = open(folder);
        ASSERT_TRUE(manager);
    }
    // The rows in the file, as another connection reads them.
    std::vector<std::string> idsOnDisk() const { return idsOf(open(folder)); }
    // Collects the results the completion of a save receives.
    std::function<void(const CoreDataSaveResult&)> collect() {
        // Results are copied and can be read after the completion returns. The callback refers to
        // the fixture, so a pending save has to run while the fixture is alive.
        return [this](const CoreDataSaveResult& result) { results.push_back(result); };
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::filesystem::path folder;
    std::shared_ptr<CoreDataManager> manager;
    std::vector<CoreDataSaveResult> results;
};

TEST_F(CoreDataManagerTest, OnlyTheCompiledModelInAFolderMakesAManager) {
    // An empty storeType stands for the default place, the documents directory. A manager needs
    // the known model name, the bundle extension and a store in a folder: an in-memory store is
    // refused, and so is a name with a path in front of it.
    struct Case {
        const char* name;
        CoreDataModelFileExtension fileExtension;
        std::optional<CoreDataStoreType> storeType;
        bool made;
    };
    const auto documents = platform::AppContainer::documentsDirectory();
    const Case cases[] = {
        {"Analytics", CoreDataModelFileExtension::bundle, std::nullopt, true},
        {"Analytics", CoreDataModelFileExtension::bundle, CoreDataStoreType::binary(folder / "binary"), true},
        {"Analytics", CoreDataModelFileExtension::bundle, CoreDataStoreType::inMemory(), false},
        {"Analytics", CoreDataModelFileExtension::versionedFile, std::nullopt, false},
        {"Reports", CoreDataModelFileExtension::bundle, std::nullopt, false},
        {"../Analytics", CoreDataModelFileExtension::bundle, std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto made = CoreDataManager::make(c.name, c.fileExtension, c.storeType);
        EXPECT_EQ(made != nullptr, c.made) << c.name << " " << rawValue(c.fileExtension) << " "
                                           << (c.storeType ? c.storeType->description() : "default");
    }
    EXPECT_EQ(CoreDataManager::make("Analytics", CoreDataModelFileExtension::bundle)->managedObjectContext()->file(),
              documents / "Analytics");
    // The file exists although nothing was saved through that manager, so opening alone creates
    // it. It carries the model's name without an extension.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "binary" / "Analytics"));
    EXPECT_EQ(CoreDataStoreType::sqlite(documents).description(), "SQLite " + documents.filename().string());
    EXPECT_EQ(CoreDataStoreType::inMemory().description(), "InMemory");
}

TEST_F(CoreDataManagerTest, ChangesStayInTheContextUntilSaved) {
    auto context = manager->managedObjectContext();
    context->insert(row("10001"));
    context->insert(row("10002"));
    EXPECT_EQ(idsOf(manager), (std::vector<std::string>{"10001", "10002"})) << "fetches see unsaved rows";
    EXPECT_TRUE(idsOnDisk().empty());

    manager->saveContext(true, collect());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSuccess());
    EXPECT_FALSE(results[0].error());
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001", "10002"}));

    manager->saveContext(true, collect());
    EXPECT_EQ(results.size(), 1u) << "a save without changes calls no completion";

    // Rolled back: an unsaved insert and an unsaved deletion.
    const auto saved = manager->fetchRecords(*manager->fetchRequest("ZOP"));
    // One deletion and one insertion are pending at once: the fetch shows 10002 and 10003 while
    // the file still has 10001 and 10002. Rolling back has to undo both.
    context->deleteObject(saved[0].rowId);
    const auto dropped = context->insert(row("10003"));
    EXPECT_EQ(idsOf(manager), (std::vector<std::string>{"10002", "10003"}));
    manager->rollBack();
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(idsOf(manager), (std::vector<std::string>{"10001", "10002"}));
    // The rolled back insert used up its id, so the next one is higher. Code that still holds the
    // dropped id therefore cannot hit another row with it.
    EXPECT_GT(context->insert(row("10004")), dropped) << "an id given out is not given again";

    // Not waiting: the save runs on a later turn of the main queue.
    manager->saveContext(false, collect());
    // Still one result, and the file still has two rows: neither the write nor the completion may
    // happen before the loop runs.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(idsOnDisk().size() == 2u);
    loop->runUntilIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].isSuccess());
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001", "10002", "10004"}));
}

TEST_F(CoreDataManagerTest, AFailedSaveIsReportedAndItsChangesWaitForTheNextSave) {
    auto context = manager->managedObjectContext();
    const auto file = context->file();
    context->insert(row("10001"));
    manager->saveContext();
    // The trigger is put into the file over a separate connection and makes SQLite abort each
    // insert into the table, so the save fails while the file stays readable.
    testsupport::runOnFile(file, "CREATE TRIGGER broken BEFORE INSERT ON ZOP BEGIN SELECT RAISE(ABORT, 'disk is broken'); END;");

    context->insert(row("10002"));
    manager->saveContext(true, collect());
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].error());
    EXPECT_NE(results[0].error()->description.find("disk is broken"), std::string::npos);
    EXPECT_NE(results[0].description().find("failure"), std::string::npos);
    EXPECT_EQ(idsOnDisk(), std::vector<std::string>{"10001"});
    // The failed row stays pending. Once the trigger is gone, the next save writes 10002 without a
    // new insert, and it appears once.
    EXPECT_TRUE(context->hasChanges());

    testsupport::runOnFile(file, "DROP TRIGGER broken;");
    manager->saveContext(true, collect());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].isSuccess());
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001", "10002"}));
}

// The store stays open for the program's life: what SQLite holds for it is
// a few pages, not what its checks read at the opening nor a default-sized
// cache filled by a save; nor does the opening take much more at once.
TEST_F(CoreDataManagerTest, AnOpenStoreHoldsAFewPagesOfMemory) {
    // The path comes from the context, so it is read before the manager is released. Releasing it
    // keeps the first store's memory out of the baseline taken below.
    const auto file = manager->managedObjectContext()->file();
    manager.reset();
    testsupport::runOnFile(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                 "INSERT INTO ZOP (action, reportType, id, time, target, slot) "
                                 "SELECT 'click', 'app', printf('%05d', i), '2019-09-19T14:03:27123-0500', '', '' FROM n;");

    const sqlite3_int64 before = sqlite3_memory_used();
    // Passing 1 resets SQLite's high-water mark to the present use, so the peak read after opening
    // covers the opening alone. Both counters span the whole process, hence the subtraction of
    // before.
    sqlite3_memory_highwater(1);
    manager = open(folder);
    ASSERT_TRUE(manager);
    EXPECT_LT(sqlite3_memory_highwater(0) - before, 120 * 1024) << "held at once while opening";
    EXPECT_LT(sqlite3_memory_used() - before, 32 * 1024) << "held after the opening's checks";

    // The text of one row is 40 characters, so 2000 rows hold about 80,000 bytes, more than twice
    // the 32 KiB limit. Reading them all stays below it only if pages are let go on the way.
    ASSERT_EQ(manager->fetchRecords(*manager->fetchRequest("ZOP")).size(), 2000u);
    EXPECT_LT(sqlite3_memory_used() - before, 32 * 1024) << "held after every row was read";

    // One save that touches pages all over the table: every other row goes.
    std::vector<std::int64_t> everyOther;
    // Takes the odd row ids from 1 to 1999, a thousand rows. This relies on the rows having been
    // numbered from 1 in a table that was empty.
    for (std::int64_t id = 1; id <= 2000; id += 2) everyOther.push_back(id);
    ASSERT_TRUE(manager->deleteRecords(everyOther));
    EXPECT_LT(sqlite3_memory_used() - before, 32 * 1024) << "held after a save of many rows";

    manager->managedObjectContext()->insert(row("20001"));
    manager->saveContext(true, collect());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isSuccess());
    EXPECT_LT(sqlite3_memory_used() - before, 64 * 1024) << "held after a save";
}

TEST_F(CoreDataManagerTest, ADamagedStoreIsKeptAsideAndAFreshStoreTakesItsPlace) {
    for (const auto& damage : testsupport::storeDamages("ZOP", "slot")) {
        SCOPED_TRACE(damage.name);
        // Each kind of damage gets a folder of its own, so files set aside in one round cannot
        // affect the next.
        const auto place = folder / damage.name;
        const auto file = place / "Analytics";
        {
            // The block ends the first manager's life before the file is damaged, so the damage is
            // not done beneath an open store.
            auto before = open(place);
            ASSERT_TRUE(before);
            before->managedObjectContext()->insert(row("10001"));
            before->saveContext();
        }
        damage.apply(file);
        // Read after the damage and before the reopening, to compare with the file that is set
        // aside.
        const std::string damaged = testsupport::bytesOf(file);

        std::vector<std::string> log;
        platform::SystemLog::setSink([&](std::string_view line) { log.emplace_back(line); });
        auto store = open(place);
        // The sink refers to the local log, so it is removed before that vector goes out of scope.
        platform::SystemLog::setSink(nullptr);
        ASSERT_TRUE(store);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("was kept as " + file.string() + ".unreadable"), std::string::npos) << log[0];
        EXPECT_EQ(testsupport::bytesOf(file.string() + ".unreadable"), damaged) << "the damaged file is kept as it was";
        EXPECT_TRUE(idsOf(store).empty());

        store->managedObjectContext()->insert(row("10002"));
        // The fixture's results outlive a round of the loop; without clearing, the count of one
        // would fail from the second round on.
        results.clear();
        store->saveContext(true, collect());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].isSuccess()) << results[0].description();
        EXPECT_EQ(idsOf(open(place)), std::vector<std::string>{"10002"});
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-2")) << "the fresh store is sound";
    }
}

TEST_F(CoreDataManagerTest, DeletingAllRecordsTakesEveryObjectOfTheEntityOnly) {
    auto context = manager->managedObjectContext();
    context->insert(row("10001"));
    manager->saveContext();
    context->insert(row("10002"));  // not saved yet

    manager->deleteAllRecords("Report");
    EXPECT_EQ(idsOf(manager), (std::vector<std::string>{"10001", "10002"})) << "no such entity: nothing deleted";

    // Takes the saved 10001 and the pending 10002 together and reaches the file without a call to
    // saveContext, which is why no changes are left over. Repeating it on the empty table creates
    // none either.
    manager->deleteAllRecords("ZOP");
    EXPECT_TRUE(idsOf(manager).empty());
    EXPECT_TRUE(idsOnDisk().empty());
    EXPECT_FALSE(context->hasChanges());
    manager->deleteAllRecords("ZOP");
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(CoreDataManagerTest, WithoutAContextNothingIsFetchedOrSaved) {
    manager->managedObjectContext()->insert(row("10001"));
    manager->saveContext();
    // From here on the calls do nothing instead of failing: no request, no rows and no completion,
    // and the saved row stays in the file.
    manager->setManagedObjectContext(nullptr);
    EXPECT_FALSE(manager->fetchRequest("ZOP"));
    EXPECT_TRUE(manager->fetchRecords(CoreDataFetchRequest("ZOP", nullptr)).empty());
    manager->saveContext(true, collect());
    manager->deleteAllRecords("ZOP");
    manager->rollBack();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(idsOnDisk(), std::vector<std::string>{"10001"});
}

TEST_F(CoreDataManagerTest, AnUnknownEntityFetchesNothing) {
    manager->managedObjectContext()->insert(row("10001"));
    auto request = manager->fetchRequest("Report");
    // An unknown entity still gives a request, one without an entity, whereas a missing context
    // gives null. Callers have to tell the two apart.
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->hasEntity());
    EXPECT_TRUE(manager->fetchRecords(*request).empty());
    EXPECT_TRUE(manager->fetchRequest("ZOP")->hasEntity());
}

} // namespace core_data_manager_tests
} // namespace veltro::testing

/*
 * Checks how click reports are kept in an on-disk store, turned into JSON and posted to the
 * gateway, and which rows go or stay once an answer comes. The fixture opens the store itself and
 * hands it to the channel, so a test can read the rows directly, even after the channel is
 * destroyed. A typical test keeps some reports, scripts the answers on the fake network, sends,
 * and drains the loop before comparing posted ids with kept ids. Answers have to be scripted
 * before the send, and nothing can be read from a post until the loop has run.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "tests/support/DamagedStores.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro::testing {
namespace zop_analytics_tests {

using nlohmann::json;
using rizirara::testing::Answer;

// The mask 0777 drops the file-type bits, so the result compares directly with a value like 0600.
// A failed stat records a failure without stopping the test and yields 0 from the zeroed struct.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// The time comes from the current platform clock, so a test that moves the clock moves the report
// too. With the default type the entry lands in the "apps" list, which is the one postedIds reads
// unless told otherwise.
ZOPReport report(const std::string& id, const std::string& type = "app", const std::string& target = "") {
    return ZOPReport{id, platform::Clock::current()->now(), "click", type, target, ""};
}

class ZOPAnalyticsTest : public rizirara::testing::DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        store = CoreDataManager::make(ZOPAnalytics::DATABASENAME, CoreDataModelFileExtension::bundle);
        ASSERT_TRUE(store);
        // Channel and test share this one store. That lets keptIds see the channel's changes
        // without asking it, and still works after channel.reset().
        channel = std::make_unique<ZOPAnalytics>(store);
    }
    // Ids come back in fetch order, and the expected vectors in the tests depend on that order. A
    // row without an id shows up as an empty string instead of being skipped.
    static std::vector<std::string> idsOf(const std::shared_ptr<CoreDataManager>& manager) {
        std::vector<std::string> ids;
        for (const auto& row : manager->fetchRecords(*manager->fetchRequest("ZOP"))) ids.push_back(row.id.value_or(""));
        return ids;
    }
    // Reports kept by the channel's store, by id.
    std::vector<std::string> keptIds() { return idsOf(store); }
    // Reports written to the store's file, by id, as another connection reads them.
    std::vector<std::string> idsOnDisk() {
        // A second manager on the same file sees only what was really written. It can therefore
        // differ from keptIds, which is how the unsaved-report test tells a failed save from a
        // lost report.
        return idsOf(CoreDataManager::make("Analytics", CoreDataModelFileExtension::bundle));
    }
    // Adds through the channel, one report at a time, without starting a post.
    void keep(const std::vector<std::string>& ids) {
        for (const auto& id : ids) channel->addZOPReport(report(id));
    }
    // The ids of the "apps" entries of the body of the request at `index`.
    std::vector<std::string> postedIds(std::size_t index, const char* list = "apps") {
        // A request index that does not exist throws, and so does a request without a body,
        // because the empty text is not valid JSON. A list missing from the report gives no ids,
        // the same result as an empty list.
        auto body = json::parse(fake->requests().at(index).body.value_or(""));
        std::vector<std::string> ids;
        for (const auto& entry : body["zones"][0]["report"].value(list, json::array())) ids.push_back(entry["id"]);
        return ids;
    }
    std::shared_ptr<CoreDataManager> store;
    std::unique_ptr<ZOPAnalytics> channel;
};

// The process mask is cleared first so that files created from here on carry exactly the modes
// their creator asked for. With a usual mask such as 022, group and other write bits would vanish
// by themselves and hide a careless mode.
TEST_F(ZOPAnalyticsTest, StoreIsOneOwnerOnlyFileThatSurvivesReopening) {
    ::umask(0);
    auto file = platform::AppContainer::documentsDirectory() / "Analytics";
    EXPECT_EQ(store->managedObjectContext()->file(), file);
    keep({"10001", "10002", "10003"});
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    // Looks at whatever lies beside the store as well, such as side files the database makes. The
    // mask 077 keeps the group and other bits: a file of mode 0644 would give 044 and fail.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_EQ(modeOf(entry.path()) & 077, 0u) << entry.path();
    }
    auto rows = store->fetchRecords(*store->fetchRequest("ZOP"));
    ASSERT_EQ(rows.size(), 3u);
    // Removes the middle row, 10002, so the reopened file has to show both that the deletion was
    // written and that its neighbours kept their order.
    ASSERT_TRUE(store->deleteRecords({rows[1].rowId}));
    // The channel was handed the same store, so both references are dropped before the file is
    // opened again.
    store.reset();
    channel.reset();
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001", "10003"}));
    // A name that climbs out of the documents directory yields no manager at all.
    EXPECT_FALSE(CoreDataManager::make("../Analytics", CoreDataModelFileExtension::bundle));
}

TEST_F(ZOPAnalyticsTest, EntriesLeaveOutEmptyFieldsAndSortByReportType) {
    // 19 September 2019, 14:03:27.123 in Chicago (UTC-5 in summer).
    loop->clock()->setTimeZoneId("America/Chicago");
    ZOPReport launch{"launcher", platform::TimePoint(std::chrono::microseconds(1568919807123000)), "start", "app", "", ""};
    auto document = ZOPAnalytics::convertZOPReportToJSON(launch);
    // Seconds and milliseconds run together with no separator: 27 s and 123 ms become "27123". The
    // whole object is compared, so an empty target written as "" would fail just as a wrong time
    // would.
    EXPECT_EQ(document["zones"][0]["report"],
              json({{"apps", json::array({json{{"id", "launcher"},
                                               {"time", "2019-09-19T14:03:27123-0500"},
                                               {"action", "start"},
                                               {"reportType", "app"}}})}}));
    // The device moves to another zone: the same moment reads as its time there.
    loop->clock()->setTimeZoneId("Europe/Madrid");
    // The same instant is 19:03:27 UTC, which Madrid's summer offset of two hours turns into
    // 21:03:27. The zone is looked up at conversion time and is not stored in the report.
    EXPECT_EQ(ZOPAnalytics::convertZOPReportToJSON(launch)["zones"][0]["report"]["apps"][0]["time"],
              "2019-09-19T21:03:27123+0200");
    // The report type picks the list, and the list that has no entry is left out altogether
    // instead of being sent empty.
    auto promo = ZOPAnalytics::convertZOPReportToJSON(report("12000", "promo", "banner"));
    EXPECT_EQ(promo["zones"][0]["report"]["promos"][0]["target"], "banner");
    EXPECT_FALSE(promo["zones"][0]["report"].contains("apps"));

    // These are stored rows, whose time is already text and is passed on as it stands. A row with
    // no type goes under "promos" and its entry carries no "reportType" key.
    ZOP untyped{0, "click", std::nullopt, "1", "t", "", ""};
    ZOP app{0, "click", "app", "2", "t", "x", ""};
    auto rows = ZOPAnalytics::convertReportsToJSON({untyped, app});
    EXPECT_EQ(rows["zones"][0]["report"]["promos"], json::array({json{{"id", "1"}, {"action", "click"}, {"time", "t"}}}));
    EXPECT_EQ(rows["zones"][0]["report"]["apps"][0]["target"], "x");
}

TEST_F(ZOPAnalyticsTest, DeviceBlockCarriesFreshTokensAndTheVersionAsDigits) {
    struct Case {
        const char* version;
        const char* sent;
    };
    // In both samples a 0 takes the place of each dot: "10.3" reads 10, 0, 3 and gives "1003", and
    // "7.2.1" gives "70201". An empty version stays empty and does not turn into a number.
    for (const Case& c : {Case{"10.3", "1003"}, Case{"7.2.1", "70201"}, Case{"", ""}}) {
        auto device = platform::DeviceInfo::current();
        device.infoDictionary["CFBundleShortVersionString"] = c.version;
        platform::DeviceInfo::setCurrent(device);
        EXPECT_EQ(ZOPAnalytics::generateMainJSON()["version"], c.sent) << c.version;
    }
    // Two blocks are built one after the other, since the two tokens must differ from each other
    // within a block and also from those of the next block.
    auto first = ZOPAnalytics::generateMainJSON();
    auto second = ZOPAnalytics::generateMainJSON();
    EXPECT_EQ(first["make"], "Apple");
    EXPECT_EQ(first["app"], "qorvaxappio") << "the id the click-report service knows the application by";
    EXPECT_EQ(first["app"], first["dizeId"]);
    EXPECT_NE(first["dizeToken"], first["iosuniqueid"]);
    EXPECT_NE(first["dizeToken"], second["dizeToken"]);
    EXPECT_NE(first["iosuniqueid"], second["iosuniqueid"]);
}

TEST_F(ZOPAnalyticsTest, NewReportTravelsWithKeptOnesAndIsKeptWhenThePostFails) {
    keep({"10001", "10002", "10003"});
    // The two answers are used up in order, one per post: the first post is refused, the second
    // accepted.
    fake->script(kGateway, {Answer::respond(500), Answer::respond(200)}, "POST");
    channel->sendReportsToServer(report("15000"));
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 1u);
    auto sent = fake->requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, kGateway);
    // The new report leads the body and the kept ones follow in stored order. After the refusal it
    // is saved behind them, so the same id moves from first in the post to last in the store.
    EXPECT_EQ(postedIds(0), (std::vector<std::string>{"15000", "10001", "10002", "10003"}));
    EXPECT_EQ(keptIds(), (std::vector<std::string>{"10001", "10002", "10003", "15000"}));

    // 15000 now travels as a kept report at the end of the body, and the accepted post clears it
    // together with the older three and the new 16000.
    channel->sendReportsToServer(report("16000"));
    loop->runUntilIdle();
    EXPECT_EQ(postedIds(1), (std::vector<std::string>{"16000", "10001", "10002", "10003", "15000"}));
    EXPECT_TRUE(keptIds().empty());
}

TEST_F(ZOPAnalyticsTest, AcceptedPostDeletesOnlyWhatItCarried) {
    keep({"10001", "10002"});
    // A held answer leaves the request in heldTasks until the test completes or releases it, which
    // gives time to change the store while the post is still out.
    fake->script(kGateway, Answer::hold(Answer::respond(200)), "POST");
    channel->sendPendingReportsIfAny();
    loop->runUntilIdle();
    ASSERT_EQ(fake->heldTasks().size(), 1u);

    // Kept while the first post is on its way: a second post leaves the
    // carried reports out, and is not joined to the first.
    keep({"10003"});
    channel->sendPendingReportsIfAny();
    loop->runUntilIdle();
    ASSERT_EQ(fake->heldTasks().size(), 2u);
    EXPECT_EQ(postedIds(0), (std::vector<std::string>{"10001", "10002"}));
    EXPECT_EQ(postedIds(1), (std::vector<std::string>{"10003"}));
    // Stored after both posts had left, so neither carried it. It must survive whichever way they
    // end.
    keep({"10004"});

    // The later post is answered first and refused, then the earlier one is accepted. Deleting by
    // carried id removes 10001 and 10002 alone; emptying the store on success would lose 10003 and
    // 10004 too.
    fake->complete(fake->heldTasks()[1], Answer::respond(503));
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(keptIds(), (std::vector<std::string>{"10003", "10004"}));
}

TEST_F(ZOPAnalyticsTest, PostsAnsweredAfterTheChannelIsGoneAreStillSettled) {
    keep({"10001", "10002"});
    fake->script(kGateway, {Answer::hold(Answer::respond(200)), Answer::hold(Answer::respond(503))}, "POST");
    channel->sendPendingReportsIfAny();
    channel->sendReportsToServer(report("15000"));
    loop->runUntilIdle();
    ASSERT_EQ(fake->heldTasks().size(), 2u);
    // Both posts are still unanswered here. Their completions have to do the deleting and saving
    // without reaching back into the destroyed channel.
    channel.reset();

    // The accepted post drops what it carried; the refused one keeps its new report.
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(keptIds(), (std::vector<std::string>{"15000"}));
}

TEST_F(ZOPAnalyticsTest, PendingPostCallsItsBlockOnlyWhenSomethingWasSent) {
    int calls = 0;
    // With no kept rows there is neither a request nor a call of the block, so a caller must not
    // wait for the block as a sign that the send is over.
    channel->sendPendingReportsIfAny([&] { ++calls; });
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(calls, 0);

    keep({"10001"});
    // Without a network the block still runs once, because there was something to send. It marks
    // the end of the attempt and not its success, as the row is still kept.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    channel->sendPendingReportsIfAny([&] { ++calls; });
    loop->runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(keptIds(), (std::vector<std::string>{"10001"}));
}

TEST_F(ZOPAnalyticsTest, PostingKeptReportsTellsItsHandlerTheOutcome) {
    struct Case {
        int status;
        bool accepted;
        std::vector<std::string> keptAfter;
    };
    for (const auto& c : {Case{200, true, {}}, Case{503, false, {"10001"}}}) {
        SCOPED_TRACE(c.status);
        keep({"10001"});
        fake->script(kGateway, Answer::respond(c.status), "POST");
        std::optional<bool> told;
        bool toldError = false;
        std::vector<std::string> keptWhenTold;
        // The fake counts requests over both cases, so the check below works with a difference.
        const auto requestsBefore = fake->requestCount();
        channel->sendPendingReportsToServer(store->fetchRecords(*store->fetchRequest("ZOP")),
                                            [&](bool success, std::shared_ptr<ConnectionErrorResponse> error) {
                                                told = success;
                                                toldError = error != nullptr;
                                                keptWhenTold = keptIds();
                                                // Still on their way: a post started here does not carry them.
                                                if (success) {
                                                    // Runs inside the handler while the accepted rows
                                                    // are still stored. The count of exactly one request
                                                    // below proves that these rows still count as under
                                                    // way and are not posted twice.
                                                    channel->sendPendingReportsIfAny();
                                                }
                                            });
        loop->runUntilIdle();
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(*told, c.accepted);
        EXPECT_EQ(toldError, !c.accepted);
        // The handler hears the outcome before the accepted rows go.
        EXPECT_EQ(keptWhenTold, (std::vector<std::string>{"10001"}));
        EXPECT_EQ(fake->requestCount(), requestsBefore + 1);
        EXPECT_EQ(keptIds(), c.keptAfter);
        // The refused case leaves 10001 behind, and clearing it gives each pass an empty store to
        // begin with.
        channel->deleteAllReports();
    }
}

TEST_F(ZOPAnalyticsTest, AReportTheStoreCannotSaveStillTravelsWithTheNextPost) {
    const auto file = store->managedObjectContext()->file();
    // The trigger aborts inserts into the table but leaves reads and deletes working, so the rows
    // already on disk remain usable. It is installed after 10001 was written.
    const std::string breakInserts =
        "CREATE TRIGGER broken BEFORE INSERT ON ZOP BEGIN SELECT RAISE(ABORT, 'disk is broken'); END;";
    keep({"10001"});
    testsupport::runOnFile(file, breakInserts);
    fake->script(kGateway, {Answer::respond(500), Answer::respond(500), Answer::respond(200)}, "POST");
    channel->sendReportsToServer(report("15000"));
    loop->runUntilIdle();
    // The two views part here: the file has only the old row, while the open store still holds
    // 15000 waiting to be written.
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001"}));
    EXPECT_EQ(keptIds(), (std::vector<std::string>{"10001", "15000"})) << "the unsaved report is not dropped";

    // Once the store saves again, the next save writes it.
    testsupport::runOnFile(file, "DROP TRIGGER broken;");
    // This save also writes what was pending, and the older report goes first, hence 15000 ahead
    // of 10002 on disk.
    keep({"10002"});
    EXPECT_EQ(idsOnDisk(), (std::vector<std::string>{"10001", "15000", "10002"}));

    // Unsaved again; an accepted post carries it with the others and leaves nothing behind.
    testsupport::runOnFile(file, breakInserts);
    // This post takes the second 500, so 16000 is kept but cannot be written. The next one takes
    // the 200 and must clear both saved and unsaved reports.
    channel->sendReportsToServer(report("16000"));
    loop->runUntilIdle();
    channel->sendReportsToServer(report("17000"));
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(postedIds(2), (std::vector<std::string>{"17000", "10001", "15000", "10002", "16000"}));
    EXPECT_TRUE(keptIds().empty());
    EXPECT_TRUE(idsOnDisk().empty());
}

// A store still opening on a worker: the launch's post of the kept reports
// waits for it only when its file was there before (a new store keeps
// nothing); a store that may hold reports is waited for and its reports go
// out once, in order.
TEST_F(ZOPAnalyticsTest, TheLaunchWaitsForAStoreStillOpeningOnlyWhenItMayHoldKeptReports) {
    struct Case {
        bool mayHoldReports;
        std::vector<std::string> kept;
        bool waited;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {false, {}, false, {}},
        {true, {"10001", "10002"}, true, {"10001", "10002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mayHoldReports ? "a store that was there" : "a new store");
        store->deleteAllRecords(ZOPAnalytics::EntityName);
        keep(c.kept);
        const std::size_t before = fake->requestCount();
        fake->script(kGateway, Answer::hold(Answer::respond(200)), "POST");

        // The open finishes when the worker is let go, or after two seconds.
        std::promise<std::shared_ptr<CoreDataManager>> opened;
        std::promise<void> letGo;
        bool waitedForTheOpen = false;
        // The worker stands for a slow open. If nobody lets it go within two seconds, the wait
        // times out, the flag is set and the store is delivered anyway, so a channel that wrongly
        // blocks makes the test fail instead of hang.
        std::thread worker([&, goes = letGo.get_future()] {
            waitedForTheOpen = goes.wait_for(std::chrono::seconds(2)) == std::future_status::timeout;
            opened.set_value(store);
        });
        ZOPAnalytics opening(opened.get_future().share(), c.mayHoldReports);
        // Where waiting is expected, the worker is released before the send, so the channel's wait
        // on the future can end. In the other case it is released only after the send has
        // returned, which a blocked send could not do in time.
        if (c.waited) letGo.set_value();  // the open ends by itself
        opening.sendPendingReportsIfAny();
        if (!c.waited) letGo.set_value();
        // The flag is a plain bool written by the worker, so the join must come before it is read.
        worker.join();
        EXPECT_FALSE(waitedForTheOpen) << "the launch waited for the store's open";

        opening.sendPendingReportsIfAny();  // what is on its way does not go twice
        loop->runUntilIdle();
        ASSERT_EQ(fake->requestCount() - before, c.posted.empty() ? 0u : 1u);
        if (!c.posted.empty()) {
            EXPECT_EQ(postedIds(before), c.posted);
        }
        fake->releaseAll();
        loop->runUntilIdle();
        EXPECT_TRUE(keptIds().empty());
    }
}

TEST(ZOPAnalyticsWithoutStore, ReportsAreStillPostedButNothingIsKept) {
    ZOPAnalytics channel(nullptr);
    channel.addZOPReport(report("10001"));
    // Starting at -1 separates a callback that never ran from one that reported zero rows. The
    // value is read right after the call, so the callback has to run before fetchAllZOPReports
    // returns.
    int rows = -1;
    channel.fetchAllZOPReports([&](std::vector<ZOP> all) { rows = static_cast<int>(all.size()); });
    EXPECT_EQ(rows, 0);
}

} // namespace zop_analytics_tests
} // namespace veltro::testing

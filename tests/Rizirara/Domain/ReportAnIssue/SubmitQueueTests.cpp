/*
 * Runs the report queue end to end against scripted answers, a loop whose time the tests advance,
 * and real files. A submission goes through ZidizadeExperienceInteractor; with the network down,
 * the shared SubmitQueue keeps it with the account and line it was made under, and later runs send
 * what waits, oldest first. Tests check the queue in memory, the store as a new SubmitQueue reads
 * it, and the raw files. A typical test goes offline, queues reports, replaces the scripted
 * answers, goes online, starts a run and lets the loop go idle before looking at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/PropertyList.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceInteractor.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/SyncCounter.hpp"

namespace rizirara::testing {
namespace submit_queue_tests {

using platform::ReachabilityStatus;
using veltro::ErrorConstants;

// Fixture with a session on account 100000001, line SUB-1, and helpers that view the queue from
// memory, from disk and from the requests sent.
class ReportTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        use("100000001", "SUB-1");
        // A default answer for whatever account and line a test uses; tests that need exact
        // answers script their own, mostly after clearScript().
        fake->scriptPrefix(gateway("/api/digital/sub/accounts/"), Answer::respond(201, ""));
    }
    static void use(const std::string& account, const std::string& line) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(line);
    }
    std::string issuesURL(const std::string& account = "100000001", const std::string& line = "SUB-1") const {
        return gateway("/api/digital/sub/accounts/" + account + "/subscriptions/" + line + "/issues");
    }
    static std::shared_ptr<SubmitIssueEntity> report(const std::string& type, const std::string& day = "") {
        // Without a day the report is stamped with the current clock, so it is not too old to
        // send; a day such as "2019-09-19" becomes "2019-09-19T10:00:00.000Z".
        std::string when = day.empty() ? veltro::toUnixFormat(platform::Clock::current()->now()) : day + "T10:00:00.000Z";
        return std::make_shared<SubmitIssueEntity>(type, std::nullopt, SubmitIssueEntity::GeographicCoordinates(38.9, -94.6),
                                                   std::nullopt, true, when);
    }
    struct Result {
        int successes = 0;
        // Counts both callbacks, so calls == 1 together with successes == 1 shows that the failure
        // callback stayed silent.
        int calls = 0;
        std::shared_ptr<ErrorEntity> error;
    };
    std::shared_ptr<Result> submit(std::shared_ptr<SubmitIssueEntity> entity) {
        // The callbacks hold their own share of the result, so a late one still has somewhere to
        // write after submit() has returned.
        auto r = std::make_shared<Result>();
        ZidizadeExperienceInteractor().submitSummary(entity, [r] { ++r->calls; ++r->successes; },
                                                     [r](auto e) { ++r->calls; r->error = e; }, countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
    static std::vector<std::string> typesOf(const std::vector<SubmitQueue::Entry>& entries) {
        std::vector<std::string> types;
        for (const auto& entry : entries) types.push_back(entry.report->type);
        return types;
    }
    static std::vector<std::string> storedTypes() { return typesOf(SubmitQueue::sharedInstance()->storedEntries()); }
    // The queue as another process would read it from the disk now.
    static std::vector<std::string> typesOnDisk() { return typesOf(std::make_shared<SubmitQueue>()->storedEntries()); }
    // The queued reports' files, in their order.
    static std::vector<std::filesystem::path> storedFiles() {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // With the error code overload, a folder that does not exist yet gives an empty list
        // instead of an exception.
        for (const auto& item : std::filesystem::directory_iterator(SubmitQueue::storeFolder(), error)) {
            files.push_back(item.path());
        }
        // Directory iteration has no specified order; the file names sort in queue order, and
        // tests rely on that when they index the result.
        std::sort(files.begin(), files.end());
        return files;
    }
    // The stored forms the files hold.
    static std::vector<platform::PropertyValue> storedElements() {
        std::vector<platform::PropertyValue> elements;
        for (const auto& file : storedFiles()) {
            auto element = platform::PropertyList::parse(platform::AtomicFile::read(file).value_or(""));
            // A file that does not parse is left out, so this list can be shorter than
            // storedFiles().
            if (element) elements.push_back(*element);
        }
        return elements;
    }
    void push(const std::string& type) {
        // Goes straight to the queue with a fixed owner, past the interactor, whatever line the
        // session is on.
        SubmitQueue::sharedInstance()->push(report(type), SubmitQueue::Owner::current("100000001", "SUB-1"));
        loop->runUntilIdle();
    }
    // Sent bodies' "type", in order.
    std::vector<std::string> sentTypes() const {
        std::vector<std::string> types;
        for (const auto& request : fake->requests()) {
            // Other endpoints and requests without a body are left out. What remains is the order
            // of attempts, refused and failed ones included.
            if (request.url.find("/issues") != std::string::npos && request.body) {
                types.push_back(nlohmann::json::parse(*request.body)["type"].get<std::string>());
            }
        }
        return types;
    }
    void offline() { reachability->setStatus(ReachabilityStatus::notReachable); }
    void online() { reachability->setStatus(ReachabilityStatus::reachableViaWiFi); }
    void advanceHours(double hours) {
        // The loop counts in seconds: half an hour is 0.5 * 3600 = 1800.
        loop->advance(hours * 3600);
    }
};

TEST_F(ReportTest, ASubmissionPostsTheReportForTheCurrentLine) {
    auto r = submit(report("Slow data"));
    EXPECT_EQ(r->successes, 1);
    EXPECT_EQ(statusBlockCalls, 1);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->url, issuesURL());
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(nlohmann::json::parse(*request->body)["geographicCoordinates"]["latitude"], 38.9);

    // This refusal reaches the caller as the error and the report is not queued, unlike one
    // submitted without a network.
    fake->script(issuesURL(), Answer::respond(400, R"({"errors":[{"code":"UNABLE_TO_POST_ISSUES","message":"limit"}]})"));
    r = submit(report("Slow data"));
    ASSERT_TRUE(r->error);
    EXPECT_EQ(r->error->code, "UNABLE_TO_POST_ISSUES");
    EXPECT_EQ(r->error->message, "limit");
    EXPECT_TRUE(storedTypes().empty());
}

TEST_F(ReportTest, OfflineReportsAreKeptAndSentUnderTheirOwnLineWhenTheNetworkReturns) {
    offline();
    auto r = submit(report("first"));
    // Offline, keeping the report counts as success: the caller is told so once, though no request
    // has been made.
    EXPECT_EQ(r->successes, 1);
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"first"}));
    EXPECT_FALSE(SubmitQueue::sharedInstance()->isSubmitting());
    EXPECT_TRUE(SubmitQueue::sharedInstance()->hasRetryTimer());

    // The user switches line before the network returns.
    use("100000001", "SUB-2");
    // The owner is fixed when a report is queued, not when it is sent, so this one belongs to
    // SUB-2 and the first still to SUB-1.
    submit(report("second"));
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"first", "second"}));

    online();
    // Half an hour is the retry timer's first wait; by its end both reports have gone out and no
    // timer is left.
    advanceHours(0.5);
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"first", "second"}));
    auto requests = fake->requests();
    EXPECT_EQ(requests[0].url, issuesURL("100000001", "SUB-1"));
    EXPECT_EQ(requests[1].url, issuesURL("100000001", "SUB-2"));
    EXPECT_TRUE(storedTypes().empty());
    EXPECT_FALSE(SubmitQueue::sharedInstance()->isSubmitting());
    EXPECT_FALSE(SubmitQueue::sharedInstance()->hasRetryTimer());
}

TEST_F(ReportTest, OnlyAcceptedOrRefusedReportsLeaveTheQueue) {
    offline();
    for (const char* type : {"a", "b", "c", "d"}) submit(report(type));
    // Removes the default 201 so that the run meets the three answers below, in their order.
    fake->clearScript();
    online();
    // a is accepted, b refused for good, c fails on the server: c and d stay.
    fake->script(issuesURL(), {Answer::respond(200, ""),
                               Answer::respond(400, R"({"errors":[{"code":"UNABLE_TO_POST_ISSUES","message":"x"}]})"),
                               Answer::respond(503, "")});
    SubmitQueue::sharedInstance()->startSubmitting();
    loop->runUntilIdle();
    // d is not attempted: a server failure ends the run, and the failed report and the one behind
    // it wait for the retry timer.
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"c", "d"}));
    EXPECT_FALSE(SubmitQueue::sharedInstance()->isSubmitting());
    EXPECT_TRUE(SubmitQueue::sharedInstance()->hasRetryTimer());

    // The next run sends each remaining report once.
    fake->script(issuesURL(), Answer::respond(200, ""));
    advanceHours(0.5);
    // The request list is cumulative: a, b and c from the first run, then c and d once each.
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"a", "b", "c", "c", "d"}));
    EXPECT_TRUE(storedTypes().empty());
}

TEST_F(ReportTest, OneRunAtATime) {
    offline();
    submit(report("a"));
    submit(report("b"));
    fake->clearScript();
    online();
    // A held answer stays pending until releaseAll(), which keeps the run open while a second
    // start is tried.
    fake->script(issuesURL(), Answer::hold(Answer::respond(200, "")));
    auto queue = SubmitQueue::sharedInstance();
    queue->startSubmitting();
    loop->runUntilIdle();
    queue->startSubmitting();  // a session start while the first report is on its way
    loop->runUntilIdle();
    // The second start neither sends a again nor moves on to b.
    EXPECT_EQ(fake->requestCount(), 1u);
    fake->releaseAll();
    loop->runUntilIdle();
    // The first release lets b go out, and its answer is held in turn, so a second release is
    // needed.
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(storedTypes().empty());
}

TEST_F(ReportTest, TheRetryTimerDoublesItsWaitAndGivesUpOnTheOldestReport) {
    offline();
    submit(report("old"));
    submit(report("new"));
    auto queue = SubmitQueue::sharedInstance();
    // Half an hour, then 1, 2, 4, 8, 16, 32 hours; the seventh tick gives up.
    double elapsed = 0;
    // These six ticks take 31.5 hours together and leave both reports queued; after each one the
    // timer waits twice as long.
    for (double wait : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0}) {
        advanceHours(wait);
        elapsed += wait;
        EXPECT_TRUE(queue->hasRetryTimer()) << elapsed;
        EXPECT_EQ(storedTypes().size(), 2u) << elapsed;
    }
    // The seventh tick falls at 31.5 + 32 = 63.5 hours. It drops the oldest report, leaves no
    // timer running and has the next wait doubled to 64.
    advanceHours(32);
    EXPECT_FALSE(queue->hasRetryTimer());
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"new"}));
    EXPECT_EQ(queue->initialWait(), 64.0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(ReportTest, ARunDropsReportsOlderThanTwoDays) {
    const auto now = platform::Clock::current()->now();
    auto day = [now](int back) { return veltro::toFormattedString(now - std::chrono::hours(24 * back), "yyyy-MM-dd"); };
    offline();
    submit(report("three days", day(3)));
    submit(report("two days", day(2)));
    // A date that cannot be read gives no age to judge, so this report is sent rather than
    // dropped.
    submit(std::make_shared<SubmitIssueEntity>("undated", std::nullopt, SubmitIssueEntity::GeographicCoordinates(0, 0),
                                               std::nullopt, false, "sometime"));
    fake->clearScript();
    fake->script(issuesURL(), Answer::respond(200, ""));
    online();
    SubmitQueue::sharedInstance()->startSubmitting();
    loop->runUntilIdle();
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"two days", "undated"}));
}

TEST_F(ReportTest, UnreadableStoreDataIsReplacedByThePushedReport) {
    // Bytes that are no property list sit where a stored list would be; they must not keep a
    // pushed report from being stored.
    platform::UserDefaults::standard()->setData(SubmitQueue::kStoreKey, "garbage");
    offline();
    submit(report("kept"));
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(typesOnDisk(), (std::vector<std::string>{"kept"}));
    const auto stored = storedElements();
    ASSERT_EQ(stored.size(), 1u);
    const auto& first = *stored[0].asDictionary();
    // The stored form keeps real types, a nested dictionary and a boolean rather than text, and an
    // absent comment leaves no key.
    EXPECT_TRUE(first.at("geographicCoordinates").isDictionary());
    EXPECT_TRUE(first.at("coordinatesFromGPS").isBool());
    EXPECT_FALSE(first.count("comments"));
}

// A change of the queue writes what it adds or removes, however many reports
// wait: no whole list is written again, by the queue or by the user defaults,
// and nothing is flushed per report. Another process reads the change at once.
TEST_F(ReportTest, APushOrARemovalWritesTheSameFewBytesHoweverLongTheQueue) {
    // Bytes this process has handed to write() so far.
    auto written = [] {
        // /proc/self/io is Linux's per-process accounting; wchar counts the bytes passed to write
        // calls, whether or not they have reached the disk.
        std::ifstream io("/proc/self/io");
        std::string key;
        long long value = 0;
        while (io >> key >> value) {
            if (key == "wchar:") return value;
        }
        // With no counter to read, both samples are -1 and their difference is 0, which
        // ASSERT_GT(shortQueue, 0) turns into a failure instead of a meaningless pass.
        return -1LL;
    };
    auto bytesWrittenBy = [&](const std::function<void()>& change) {
        // Synchronizing the defaults first keeps earlier changes out of the count; doing it again
        // afterwards brings in what this change left pending there.
        platform::UserDefaults::synchronizeAll();
        const long long before = written();
        change();
        platform::UserDefaults::synchronizeAll();
        return written() - before;
    };
    offline();
    push("first");
    // The baseline: one report is already queued when this one is pushed.
    const long long shortQueue = bytesWrittenBy([&] { push("second"); });
    auto queue = SubmitQueue::sharedInstance();
    const auto owner = SubmitQueue::Owner::current("100000001", "SUB-1");
    // After these, 402 reports wait. The loop runs once for the whole batch, before anything is
    // measured.
    for (int i = 0; i < 400; ++i) queue->push(report("queued"), owner);
    loop->runUntilIdle();
    // Made after the 400 pushes and read after the last one, so the check for no flush is about
    // that one push.
    testsupport::SyncCounter syncs;
    const long long longQueue = bytesWrittenBy([&] { push("last"); });
    ASSERT_GT(shortQueue, 0);
    // The factor and the 512 bytes leave room for small differences. With a baseline of 600 bytes
    // the limit would be 1712, while writing 402 such reports again would take about 241,200.
    EXPECT_LT(longQueue, 2 * shortQueue + 512) << "a push with 2 reports queued wrote " << shortQueue
                                               << " bytes, with 402 queued " << longQueue;
    EXPECT_EQ(syncs.count(), 0);
    auto onDisk = typesOnDisk();
    ASSERT_EQ(onDisk.size(), 403u);
    EXPECT_EQ(onDisk.front(), "first");
    EXPECT_EQ(onDisk[1], "second");
    EXPECT_EQ(onDisk.back(), "last");

    // The first report goes out; the next one meets a server failure.
    fake->clearScript();
    // Success followed by failure makes the run remove exactly one report, so the bytes measured
    // belong to a single removal among 403.
    fake->script(issuesURL(), {Answer::respond(200, ""), Answer::respond(503, "")});
    online();
    const long long removal = bytesWrittenBy([&] {
        queue->startSubmitting();
        loop->runUntilIdle();
    });
    EXPECT_LT(removal, 2 * shortQueue + 512) << "a removal with 403 reports queued wrote " << removal << " bytes";
    onDisk = typesOnDisk();
    ASSERT_EQ(onDisk.size(), 402u);
    EXPECT_EQ(onDisk.front(), "second");
}

// A crash while a report's file is written leaves a temporary file, or on a
// file system without ordered writes a report file cut short: neither is
// read, the reports before it are still queued, and those pushed later are
// kept after them.
TEST_F(ReportTest, AReportFileCutShortByACrashIsDroppedAndTheOtherReportsStay) {
    offline();
    for (const char* type : {"a", "b", "c"}) push(type);
    const auto files = storedFiles();
    ASSERT_EQ(files.size(), 3u);
    // Read before the damage is done, since files[2] itself is overwritten below.
    const std::string last = *platform::AtomicFile::read(files[2]);
    auto temporary = files[2];
    // On a path, += extends the file name without adding a separator, so the temporary file lies
    // beside the report it belongs to.
    temporary += ".tmp-Ab12Cd";
    ASSERT_TRUE(platform::AtomicFile::write(temporary, last.substr(0, last.size() / 2)));
    // A single missing byte at the end is enough for the report to be dropped.
    ASSERT_TRUE(platform::AtomicFile::write(files[2], last.substr(0, last.size() - 1)));

    SubmitQueue::sharedInstance()->reloadStoredQueue();
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"a", "b"}));
    // Reloading also tidies the folder: the temporary file and the shortened one are removed, not
    // merely skipped.
    EXPECT_EQ(storedFiles(), (std::vector<std::filesystem::path>{files[0], files[1]}));
    push("d");
    EXPECT_EQ(typesOnDisk(), (std::vector<std::string>{"a", "b", "d"}));
}

// A report that leaves the queue, sent, refused for good, too old or of a
// user who signed out, leaves nothing of itself on the disk.
TEST_F(ReportTest, AReportThatLeavesTheQueueLeavesNoFileBehind) {
    const auto now = platform::Clock::current()->now();
    offline();
    // Queued despite its age: the limit is applied by a run, not by a push, which is why four
    // files are expected below.
    submit(report("old", veltro::toFormattedString(now - std::chrono::hours(24 * 3), "yyyy-MM-dd")));
    submit(report("sent"));
    submit(report("refused"));
    // The three reports above were queued before signing in. The next one has a signed-in owner,
    // and that difference, not the account number, decides which one dropReportsSignedInFor()
    // removes.
    signIn();
    submit(report("signed in"));
    ASSERT_EQ(storedFiles().size(), 4u);
    SubmitQueue::sharedInstance()->dropReportsSignedInFor("100000001");
    EXPECT_EQ(typesOnDisk(), (std::vector<std::string>{"old", "sent", "refused"}));
    fake->clearScript();
    // Two answers are enough, because the old report is dropped without a request.
    fake->script(issuesURL(), {Answer::respond(200, ""),
                               Answer::respond(400, R"({"errors":[{"code":"UNABLE_TO_POST_ISSUES","message":"x"}]})")});
    online();
    SubmitQueue::sharedInstance()->startSubmitting();
    loop->runUntilIdle();
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"sent", "refused"}));
    EXPECT_TRUE(storedFiles().empty());
}

// The stored list keeps its shape: a list an earlier version kept in the user
// defaults is read (an element without the queue's own keys too), its
// elements go into the folder as they were and leave the defaults, taking
// the same list in again (a crash before the defaults were written) adds
// nothing, and the reports go out under the line they were made for (the
// session's line when the element names none).
TEST_F(ReportTest, AListStoredByAnEarlierVersionIsTakenIntoTheFolderInItsShape) {
    using platform::PropertyDictionary;
    // The current time keeps these elements within the two-day limit, so the run at the end sends
    // them.
    const std::string now = veltro::toUnixFormat(platform::Clock::current()->now());
    const PropertyDictionary coordinates{{"latitude", 38.9}, {"longitude", -94.6}};
    const PropertyDictionary earlier{{"type", "earlier"},
                                     {"comments", "no signal"},
                                     {"geographicCoordinates", coordinates},
                                     {"coordinatesFromGPS", false},
                                     {"reportedDateTime", now},
                                     {"queueEntryId", "entry-1"},
                                     {"queuedAccountId", "100000001"},
                                     {"queuedSubscriberId", "SUB-7"},
                                     {"queuedSessionKind", "MAG"}};
    const PropertyDictionary bare{{"type", "bare"},
                                  {"geographicCoordinates", coordinates},
                                  {"coordinatesFromGPS", true},
                                  {"reportedDateTime", now}};
    // The string element is no dictionary and must be passed over without losing its neighbours:
    // three elements in this list give two reports.
    auto list = platform::PropertyList::toBinary(platform::PropertyArray{earlier, "not a report", bare});
    ASSERT_TRUE(list);
    platform::UserDefaults::standard()->setData(SubmitQueue::kStoreKey, *list);
    auto queue = SubmitQueue::sharedInstance();
    queue->reloadStoredQueue();

    offline();
    submit(report("pushed"));
    auto entries = queue->storedEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].entryId, "entry-1");
    EXPECT_EQ(entries[0].owner.subscriberId, "SUB-7");
    EXPECT_EQ(entries[0].report->comments, "no signal");
    // The bare element named no id, so it was given one, distinct from the pushed report's.
    EXPECT_FALSE(entries[1].entryId.empty());
    EXPECT_NE(entries[1].entryId, entries[2].entryId);
    EXPECT_FALSE(platform::UserDefaults::standard()->object(SubmitQueue::kStoreKey));

    const auto elements = storedElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0], platform::PropertyValue(earlier));
    // An element without an owner is stored with empty owner keys; the session's account and line
    // are not filled in at this point.
    PropertyDictionary bareWithId = bare;
    bareWithId.emplace("queueEntryId", entries[1].entryId);
    bareWithId.emplace("queuedAccountId", "");
    bareWithId.emplace("queuedSubscriberId", "");
    bareWithId.emplace("queuedSessionKind", "");
    EXPECT_EQ(elements[1], platform::PropertyValue(bareWithId));
    const auto& pushed = *elements[2].asDictionary();
    EXPECT_EQ(*pushed.at("queuedSubscriberId").asString(), "SUB-1");
    EXPECT_EQ(pushed.size(), earlier.size() - 1);  // no comments

    // Puts the list back as if the defaults had never been cleared. The bare element has no id in
    // it, yet ends up with the id it got the first time and is not added twice.
    platform::UserDefaults::standard()->setData(SubmitQueue::kStoreKey, *list);
    queue->reloadStoredQueue();
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"earlier", "bare", "pushed"}));
    EXPECT_EQ(queue->storedEntries()[1].entryId, entries[1].entryId);
    EXPECT_EQ(typesOnDisk(), (std::vector<std::string>{"earlier", "bare", "pushed"}));

    fake->clearScript();
    fake->script(issuesURL("100000001", "SUB-7"), Answer::respond(200, ""));
    fake->script(issuesURL(), Answer::respond(200, ""));
    online();
    queue->startSubmitting();
    loop->runUntilIdle();
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"earlier", "bare", "pushed"}));
    auto requests = fake->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, issuesURL("100000001", "SUB-7"));
    // With its owner keys empty, the bare report goes out under the line of the current session,
    // SUB-1.
    EXPECT_EQ(requests[1].url, issuesURL());
    EXPECT_TRUE(queue->storedEntries().empty());
}

TEST_F(ReportTest, ReportsOfAnotherAccountWaitAndSignOutDropsASignedInUsersReports) {
    offline();
    signIn();
    use("200000002", "SUB-9");
    submit(report("signed in"));
    use("100000001", "SUB-1");
    fake->clearScript();
    // Answers are ready for whichever account is asked for, so zero requests below means the queue
    // held the report back, not that an answer was missing.
    fake->scriptPrefix(gateway("/api/digital/sub/accounts/"), Answer::respond(200, ""));
    online();
    SubmitQueue::sharedInstance()->startSubmitting();
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 0u);
    // A report of another account is neither sent under the current one nor dropped by the run.
    EXPECT_EQ(storedTypes(), (std::vector<std::string>{"signed in"}));

    // Signing out of that account takes its reports with it.
    veltro::SessionRepository::sharedInstance()->setLoginAccountData(veltro::AccountData(
        "200000002", std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
        veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // The login account is set to 200000002 before this call because sign-out drops the reports of
    // that account; use() last left the session's MAG account data at 100000001.
    AuthenticationInteractorImpl().logout();
    loop->runUntilIdle();
    EXPECT_TRUE(storedTypes().empty());
}

} // namespace submit_queue_tests
} // namespace rizirara::testing

/*
 * Drives the location framework against the Sandbox by advancing the loop's time, and checks which
 * records are stored, sent, kept or dropped. The fixture puts a location provider that denies
 * permission and a counting transport in place, then builds the framework on its own folder. Tests
 * start sharing, advance time past the collection and send intervals, and compare the framework's
 * store with the events the Sandbox accepted. Faults added to the Sandbox make uploads or the
 * configuration request fail. The restart tests do the same through child processes that share one
 * home folder, so that only what was written there carries over.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"
#include "tests/EndToEnd/ChildProcess.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Collection/KZQUserActivitiesDataCollector.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQAudioMonitor.hpp"
#include "KZQLocationSDK/Collection/Monitors/KZQCallsMonitor.hpp"
#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "KZQLocationSDK/KZQDataManager.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/KZQStorageManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Support/KZQScheduler.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro::testing {
namespace location_collection_tests {

using nlohmann::json;

constexpr const char* kDocument = "/content/app/i18n/veltro/any/ios-prod/en_us.json";
constexpr const char* kUpload = "/collect/locationData";

double seconds(platform::TimePoint time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); }

// The process's transport, counting what is handed to it (so a request that
// should not exist is seen the moment it is made).
class CountingTransport final : public platform::HttpTransport {
public:
    // Wraps the transport it is given, so requests still reach the Sandbox while they are counted.
    explicit CountingTransport(std::shared_ptr<platform::HttpTransport> inner) : inner_(std::move(inner)) {}
    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue) override {
        // Counted before forwarding, so a request that later fails or is cancelled still counts.
        ++sent_;
        return inner_->send(std::move(request), std::move(completion), std::move(queue));
    }
    void cancel(platform::HttpTaskId task) override { inner_->cancel(task); }
    int sent() const { return sent_; }

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    // Atomic, so a request sent from another thread can be counted while the test reads the
    // number.
    std::atomic<int> sent_{0};
};

// The application's location framework against the Sandbox: permission to
// locate is denied, so each location collection (every 60 s in the Sandbox's
// configuration) stores a record at once; sends come every 300 s.
class LocationCollection : public SandboxEndToEnd {
protected:
    // The order matters: the base class sets up first, so that the transport wrapped here is the
    // one it left in place, and make() comes last because it uses defaults_, folder_ and sandbox_.
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        location_ = std::make_shared<platform::FakeLocationProvider>();
        location_->setAuthorizationStatus(platform::AuthorizationStatus::denied);
        platform::LocationProvider::setShared(location_);
        transport_ = std::make_shared<CountingTransport>(platform::HttpTransport::shared());
        platform::HttpTransport::setShared(transport_);
        base_ = getBaseURL(ApiType::AEM);
        // The counter gives each test that runs in the same process a folder of its own
        // (kzq-e2e-1, then kzq-e2e-2), so no store or preferences are inherited.
        static int n = 0;
        folder_ = platform::AppContainer::root() / ("kzq-e2e-" + std::to_string(++n));
        defaults_ = std::make_shared<platform::UserDefaults>(folder_ / "preferences.plist");
        framework_ = make();
    }

    // The framework is released first and the loop drained while the fake provider and the
    // counting transport are still installed, so work already queued does not run against the
    // replaced ones.
    void TearDown() override {
        framework_.reset();
        loop_->runUntilIdle();
        platform::LocationProvider::setShared(nullptr);
        platform::HttpTransport::setShared(nullptr);
        SandboxEndToEnd::TearDown();
    }

    // Builds the framework from parts that share one defaults object and one policy made from the
    // Sandbox's base URL. The configuration manager comes before the priorities manager, which
    // takes it. User activities is the one collector registered.
    std::shared_ptr<kzq::KZQLocation> make() {
        const kzq::KZQEndpointPolicy policy({sandbox_->baseUrl()});
        kzq::KZQLocation::Parts parts;
        parts.configManager = kzq::KZQConfigManager::make(defaults_, nullptr, policy);
        parts.storageManager = kzq::KZQStorageManager::make(folder_ / "DataModel.sqlite");
        parts.sendManager = kzq::KZQSendManager::make(nullptr, policy);
        parts.prioritiesManager = kzq::KZQPrioritiesManager::make(parts.configManager, defaults_);
        auto activities = std::make_shared<kzq::KZQUserActivitiesDataCollector>();
        activities->setAudioMonitor(kzq::KZQAudioMonitor::make(defaults_));
        activities->setCallsMonitor(kzq::KZQCallsMonitor::make(defaults_));
        parts.collectors[kzq::KZQDataType::userActivities] = activities;
        parts.userDefaults = defaults_;
        return kzq::KZQLocation::make(std::move(parts));
    }

    // Starts for the subscriber and waits for the configuration.
    void start(const std::string& subscriber) {
        framework_->startSharing(subscriber, base_);
        // Waits for the request to end, not to succeed: after an error answer this returns as
        // well, and collecting() tells the two apart.
        waitFor([&] { return !framework_->configManager()->requestInProgress(); });
    }
    bool collecting() const { return framework_->dataManagers()[0]->collectScheduler()->isRunning(); }

    // Drains the loop before reading, so records whose storing is still queued are included.
    std::vector<std::shared_ptr<kzq::KZQRecord>> stored() {
        loop_->runUntilIdle();
        return framework_->getAllRecords();
    }
    // Counts records stamped strictly before `time`, in seconds since the epoch. Collection goes
    // on while a test waits for a send, so the tests ask whether the older records have gone
    // rather than whether the store is empty.
    std::size_t storedBefore(double time) {
        std::size_t n = 0;
        for (const auto& record : stored()) n += seconds(*record->core()->timestamp) < time;
        return n;
    }

    struct Event {
        std::string subscriber;
        std::string timestamp;
    };
    // The location events the Sandbox accepted, in arrival order.
    std::vector<Event> accepted() const {
        // Flattens batches into events; a missing field becomes an empty string, which then fails
        // the comparison with the expected subscriber.
        std::vector<Event> events;
        for (const auto& batch : sandbox_->collectionBatches().ofType("locationData")) {
            for (const auto& event : batch.envelope["producerEvents"]) {
                events.push_back({event["coreData"].value("appSubscriberId", ""),
                                  event["coreData"].value("timestamp", "")});
            }
        }
        return events;
    }
    // Takes the timestamp as a record's identity, which works because collections are 60 s apart.
    // Sorting brings equal stamps together: 60, 120, 60 becomes 60, 60, 120, and the adjacent pair
    // is reported.
    static void expectEachOnce(const std::vector<Event>& events) {
        std::vector<std::string> times;
        for (const auto& e : events) times.push_back(e.timestamp);
        std::sort(times.begin(), times.end());
        EXPECT_EQ(std::adjacent_find(times.begin(), times.end()), times.end()) << "a record was sent twice";
    }

    // Counts upload requests, including those a fault answered with 503; accepted() shows what got
    // through.
    int uploads() const { return sandbox_->requestCount("POST", kUpload); }
    // With a number, that many uploads fail and later ones pass; with nullopt they fail until
    // clearFaults().
    void failUploads(std::optional<int> times) {
        sandbox_->addFault({"POST", kUpload, 503, std::nullopt, false, 0, times});
    }

    std::shared_ptr<platform::FakeLocationProvider> location_;
    std::shared_ptr<CountingTransport> transport_;
    std::string base_;
    std::filesystem::path folder_;
    std::shared_ptr<platform::UserDefaults> defaults_;
    std::shared_ptr<kzq::KZQLocation> framework_;
};

TEST_F(LocationCollection, ConfigurationThenARecordThenTheBatchReachesTheSandboxAndLeavesTheStore) {
    EXPECT_FALSE(collecting());
    start("sub-A");
    EXPECT_EQ(sandbox_->requestCount("GET", kDocument), 1);
    ASSERT_TRUE(collecting());

    loop_->advance(60);
    ASSERT_EQ(stored().size(), 1u);
    // 60 + 240 reaches the 300 s send interval.
    loop_->advance(240);  // the first send
    // Dividing by 1e6 gives the seconds storedBefore() expects, which relies on the clock counting
    // microseconds.
    const double sentAt = platform::Clock::current()->now().time_since_epoch().count() / 1e6;
    waitFor([&] { return storedBefore(sentAt) == 0 && uploads() >= 1; });
    const auto events = accepted();
    // Records from 60, 120, 180 and 240 s must be in the batch; the one due at 300 s coincides
    // with the send, so it is not required.
    ASSERT_GE(events.size(), 4u);
    for (const auto& event : events) {
        EXPECT_EQ(event.subscriber, "sub-A");
    }
    expectEachOnce(events);
}

TEST_F(LocationCollection, AFailedUploadKeepsTheBatchAndALaterOneDeliversItOnce) {
    failUploads(1);
    start("sub-A");
    loop_->advance(300);
    waitFor([&] { return uploads() == 1; });
    EXPECT_TRUE(accepted().empty());
    // The size after the failed upload is the least the later delivery must contain.
    const auto kept = stored().size();
    ASSERT_GE(kept, 4u);

    loop_->advance(300);
    const double sentAt = platform::Clock::current()->now().time_since_epoch().count() / 1e6;
    waitFor([&] { return storedBefore(sentAt) == 0; });
    const auto events = accepted();
    EXPECT_GE(events.size(), kept);
    expectEachOnce(events);
}

TEST_F(LocationCollection, OptingOutEmptiesTheStoreAndNoRequestFollows) {
    start("sub-A");
    // 120 s gives two collections and stays short of the first send, so both records are still
    // unsent when sharing stops.
    loop_->advance(120);
    ASSERT_EQ(stored().size(), 2u);
    framework_->stopInstance();
    EXPECT_TRUE(stored().empty());
    // Taken after the stop, so the configuration request is not held against it. The two days that
    // follow would span 576 send intervals, and the transport's count covers requests to any path,
    // not just uploads.
    const int before = transport_->sent();
    loop_->advance(2 * 86400);
    EXPECT_EQ(transport_->sent(), before);
    EXPECT_EQ(uploads(), 0);
    EXPECT_TRUE(stored().empty());
}

TEST_F(LocationCollection, AUserChangeNeverSendsThePreviousUsersRecords) {
    // Uploads keep failing so that sub-A's records are still stored when the user changes.
    failUploads(std::nullopt);
    start("sub-A");
    loop_->advance(300);
    waitFor([&] { return uploads() == 1; });
    ASSERT_GE(stored().size(), 4u);

    framework_->startSharing("sub-B", base_);
    waitFor([&] { return !framework_->configManager()->requestInProgress(); });
    // Checked before the fault is lifted: from then on, a record left from sub-A could be
    // delivered.
    EXPECT_TRUE(stored().empty());
    sandbox_->clearFaults();
    loop_->advance(300);
    waitFor([&] { return !accepted().empty(); });
    for (const auto& event : accepted()) {
        EXPECT_EQ(event.subscriber, "sub-B");
    }
}

TEST_F(LocationCollection, AnErrorPageIsNeverAppliedAsConfiguration) {
    sandbox_->addFault({"GET", kDocument, 503, std::string("<html><body>Down</body></html>"), false, 0, 1});
    start("sub-A");
    EXPECT_FALSE(collecting());
    // Ten collection intervals and two send intervals, enough for a wrongly started collection to
    // show.
    loop_->advance(600);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(uploads(), 0);

    // The 600 s already passed are subtracted, so the loop stops right at the refresh. The fault
    // was for one request, so this one gets the real document.
    loop_->advance(kzq::KZQLocation::kConfigRefreshInterval - 600);  // the next refresh
    // Both conditions are needed: the count shows that the second request arrived, the flag that
    // its answer has been handled.
    waitFor([&] { return sandbox_->requestCount("GET", kDocument) == 2 &&
                         !framework_->configManager()->requestInProgress(); });
    EXPECT_TRUE(collecting());
}

// ---- A new process on the same data folder

class LocationCollectionRestart : public LocationCollection {
protected:
    // The child takes its arguments by position. The cast drops the fraction, so the start is
    // passed as "1560000000" and not "1560000000.000000".
    ChildRun child(const std::string& subscriber, double start, const std::string& phase) {
        return runChild({KZQ_SESSION_CHILD, home_.string(), sandbox_->baseUrl(), subscriber,
                         std::to_string(static_cast<long long>(start)), phase});
    }
    // Both runs of a test get this same folder, which is how the second finds what the first
    // stored.
    std::filesystem::path home_ = platform::AppContainer::root() / "child-home";
    const double start_ = 1'560'000'000;
};

TEST_F(LocationCollectionRestart, UnsentBatchesAreSentOnceForTheSubscriberTheyWereCollectedFor) {
    std::filesystem::remove_all(home_);
    failUploads(std::nullopt);  // the first run's upload never gets through
    auto first = child("sub-A", start_, "collect");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(first.output.rfind("stored ", 0), 0u) << first.output;
    // Skips the seven characters of "stored "; stoi stops at the line's end, so "stored 5\n" gives
    // 5.
    const int collected = std::stoi(first.output.substr(7));
    ASSERT_GE(collected, 4);

    sandbox_->clearFaults();
    // Starting 1000 s later lets the timestamps tell the two runs' records apart below.
    auto second = child("sub-A", start_ + 1000, "deliver");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output, "left 0\n");
    const auto events = accepted();
    int fromFirstRun = 0;
    for (const auto& event : events) {
        EXPECT_EQ(event.subscriber, "sub-A");
        // Adds one for each event stamped before the second run began; an empty timestamp would
        // make stod throw and fail the test.
        fromFirstRun += std::stod(event.timestamp) < start_ + 1000;
    }
    EXPECT_EQ(fromFirstRun, collected);
    expectEachOnce(events);
}

TEST_F(LocationCollectionRestart, AnotherUserAfterARestartNeverGetsTheFirstUsersRecords) {
    std::filesystem::remove_all(home_);
    failUploads(std::nullopt);
    auto first = child("sub-A", start_, "collect");
    ASSERT_EQ(first.status, 0) << first.output;
    // With the fault lifted, any record of sub-A still sent by the second run would be accepted
    // and show up below.
    sandbox_->clearFaults();
    auto second = child("sub-B", start_ + 1000, "deliver");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output, "left 0\n");
    for (const auto& event : accepted()) {
        EXPECT_EQ(event.subscriber, "sub-B");
    }
}

TEST_F(LocationCollectionRestart, ANormalExitAfterAStopEndsCleanlyAndKeepsTheDefaultsSetLast) {
    std::filesystem::remove_all(home_);
    auto run = child("sub-A", start_, "exit");
    EXPECT_EQ(run.status, 0) << "the process did not end cleanly: " << run.output;
    ASSERT_EQ(run.output.rfind("defaults ", 0), 0u) << run.output;
    // Drops the nine characters of "defaults " and the closing newline: "defaults /a/b\n" has 14
    // characters, and the 4 kept are "/a/b".
    const std::filesystem::path file = run.output.substr(9, run.output.size() - 10);
    // A new object in this process reads the file, so the checks see what the child had written to
    // disk by its exit.
    platform::UserDefaults written(file);
    EXPECT_EQ(written.stringForKey("kzqExitCheck"), "set before exit");
    EXPECT_EQ(written.stringForKey("baseURL"), sandbox_->baseUrl());
    EXPECT_FALSE(written.object("appSubscriberId")) << "the stop removed it";
}

} // namespace location_collection_tests
} // namespace veltro::testing

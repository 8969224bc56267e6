/*
 * Exercises the store finder inside the test process, and the saved report queue across several
 * processes of the application. The store tests call FindStoreInteractor for one current line and
 * compare the ordered store ids, the favourite and the appointment slots with the sandbox's data.
 * The restart test launches a child program repeatedly on one data folder, so that whatever one
 * run saves is there for the next. It then compares the child's printed counts with what the
 * sandbox received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/EndToEnd/ChildProcess.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro::testing {
namespace support_and_analytics_tests {

using nlohmann::json;

// Both tests act for the same line, which SetUp selects once the base fixture is ready.
class StoreFinder : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-01");
    }
    // Keeps the order of the stores, so comparing the result with a list checks their sequence as
    // well as which stores came back.
    std::vector<std::string> storeIds(const std::vector<rizirara::FindStoreEntity::Store>& stores) {
        std::vector<std::string> ids;
        for (const auto& store : stores) ids.push_back(store.storeId);
        return ids;
    }
};

TEST_F(StoreFinder, FindsStoresNearAPositionAndByZip) {
    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> near;
    // A search takes either a position or a zip code: here the zip is left out, and in the second
    // search both coordinates are.
    rizirara::FindStoreInteractor().getAllStores(41.8800, -87.6300, std::nullopt, near.receive(), near.fail(), nullptr);
    waitFor(near);
    // Two checks are needed because value can be missing altogether or can hold a null pointer.
    ASSERT_TRUE(near.value && *near.value) << near.code();
    ASSERT_TRUE((*near.value)->stores);
    EXPECT_EQ(storeIds(*(*near.value)->stores), (std::vector<std::string>{"2102", "2104", "2103", "2101", "2105"}));
    // Index 3 is store 2101, the fourth id in the list above. The EXPECT there does not stop the
    // test, so at() is used: it throws on a shorter list instead of reading past its end.
    EXPECT_EQ((*near.value)->stores->at(3).address.zip, "60657");

    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> byZip;
    rizirara::FindStoreInteractor().getAllStores(std::nullopt, std::nullopt, "60603", byZip.receive(), byZip.fail(),
                                                 nullptr);
    waitFor(byZip);
    ASSERT_TRUE(byZip.value && *byZip.value && (*byZip.value)->stores) << byZip.code();
    EXPECT_EQ(storeIds(*(*byZip.value)->stores), (std::vector<std::string>{"2102"}));
}

// The line starts with the Loop as its favourite and chooses Lakeview; the
// slots of one store for the current cart, in the run's next two days,
// grouped by calendar day (the device's clock runs in UTC here).
TEST_F(StoreFinder, ChoosesAFavouriteStoreNearAPositionAndReadsItsAppointmentSlots) {
    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> near;
    rizirara::FindStoreInteractor().getAllStores(41.8800, -87.6300, std::nullopt, near.receive(), near.fail(), nullptr);
    waitFor(near);
    ASSERT_TRUE(near.value && *near.value && (*near.value)->stores) << near.code();
    ASSERT_EQ(storeIds(*(*near.value)->stores), (std::vector<std::string>{"2102", "2104", "2103", "2101", "2105"}));
    // Asserted as the starting point: the favourite is 2102 here, so finding 2101 later proves
    // that the change took effect.
    ASSERT_TRUE((*near.value)->favoriteStore);
    EXPECT_EQ(storeIds(*(*near.value)->favoriteStore), (std::vector<std::string>{"2102"}));

    Outcome<bool> favourite;
    rizirara::FindStoreInteractor().setFavoriteStore("2101", favourite.receive(), favourite.fail(), nullptr);
    waitFor(favourite);
    // Comparing with true rejects both a missing answer and an answer of false.
    ASSERT_EQ(favourite.value, true) << favourite.code();

    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> again;
    rizirara::FindStoreInteractor().getAllStores(41.8800, -87.6300, std::nullopt, again.receive(), again.fail(),
                                                 nullptr);
    waitFor(again);
    ASSERT_TRUE(again.value && *again.value && (*again.value)->favoriteStore) << again.code();
    // The list holds just the new store, so 2101 has replaced 2102 and was not added beside it.
    EXPECT_EQ(storeIds(*(*again.value)->favoriteStore), (std::vector<std::string>{"2101"}));

    // A fresh shared cart with a fixed id. Neither changes during the loop below, so both passes
    // ask about the same cart and the same store.
    rizirara::ShoppingCartEntity::setShared(std::make_shared<rizirara::ShoppingCartEntity>());
    rizirara::ShoppingCartEntity::shared()->cartID = "CART-E2E-7";
    const std::string slotsPath = "GET /api/digital/mobile/v1/stores/accounts/100000001/stores/2101/appointments";
    for (int call = 0; call < 2; ++call) {
        Outcome<std::optional<rizirara::FindStoreInteractorProtocol::AppointmentDays>> slots;
        rizirara::FindStoreInteractor().getStoreAppointments("2101", slots.receive(), slots.fail(), nullptr);
        waitFor(slots);
        ASSERT_TRUE(slots.value && *slots.value) << slots.code();
        const auto& days = **slots.value;
        ASSERT_EQ(days.size(), 2u);
        // The run's date becomes a day number so that adding 1 or 2 stays correct across the end
        // of a month.
        const auto runDay = sandbox::FixtureDates::dayNumber(sandbox_->documents().dates().runDay());
        ASSERT_TRUE(runDay);
        // Builds an expected time from a day offset and a time text; this days parameter hides the
        // outer days. With a run day of 2019-02-12, at(1, "T09:30:00.000-0600") parses
        // 2019-02-13T09:30:00.000-0600, which is 15:30 UTC.
        auto at = [&runDay](int days, const char* time) {
            return *veltro::toLocalDate(sandbox::FixtureDates::dateText(*runDay + days) + time);
        };
        // The size was asserted to be 2, so begin and rbegin reach both days. The latest slot,
        // 15:00 at -0600, is 21:00 UTC and so still falls on the same calendar day in UTC.
        EXPECT_EQ(days.begin()->second, (std::vector<platform::TimePoint>{at(1, "T09:30:00.000-0600"),
                                                                          at(1, "T15:00:00.000-0600")}));
        EXPECT_EQ(days.rbegin()->second, (std::vector<platform::TimePoint>{at(2, "T10:00:00.000-0600"),
                                                                           at(2, "T10:30:00.000-0600")}));
        // The second read comes from the answer kept for this cart and store.
        EXPECT_EQ(sandbox_->counters()[slotsPath], 1);
    }
}

// ---- A new process of the application on the same data folder

class ApplicationRestart : public SandboxEndToEnd {
protected:
    // Starts the child program with its data folder, the sandbox's address and the phase to play.
    // home_ is the same on every call, and that is how a later process finds what an earlier one
    // saved.
    ChildRun child(const std::string& phase) {
        return runChild({VELTRO_APP_CHILD, home_.string(), sandbox_->baseUrl(), phase});
    }
    std::filesystem::path home_ = platform::AppContainer::root() / "app-child-home";
};

// A report made while the device is offline waits in the saved queue; a run
// that cannot reach the server keeps it; the next process delivers it once,
// under the line it was made for. The launch click report kept while offline
// goes out once with it.
TEST_F(ApplicationRestart, OfflineIssueReportAndClickReportAreDeliveredOnceAfterARestart) {
    // Clears what an earlier run of the test may have left, so the counts start from nothing; a
    // folder that does not exist is no error. It must not be repeated between the children, as the
    // saved queue lives there.
    std::filesystem::remove_all(home_);
    const std::string issuePost = "POST /api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-02/issues";
    sandbox::setIssueReportsUnreachable(*sandbox_, true);
    auto offline = child("offline");
    ASSERT_EQ(offline.status, 0) << offline.output;
    // The whole output is compared, newline included, so anything else the child prints also fails
    // the test.
    EXPECT_EQ(offline.output, "queued 1 kept 1\n");
    // The attempt does reach the sandbox and is counted once, yet no report is recorded. This
    // tells a failed delivery apart from one that was never tried.
    EXPECT_EQ(sandbox_->counters()[issuePost], 1);
    EXPECT_TRUE(sandbox::issueReportsReceived(*sandbox_, "100000001").empty());
    EXPECT_TRUE(sandbox::clickReportsReceived(*sandbox_).empty());
    // Lifted before the next child starts, since that run is expected to empty the queue.
    sandbox::setIssueReportsUnreachable(*sandbox_, false);

    auto deliver = child("deliver");
    ASSERT_EQ(deliver.status, 0) << deliver.output;
    EXPECT_EQ(deliver.output, "queued 0 kept 0\n");

    auto issues = sandbox::issueReportsReceived(*sandbox_, "100000001");
    // The size is asserted first because the lines below index element 0. A report delivered twice
    // would give 2 here.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0]["subscriberId"], "SUB-100000001-02");
    EXPECT_EQ(issues[0]["report"]["type"], "DATA");
    auto clicks = sandbox::clickReportsReceived(*sandbox_);
    ASSERT_EQ(clicks.size(), 1u);
    const auto apps = clicks[0]["zones"][0]["report"]["apps"];
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0]["id"], "launcher");
    EXPECT_EQ(apps[0]["action"], "start");

    // A third run finds nothing left to send.
    auto again = child("deliver");
    EXPECT_EQ(again.output, "queued 0 kept 0\n");
    // The sandbox keeps its reports across the children's runs, so these totals are cumulative: a
    // repeated delivery by the third process would raise either one to 2.
    EXPECT_EQ(sandbox::issueReportsReceived(*sandbox_, "100000001").size(), 1u);
    EXPECT_EQ(sandbox::clickReportsReceived(*sandbox_).size(), 1u);
}

} // namespace support_and_analytics_tests
} // namespace veltro::testing

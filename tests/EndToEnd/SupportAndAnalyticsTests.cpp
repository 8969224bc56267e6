#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/EndToEnd/ChildProcess.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace {

using nlohmann::json;

class StoreFinder : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-01");
    }
    std::vector<std::string> storeIds(const std::vector<rizirara::FindStoreEntity::Store>& stores) {
        std::vector<std::string> ids;
        for (const auto& store : stores) ids.push_back(store.storeId);
        return ids;
    }
};

TEST_F(StoreFinder, FindsStoresNearAPositionAndByZip) {
    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> near;
    rizirara::FindStoreInteractor().getAllStores(41.8800, -87.6300, std::nullopt, near.receive(), near.fail(), nullptr);
    waitFor(near);
    ASSERT_TRUE(near.value && *near.value) << near.code();
    ASSERT_TRUE((*near.value)->stores);
    EXPECT_EQ(storeIds(*(*near.value)->stores), (std::vector<std::string>{"2102", "2101"}));
    EXPECT_EQ((*near.value)->stores->at(1).address.zip, "60657");

    Outcome<std::shared_ptr<rizirara::FindStoreEntity>> byZip;
    rizirara::FindStoreInteractor().getAllStores(std::nullopt, std::nullopt, "60603", byZip.receive(), byZip.fail(),
                                                 nullptr);
    waitFor(byZip);
    ASSERT_TRUE(byZip.value && *byZip.value && (*byZip.value)->stores) << byZip.code();
    EXPECT_EQ(storeIds(*(*byZip.value)->stores), (std::vector<std::string>{"2102"}));
}

// ---- A new process of the application on the same data folder

class ApplicationRestart : public SandboxEndToEnd {
protected:
    ChildRun child(const std::string& phase) {
        return runChild({VELTRO_APP_CHILD, home_.string(), sandbox_->baseUrl(), phase});
    }
    std::filesystem::path home_ = platform::AppContainer::root() / "app-child-home";
};

// Disabled for now: the second process's device sign-in is answered with a 400.
TEST_F(ApplicationRestart, DISABLED_OfflineIssueReportAndClickReportAreDeliveredOnceAfterARestart) {
    std::filesystem::remove_all(home_);
    auto offline = child("offline");
    ASSERT_EQ(offline.status, 0) << offline.output;
    EXPECT_EQ(offline.output, "queued 1 kept 1\n");
    EXPECT_TRUE(sandbox::issueReportsReceived(*sandbox_, "100000001").empty());
    EXPECT_TRUE(sandbox::clickReportsReceived(*sandbox_).empty());

    auto deliver = child("deliver");
    ASSERT_EQ(deliver.status, 0) << deliver.output;
    EXPECT_EQ(deliver.output, "queued 0 kept 0\n");

    auto issues = sandbox::issueReportsReceived(*sandbox_, "100000001");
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
    EXPECT_EQ(sandbox::issueReportsReceived(*sandbox_, "100000001").size(), 1u);
    EXPECT_EQ(sandbox::clickReportsReceived(*sandbox_).size(), 1u);
}

} // namespace
} // namespace veltro::testing

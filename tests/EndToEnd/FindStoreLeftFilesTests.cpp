#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"
#include "tests/support/TestPaths.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

#include <gtest/gtest.h>

#include <set>

namespace veltro::testing {
namespace find_store_left_files_tests {

// A fix beside the Lakeview store (no store stands there), and its position
// as the search writes it.
constexpr double kFixLatitude = 41.9362;
constexpr double kFixLongitude = -87.6481;
const std::vector<std::string> kFixTraces{"41.9362", "-87.6481"};

class FindStoreLeftFilesTest : public AppShellEndToEnd {
protected:
    void SetUp() override {
        location_ = std::make_shared<platform::FakeLocationProvider>();
        location_->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
        location_->setLastLocation(platform::Location{kFixLatitude, kFixLongitude, 0, 5, 5, {}});
        platform::LocationProvider::setShared(location_);
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        openShell();
    }
    void TearDown() override {
        AppShellEndToEnd::TearDown();
        platform::LocationProvider::setShared(nullptr);
    }
    // The files of the container that hold one of the fix's traces, by their
    // path inside the container.
    static std::set<std::string> filesHoldingTheFix() {
        platform::UserDefaults::synchronizeAll();
        std::set<std::string> files;
        const auto root = platform::AppContainer::root();
        for (const auto& finding : LeftFilesCheck::scan(root, kFixTraces)) {
            files.insert(std::filesystem::relative(finding.file, root).string());
        }
        return files;
    }
    std::shared_ptr<platform::FakeLocationProvider> location_;
};

// The locator opened from the Support tab searches at the device's fix; the
// fix's position reaches the server as sent, and of the files the run leaves
// (the QA log included, by the check after the test) only the response cache
// holds it.
TEST_F(FindStoreLeftFilesTest, TheFixsPositionStaysOnlyInTheResponseCache) {
    tabs_->setSupportTabIndex();
    loop_->runUntilIdle();
    waitFor([&] { return static_cast<bool>(platform::UIDriver::findText(window_, "Find a store")); });
    ASSERT_TRUE(platform::UIDriver::tapText(window_, "Find a store").ok()) << platform::UIDriver::lastResult().reason();
    std::shared_ptr<FindStoreViewController> screen;
    waitFor([&] {
        screen = std::dynamic_pointer_cast<FindStoreViewController>(selectedStack()->topViewController());
        return screen && screen->presenter()->storeEntity();
    });
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->annotations().empty());
    EXPECT_EQ(screen->presenter()->lastSearch(),
              (FindStorePresenter::LastSearch{kFixLatitude, kFixLongitude, std::nullopt}));
    // The server measured from the fix itself: Lakeview, 0.4 miles away, first.
    const auto& stores = screen->presenter()->storeEntity()->stores;
    ASSERT_TRUE(stores && !stores->empty());
    EXPECT_EQ(stores->front().storeId, "2101");
    EXPECT_EQ(stores->front().distance, "0.4");
    for (const auto& file : filesHoldingTheFix()) {
        EXPECT_EQ(file.rfind("Library/Caches/", 0), 0u) << "only the response cache: " << file;
    }
    // Only the response cache is left to the check after the test.
    for (const auto& trace : kFixTraces) LeftFilesCheck::addSecret(trace);
    std::error_code ignored;
    for (const auto& file : filesHoldingTheFix()) std::filesystem::remove(platform::AppContainer::root() / file, ignored);
}

} // namespace find_store_left_files_tests
} // namespace veltro::testing

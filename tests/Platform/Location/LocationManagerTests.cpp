#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/Location/SystemLocationProvider.hpp"

namespace platform {
namespace location_manager_tests {

class RecordingDelegate : public LocationManagerDelegate {
public:
    void locationManagerDidUpdateLocations(const std::vector<Location>& locations) override {
        onMain = onMain && DispatchQueue::isMainThread();
        for (const auto& l : locations) latitudes.push_back(l.latitude);
    }
    void locationManagerDidChangeAuthorization(AuthorizationStatus status) override { statuses.push_back(status); }

    std::vector<double> latitudes;
    std::vector<AuthorizationStatus> statuses;
    bool onMain = true;
};

class LocationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        provider = std::make_shared<FakeLocationProvider>();
        manager = LocationManager::make(provider);
        delegate = std::make_shared<RecordingDelegate>();
        manager->setDelegate(delegate);
    }

    static Location at(double latitude) {
        Location l;
        l.latitude = latitude;
        l.horizontalAccuracy = 5;
        return l;
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<FakeLocationProvider> provider;
    std::shared_ptr<LocationManager> manager;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(LocationManagerTest, FixesReachTheDelegateOnTheMainQueueOnlyWhileUpdatingAndAllowed) {
    provider->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    EXPECT_FALSE(provider->deliver(at(1)));  // not updating yet
    manager->startUpdatingLocation();
    provider->deliver(at(2));
    EXPECT_TRUE(delegate->latitudes.empty()) << "never inside the provider's call";
    loop->runUntilIdle();
    provider->setAuthorizationStatus(AuthorizationStatus::denied);
    provider->deliver(at(3));
    loop->runUntilIdle();
    provider->setAuthorizationStatus(AuthorizationStatus::authorizedAlways);
    manager->stopUpdatingLocation();
    provider->deliver(at(4));
    loop->runUntilIdle();
    EXPECT_EQ(delegate->latitudes, std::vector<double>{2});
    EXPECT_TRUE(delegate->onMain);
    EXPECT_EQ(delegate->statuses, (std::vector<AuthorizationStatus>{AuthorizationStatus::authorizedWhenInUse,
                                                                     AuthorizationStatus::denied,
                                                                     AuthorizationStatus::authorizedAlways}));
}

TEST_F(LocationManagerTest, TheLastFixIsReadOnlyWithServicesOnAndPermission) {
    provider->setLastLocation(at(7));
    EXPECT_FALSE(manager->location()) << "not decided yet";
    provider->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    ASSERT_TRUE(manager->location());
    EXPECT_EQ(manager->location()->latitude, 7);
    provider->setLocationServicesEnabled(false);
    EXPECT_FALSE(manager->location());
}

TEST_F(LocationManagerTest, AskingForPermissionIsAnsweredThroughTheDelegate) {
    provider->setAuthorizationAnswer(AuthorizationStatus::denied);
    manager->requestWhenInUseAuthorization();
    loop->runUntilIdle();
    EXPECT_EQ(provider->authorizationRequestCount(), 1);
    EXPECT_EQ(delegate->statuses, std::vector<AuthorizationStatus>{AuthorizationStatus::denied});
}

TEST_F(LocationManagerTest, AManagerThatGoesAwayStopsItsUpdates) {
    manager->startUpdatingLocation();
    ASSERT_EQ(provider->updatingCount(), 1u);
    manager.reset();
    EXPECT_EQ(provider->updatingCount(), 0u);
}

TEST(SystemLocationProvider, ADesktopHasNoLocationService) {
    SystemLocationProvider provider(std::nullopt);
    EXPECT_FALSE(provider.locationServicesEnabled());
    EXPECT_EQ(provider.authorizationStatus(), AuthorizationStatus::denied);
    provider.requestWhenInUseAuthorization();
    EXPECT_EQ(provider.authorizationStatus(), AuthorizationStatus::denied);
    EXPECT_FALSE(provider.lastLocation());
}

// The desktop's setting: a granted fix is held and delivered; not asked is
// answered with a refusal when asked; anything that does not read is denied.
TEST(SystemLocationProvider, TheSettingDecidesPermissionAndFix) {
    struct Case {
        std::optional<std::string> setting;
        bool enabled;
        AuthorizationStatus status;
        std::optional<std::pair<double, double>> fix;
    };
    const std::vector<Case> cases{
        {"granted:41.94,-87.654", true, AuthorizationStatus::authorizedWhenInUse, std::pair{41.94, -87.654}},
        {"not-asked", true, AuthorizationStatus::notDetermined, std::nullopt},
        {"denied", false, AuthorizationStatus::denied, std::nullopt},
        {"granted:", false, AuthorizationStatus::denied, std::nullopt},
        {"granted:91,0", false, AuthorizationStatus::denied, std::nullopt},
        {"granted:41.9x,-87.6", false, AuthorizationStatus::denied, std::nullopt},
        {"yes", false, AuthorizationStatus::denied, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(none)"));
        SystemLocationProvider provider(c.setting);
        EXPECT_EQ(provider.locationServicesEnabled(), c.enabled);
        EXPECT_EQ(provider.authorizationStatus(), c.status);
        std::vector<Location> delivered;
        provider.startUpdates([&delivered](const std::vector<Location>& fixes) {
            delivered.insert(delivered.end(), fixes.begin(), fixes.end());
        });
        ASSERT_EQ(provider.lastLocation().has_value(), c.fix.has_value());
        ASSERT_EQ(delivered.size(), c.fix ? 1u : 0u);
        if (c.fix) {
            EXPECT_DOUBLE_EQ(provider.lastLocation()->latitude, c.fix->first);
            EXPECT_DOUBLE_EQ(delivered.front().longitude, c.fix->second);
        }
    }

    SystemLocationProvider undecided(std::string("not-asked"));
    std::vector<AuthorizationStatus> heard;
    undecided.addAuthorizationListener([&heard](AuthorizationStatus status) { heard.push_back(status); });
    undecided.requestWhenInUseAuthorization();
    EXPECT_EQ(undecided.authorizationStatus(), AuthorizationStatus::denied);
    EXPECT_EQ(heard, std::vector<AuthorizationStatus>{AuthorizationStatus::denied});
}

} // namespace location_manager_tests
} // namespace platform

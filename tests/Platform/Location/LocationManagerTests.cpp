#include <gtest/gtest.h>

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
    SystemLocationProvider provider;
    EXPECT_FALSE(provider.locationServicesEnabled());
    EXPECT_EQ(provider.authorizationStatus(), AuthorizationStatus::denied);
    provider.requestWhenInUseAuthorization();
    EXPECT_EQ(provider.authorizationStatus(), AuthorizationStatus::denied);
    EXPECT_FALSE(provider.lastLocation());
}

} // namespace location_manager_tests
} // namespace platform

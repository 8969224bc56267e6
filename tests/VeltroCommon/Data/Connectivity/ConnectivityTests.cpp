#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "VeltroCommon/Data/Connection/HttpUtil.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace connectivity_tests {

TEST(DataConnectionResolver, AnswersFromTheCurrentStatus) {
    struct Case {
        platform::ReachabilityStatus status;
        bool connected;
        DataConnectionType type;
    };
    const Case cases[] = {
        {platform::ReachabilityStatus::notReachable, false, DataConnectionType::notConnected},
        {platform::ReachabilityStatus::reachableViaWiFi, true, DataConnectionType::wifi},
        {platform::ReachabilityStatus::reachableViaWWAN, true, DataConnectionType::carrier},
    };
    auto fake = std::make_shared<platform::FakeReachability>();
    platform::Reachability::setShared(fake);
    for (const auto& c : cases) {
        fake->setStatus(c.status);
        DataConnectionResolver own(fake);
        for (const DataConnectionResolverProtocol* resolver :
             {static_cast<const DataConnectionResolverProtocol*>(&own),
              static_cast<const DataConnectionResolverProtocol*>(&DataConnectionResolver::sharedInstance())}) {
            EXPECT_EQ(resolver->isConnectedToInternet(), c.connected);
            EXPECT_EQ(resolver->dataConnectionType(), c.type);
        }
    }
    platform::Reachability::setShared(nullptr);

    DataConnectionResolver none(nullptr);
    EXPECT_FALSE(none.isConnectedToInternet());
    EXPECT_EQ(none.dataConnectionType(), DataConnectionType::unknown);
}

// Records each wish with the virtual time it was made.
class RecordingDelegate : public VeltroCommonDelegate {
public:
    void showActivityIndicator(bool show) override {
        calls.emplace_back(platform::Clock::current()->monotonicSeconds() - origin, show);
    }
    double origin = 0;
    std::vector<std::pair<double, bool>> calls;
};

class ActivityIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        delegate = std::make_shared<RecordingDelegate>();
        delegate->origin = platform::Clock::current()->monotonicSeconds();
        VeltroCommon::shared()->setDelegate(delegate);
    }
    void TearDown() override { VeltroCommon::shared()->setDelegate(nullptr); }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(ActivityIndicatorTest, FollowsTheCountHalfASecondAfterEachChange) {
    struct Step {
        double at;  // seconds after the previous step
        bool visible;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::int64_t count;
        std::vector<std::pair<double, bool>> wishes;
    };
    const Case cases[] = {
        {"start and end within half a second", {{0, true}, {0.3, false}}, 0, {{0.5, false}, {0.8, false}}},
        {"long request", {{0, true}, {2.0, false}}, 0, {{0.5, true}, {2.5, false}}},
        {"two start, one ends", {{0, true}, {0.1, true}, {1.0, false}}, 1, {{0.5, true}, {0.6, true}, {1.6, true}}},
        {"end without start stays at zero", {{0, false}}, 0, {{0.5, false}}},
        {"start and end at one moment: two checks", {{0, true}, {0, false}}, 0, {{0.5, false}, {0.5, false}}},
        {"more ends than starts", {{0, true}, {0.1, false}, {0.1, false}, {0.1, true}}, 1,
         {{0.5, true}, {0.6, true}, {0.7, true}, {0.8, true}}},
    };
    for (const auto& c : cases) {
        // Back to zero before each case.
        while (NetworkActivityIndicator::sharedIndicator().activitiesCount() > 0) {
            NetworkActivityIndicator::sharedIndicator().setVisible(false);
        }
        loop->advance(1.0);
        delegate->calls.clear();
        delegate->origin = platform::Clock::current()->monotonicSeconds();

        for (const auto& step : c.steps) {
            loop->advance(step.at);
            NetworkActivityIndicator::sharedIndicator().setVisible(step.visible);
            EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().visible(), step.visible);
        }
        EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), c.count) << c.name;
        loop->advance(1.0);
        ASSERT_EQ(delegate->calls.size(), c.wishes.size()) << c.name;
        for (std::size_t i = 0; i < c.wishes.size(); ++i) {
            EXPECT_NEAR(delegate->calls[i].first, c.wishes[i].first, 1e-6) << c.name << " #" << i;
            EXPECT_EQ(delegate->calls[i].second, c.wishes[i].second) << c.name << " #" << i;
        }
    }
}

// A check still waiting on a run loop that was replaced does not hold up the
// checks of later changes.
TEST_F(ActivityIndicatorTest, ChecksFollowANewRunLoop) {
    auto& indicator = NetworkActivityIndicator::sharedIndicator();
    indicator.setVisible(true);
    loop = platform::TestRunLoop::install();
    delegate->origin = platform::Clock::current()->monotonicSeconds();
    indicator.setVisible(false);
    loop->advance(1.0);
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_NEAR(delegate->calls[0].first, 0.5, 1e-6);
    EXPECT_FALSE(delegate->calls[0].second);
}

TEST_F(ActivityIndicatorTest, TransportSwitchesItAroundEachExchange) {
    auto fake = std::make_shared<platform::FakeTransport>();
    platform::HttpTransport::setShared(fake);
    fake->script("https://api.example.com/a", platform::FakeTransport::Answer::hold());
    auto util = HttpUtil::make(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET));
    util->startRequest([](auto) {}, [](auto) {});
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 1) << "started on the main queue";
    loop->advance(1.0);
    fake->releaseAll();
    loop->advance(1.0);
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 0);
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_TRUE(delegate->calls[0].second);
    EXPECT_FALSE(delegate->calls[1].second);

    // Started elsewhere, it is switched on the main queue.
    auto other = HttpUtil::make(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET));
    platform::DispatchQueue::global()->async([other] { other->startRequest([](auto) {}, [](auto) {}); });
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 0);
    loop->runUntilIdle();
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 1);
    fake->releaseAll();
    loop->advance(1.0);
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 0);
    platform::HttpTransport::setShared(nullptr);
}

} // namespace connectivity_tests
} // namespace veltro

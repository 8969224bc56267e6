#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/SimpleDynamicTypeScaleProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ContentSizeCategory.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/Screen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ornamentable;
using platform::ContentSizeCategory;

namespace dynamic_type_manager_tests {

class RecordingControl final : public DynamicFontSize {
public:
    void resize(double factor) override {
        factors.push_back(factor);
        if (onResize) {
            onResize();
        }
    }
    std::size_t hash() const override { return reinterpret_cast<std::size_t>(this); }

    std::vector<double> factors;
    std::function<void()> onResize;
};

class FixedProvider final : public DynamicTypeScaleProvider {
public:
    double scalingFactor(std::string_view) const override { return 3.0; }
};

class DynamicTypeManagerTest : public ::testing::Test {
protected:
    void SetUp() override { loop = platform::TestRunLoop::install(); }

    void changeTextSize(ContentSizeCategory category) {
        platform::Screen::main()->setPreferredContentSizeCategory(category);
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<DynamicTypeManager> manager = DynamicTypeManager::sharedInstance();
};

TEST(SimpleDynamicTypeScaleProviderTest, FactorTable) {
    using C = ContentSizeCategory;
    const std::vector<std::pair<std::string, double>> cases = {
        {std::string(rawValue(C::extraSmall)), 0.8},
        {std::string(rawValue(C::small)), 0.9},
        {std::string(rawValue(C::medium)), 1.0},
        {std::string(rawValue(C::large)), 1.1},
        {std::string(rawValue(C::extraLarge)), 1.2},
        {std::string(rawValue(C::extraExtraLarge)), 1.3},
        {std::string(rawValue(C::extraExtraExtraLarge)), 1.4},
        {std::string(rawValue(C::accessibilityMedium)), 1.5},
        {std::string(rawValue(C::accessibilityLarge)), 1.6},
        {std::string(rawValue(C::accessibilityExtraLarge)), 1.7},
        {std::string(rawValue(C::accessibilityExtraExtraLarge)), 1.8},
        {std::string(rawValue(C::accessibilityExtraExtraExtraLarge)), 1.9},
        {std::string(rawValue(C::unspecified)), 1.0},
        {"", 1.0},
        {"Large", 1.0},
        {"large", 1.0},
    };
    SimpleDynamicTypeScaleProvider provider;
    for (const auto& [category, factor] : cases) {
        EXPECT_DOUBLE_EQ(provider.scalingFactor(category), factor) << category;
    }
}

TEST_F(DynamicTypeManagerTest, TextSizeChangeRescalesLiveControlsOnMainQueue) {
    auto first = std::make_shared<RecordingControl>();
    auto released = std::make_shared<RecordingControl>();
    auto last = std::make_shared<RecordingControl>();
    manager->registerView(first);
    manager->registerView(released);
    manager->registerView(first);
    manager->registerView(last);
    std::weak_ptr<RecordingControl> weakReleased = released;
    released.reset();
    EXPECT_TRUE(weakReleased.expired()) << "registration must not keep a control alive";

    platform::Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::extraSmall);
    EXPECT_TRUE(first->factors.empty()) << "the change is delivered through the main queue";
    loop->runUntilIdle();

    EXPECT_EQ(first->factors, (std::vector<double>{0.8, 0.8}));
    EXPECT_EQ(last->factors, std::vector<double>{0.8});
    EXPECT_EQ(manager->watchListCount(), 4u);

    changeTextSize(ContentSizeCategory::extraSmall);  // unchanged: no notification
    EXPECT_EQ(last->factors.size(), 1u);
}

TEST_F(DynamicTypeManagerTest, PassWithNoControlsAndReplacedProvider) {
    manager->handleNotification({});  // nothing registered

    auto control = std::make_shared<RecordingControl>();
    manager->registerView(control);
    manager->setFactorProvider(std::make_shared<FixedProvider>());
    changeTextSize(ContentSizeCategory::accessibilityLarge);
    manager->setFactorProvider(nullptr);  // ignored: the pass keeps a provider
    changeTextSize(ContentSizeCategory::medium);
    EXPECT_EQ(control->factors, (std::vector<double>{3.0, 3.0}));
}

TEST_F(DynamicTypeManagerTest, ControlMadeDuringPassIsKeptForNextPass) {
    auto maker = std::make_shared<RecordingControl>();
    std::vector<std::shared_ptr<RecordingControl>> made;
    maker->onResize = [&] {
        made.push_back(std::make_shared<RecordingControl>());
        manager->registerView(made.back());
    };
    manager->registerView(maker);
    changeTextSize(ContentSizeCategory::small);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->factors.empty());
    changeTextSize(ContentSizeCategory::medium);
    EXPECT_EQ(made[0]->factors, std::vector<double>{1.0});
}

TEST_F(DynamicTypeManagerTest, ReleasedControlsLeaveNoEntriesBehindAndLiveOnesStillRescale) {
    // A session makes and frees styled controls screen after screen; a few stay.
    std::vector<std::shared_ptr<RecordingControl>> kept;
    for (int round = 0; round < 10'000; ++round) {
        auto passing = std::make_shared<RecordingControl>();
        manager->registerView(passing);
        if (round % 50 == 0) {
            kept.push_back(std::make_shared<RecordingControl>());
            manager->registerView(kept.back());
        }
    }
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_LT(manager->watchListCount(), 1'000u) << "entries grow with the controls made, not the live ones";

    changeTextSize(ContentSizeCategory::extraSmall);
    for (const auto& control : kept) {
        EXPECT_EQ(control->factors, std::vector<double>{0.8});
    }

    kept.resize(10);
    for (int round = 0; round < 1'000; ++round) {
        manager->registerView(std::make_shared<RecordingControl>());
    }
    EXPECT_LT(manager->watchListCount(), 200u) << "the list shrinks again as controls go";
    changeTextSize(ContentSizeCategory::medium);
    for (const auto& control : kept) {
        EXPECT_EQ(control->factors, (std::vector<double>{0.8, 1.0}));
    }
}

} // namespace dynamic_type_manager_tests

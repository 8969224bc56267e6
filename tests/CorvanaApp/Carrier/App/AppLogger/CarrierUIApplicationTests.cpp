#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "Platform/UI/Button.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "tests/CorvanaApp/support/AppLaunchTest.hpp"

namespace veltro::testing {
namespace carrier_ui_application_tests {

using Kind = CarrierUIApplication::EntryKind;

class CountingLogger : public AppLogger {
public:
    void sendAction(const std::string&, const void*, const void* sender, const platform::Event*) override {
        senders.push_back(sender);
    }
    std::vector<const void*> senders;
};

class CarrierUIApplicationTest : public AppLaunchTest {};

TEST_F(CarrierUIApplicationTest, EntryTextsAreReadByTheirForm) {
    const std::pair<const char*, Kind> cases[] = {
        {R"({"aps":{"alert":{"title":"Bill"}},"actionItem":{"actionType":"internal"}})", Kind::pushPayload},
        {"  {\"aps\":{}}", Kind::pushPayload},
        {"{not json", Kind::invalid},
        {"[1,2]", Kind::invalid},
        {"quickaction:paybill", Kind::quickAction},
        {"QuickAction:veltro://quickaction/usage", Kind::quickAction},
        {"quickaction:launch-missiles", Kind::invalid},
        {"search:billing", Kind::searchItem},
        {"search:", Kind::invalid},
        {"https://www.veltro.example/myaccount/billing", Kind::universalLink},
        {"HTTP://www.veltro.example/support", Kind::universalLink},
        {"veltro://app/usage", Kind::schemeLink},
        {"mailto:care@veltro.example", Kind::invalid},
        {"file:///etc/passwd", Kind::invalid},
        {"", Kind::invalid},
    };
    for (const auto& [entry, kind] : cases) {
        EXPECT_EQ(CarrierUIApplication::kindOf(entry), kind) << entry;
    }
    for (const auto& action : CarrierUIApplication::quickActions()) {
        EXPECT_EQ(action.type.rfind("veltro://", 0), 0u) << action.name << " is a link the router reads";
    }
}

TEST_F(CarrierUIApplicationTest, StartInstallsTheDelegateRunsTheLaunchAndHandsTheEntryOnAfterIt) {
    EXPECT_FALSE(CarrierUIApplication::deliver("veltro://app/usage")) << "nothing runs before the start";
    auto delegate = std::make_shared<AppDelegate>();
    CarrierUIApplication::start(delegate, std::string("https://www.veltro.example/myaccount/usage?ecid=Q1"));
    loop->runUntilIdle();
    EXPECT_EQ(AppDelegate::shared(), delegate);
    EXPECT_EQ(platform::Application::shared()->delegate(), delegate);
    auto root = delegate->rootViewController();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->deepLink(), "https://www.veltro.example/myaccount/usage?ecid=Q1");
    auto reports = launchReports();
    ASSERT_EQ(reports.size(), 2u) << "the launch, then the universal link";
    EXPECT_EQ(reports[0].data["app.appLaunchType"], "Organic");
    EXPECT_EQ(reports[1].data["app.appLaunchType"], "Push");
    EXPECT_EQ(reports[1].data["app.ecid"], "Q1");

    // Each later entry reaches the delegate the way the system would hand it.
    EXPECT_TRUE(CarrierUIApplication::deliver("veltro://app/billing"));
    EXPECT_EQ(root->deepLink(), "veltro://app/billing");
    EXPECT_EQ(platform::Application::shared()->openedURLs().back(), "veltro://app/billing");
    EXPECT_TRUE(CarrierUIApplication::deliver("quickaction:support"));
    EXPECT_EQ(root->deepLink(), "veltro://quickaction/support");
    EXPECT_EQ(launchReports().back().data["app.appLaunchType"], "3D Touch Launch");
    EXPECT_TRUE(CarrierUIApplication::deliver(R"({"aps":{"alert":{"title":"Hi"}}})"));
    EXPECT_FALSE(CarrierUIApplication::deliver("file:///etc/passwd"));
    EXPECT_EQ(root->deepLink(), "veltro://quickaction/support");
}

TEST_F(CarrierUIApplicationTest, APushPayloadAtStartIsTheLaunchNoticeNotAnOrganicLaunch) {
    CarrierUIApplication::start(std::make_shared<AppDelegate>(), std::string(R"({"aps":{"alert":{"title":"Hi"}}})"));
    loop->runUntilIdle();
    EXPECT_TRUE(launchReports().empty());
}

TEST_F(CarrierUIApplicationTest, EveryControlActionPassesTheSessionLoggerFirst) {
    auto logger = std::make_shared<CountingLogger>();
    AppLogger::setSharedInstance(logger);
    CarrierUIApplication::start(std::make_shared<AppDelegate>());
    auto button = std::make_shared<platform::Button>();
    bool tapped = false;
    button->addAction(platform::ControlEvent::touchUpInside, [&] {
        tapped = true;
        EXPECT_EQ(logger->senders.size(), 1u);
    });
    button->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_TRUE(tapped);
    EXPECT_EQ(logger->senders.size(), 1u);
    platform::ControlActions::setDispatchObserver({});
    AppLogger::setSharedInstance(nullptr);
}

TEST_F(CarrierUIApplicationTest, ScreenStepsReportEachNewScreenOnTopOnce) {
    auto delegate = std::make_shared<AppDelegate>();
    CarrierUIApplication::start(delegate);
    auto steps = std::make_shared<ScreenSteps>(delegate->window());
    std::vector<std::string> names;
    steps->start([&](const std::shared_ptr<platform::ViewController>& screen) {
        names.push_back(ScreenSteps::nameOf(screen));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"WelcomeStandIn"}));
    auto next = std::make_shared<platform::ViewController>();
    next->setTitle("Account");
    auto stack = platform::NavigationController::make(next);
    delegate->rootViewController()->switchToViewController(stack);
    loop->advance(ScreenSteps::kPollSeconds * 2);
    auto modal = std::make_shared<platform::ViewController>();
    next->present(modal, false);
    loop->advance(ScreenSteps::kPollSeconds * 2);
    loop->advance(1);
    EXPECT_EQ(names, (std::vector<std::string>{"WelcomeStandIn", "ViewController \"Account\"", "ViewController"}));
    EXPECT_GE(steps->secondsSinceLastStep(), 1.0);
    steps->stop();
}

} // namespace carrier_ui_application_tests
} // namespace veltro::testing

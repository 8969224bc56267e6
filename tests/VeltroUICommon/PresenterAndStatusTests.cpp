#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Base/BasePresenter.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"

#include <gtest/gtest.h>

using namespace veltroui;

namespace presenter_and_status_tests {
class PresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        window = std::make_shared<platform::Window>();
        screen = std::make_shared<BaseViewController>();
        nav = platform::NavigationController::make(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        presenter = std::make_shared<BasePresenter>();
        screen->setPresenterObject(presenter);
        button = std::make_shared<platform::Button>();
        screen->view()->addSubview(button);
    }
    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<BaseViewController> screen;
    std::shared_ptr<platform::NavigationController> nav;
    std::shared_ptr<BasePresenter> presenter;
    std::shared_ptr<platform::Button> button;
};
TEST_F(PresenterTest, PresenterWithoutScreenStillRunsItsWork) {
    auto alone = std::make_shared<BasePresenter>();
    int ran = 0;
    alone->indicateLoading("Loading", true, nullptr, [&] { ++ran; });
    loop->runUntilIdle();
    EXPECT_EQ(ran, 1);
    alone->indicateNotLoading([&] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST_F(PresenterTest, ScreenLinkIsWeakBothWaysAsOwnershipSays) {
    EXPECT_EQ(presenter->viewControllerObject(), screen);
    std::weak_ptr<BasePresenter> weakPresenter = presenter;
    presenter.reset();
    EXPECT_FALSE(weakPresenter.expired()) << "the screen holds its presenter";
    nav->setViewControllers({std::make_shared<BaseViewController>()}, false);
    std::weak_ptr<BaseViewController> weakScreen = screen;
    screen.reset();
    EXPECT_TRUE(weakScreen.expired()) << "the presenter must not keep its screen alive";
    EXPECT_TRUE(weakPresenter.expired());
}

// The loading screen is said in the device's language ("Loading" was English
// to a Spanish reader).
TEST_F(PresenterTest, TheLoadingScreenIsSaidInTheDevicesLanguage) {
    auto device = platform::DeviceInfo::current();
    device.preferredLanguages = {"es-US"};
    platform::DeviceInfo::setCurrent(device);
    presenter->indicateLoading("Pagando", true, nullptr, [] {});
    loop->runUntilIdle();
    auto refused = platform::UIDriver::tap(button);
    EXPECT_NE(refused.reason().find("Cargando, Pagando"), std::string::npos) << refused;
    platform::DeviceInfo::reset();
}

TEST_F(PresenterTest, BlockingLoadingScreenRefusesTouchesUntilHidden) {
    int ran = 0;
    presenter->indicateLoading("Paying", true, nullptr, [&] { ++ran; });
    EXPECT_EQ(ran, 0) << "the work starts once the loading screen is up";
    loop->runUntilIdle();
    EXPECT_EQ(ran, 1);
    auto status = presenter->statusController();
    ASSERT_TRUE(status && status->isShown());
    auto refused = platform::UIDriver::tap(button);
    EXPECT_EQ(refused.refusal(), platform::Refusal::coveredByOverlay) << refused;
    EXPECT_NE(refused.reason().find("Loading, Paying"), std::string::npos) << "the refusal names the loading screen";
    auto item = platform::BarButtonItem::withTitle("Close", [] {});
    screen->navigationItem().setRightBarButtonItem(item);
    EXPECT_FALSE(platform::UIDriver::tapBarButton(item, screen)) << "the bar is covered too";

    // Showing again keeps one overlay; hiding twice is harmless.
    presenter->indicateLoading("Still paying", true);
    loop->runUntilIdle();
    EXPECT_EQ(status->message(), "Still paying");
    int overlays = 0;
    for (const auto& v : window->subviews()) overlays += v == status->overlayView();
    EXPECT_EQ(overlays, 1);
    std::vector<std::string> order;
    presenter->indicateNotLoading([&] { order.push_back(status->isShown() ? "shown" : "hidden"); });
    presenter->indicateNotLoading();
    EXPECT_EQ(order, (std::vector<std::string>{"hidden"}));
    EXPECT_TRUE(platform::UIDriver::tap(button));

    presenter->indicateLoading("Light", false);
    loop->runUntilIdle();
    EXPECT_TRUE(platform::UIDriver::tap(button)) << "a non-blocking loading screen lets touches through";
}

TEST_F(PresenterTest, ConfirmationRunsItsWorkAfterItsTimeOrWhenCutShort) {
    auto status = std::make_shared<StatusController>();
    std::vector<std::string> calls;
    status->showTransientStatus(screen, "Saved", "Checkmark", true, 2.0, [&] { calls.push_back("done"); },
                                [&] { calls.push_back("dismissed"); });
    EXPECT_TRUE(status->isTransient());
    loop->advance(1.9);
    EXPECT_TRUE(calls.empty());
    loop->advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "dismissed"}));
    EXPECT_FALSE(status->isShown());

    calls.clear();
    status->showTransientStatus(screen, "Saved", std::nullopt, false, 2.0, [&] { calls.push_back("done"); });
    status->dismiss();
    loop->advance(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"})) << "cut short, the work still runs, once";
}

TEST_F(PresenterTest, SimpleAlertShowsOverTheTopScreenAndCallsBackAfterClosing) {
    int closed = 0;
    auto alert = BaseAlertController::showSimpleAlert("Oops", "Try again", "OK", std::nullopt, nullptr,
                                                      [&] { ++closed; });
    ASSERT_TRUE(alert);
    EXPECT_EQ(nav->presentedViewController(), alert);
    EXPECT_TRUE(platform::UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(closed, 1);

    platform::Application::resetShared();
    EXPECT_EQ(BaseAlertController::showSimpleAlert("No", "screen"), nullptr);
}

// Without a screen to come over, the alert comes over the one on top, also a
// stack that a screen inside the root presented, and closes there.
TEST_F(PresenterTest, SimpleAlertWithoutATargetComesOverAStackATabsScreenPresented) {
    auto inner = std::make_shared<BaseViewController>();
    nav->setViewControllers({inner}, false);
    auto settings = std::make_shared<BaseViewController>();
    auto stack = platform::NavigationController::make(settings);
    inner->present(stack, false);
    loop->runUntilIdle();
    ASSERT_TRUE(window->topViewController() == settings);
    int closed = 0;
    auto alert = BaseAlertController::showSimpleAlert("Saved", "Your change is saved", "OK", std::nullopt, nullptr,
                                                      [&] { ++closed; });
    ASSERT_TRUE(alert);
    loop->runUntilIdle();
    EXPECT_TRUE(window->topViewController() == alert);
    EXPECT_TRUE(platform::UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->topViewController() == settings);
}

TEST(GuardsTest, LoadPassesAndTapsAreGuarded) {
    LoadGeneration loads;
    auto first = loads.begin();
    EXPECT_TRUE(loads.claimErrorSlot(first));
    EXPECT_FALSE(loads.claimErrorSlot(first)) << "one error per pass";
    auto second = loads.begin();
    EXPECT_FALSE(loads.isCurrent(first));
    EXPECT_FALSE(loads.claimErrorSlot(first)) << "a stale pass reports nothing";
    EXPECT_TRUE(loads.claimErrorSlot(second));

    TapGuard taps;
    EXPECT_TRUE(taps.begin("submit"));
    EXPECT_FALSE(taps.begin("submit"));
    EXPECT_TRUE(taps.begin("back"));
    taps.end("submit");
    EXPECT_TRUE(taps.begin("submit"));
}

} // namespace presenter_and_status_tests

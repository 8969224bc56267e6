#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace touch_id_splash_presenter_tests {

using platform::UIDriver;

class RowScreen : public PlainScreen {};

class TouchIDSplashTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        platform::Storyboard::registerScene("RowScreen", "RowScreen", [] { return std::make_shared<RowScreen>(); },
                                            true);
        signIn();
    }
    void TearDown() override {
        platform::BiometricDevice::reset();
        ScreenTest::TearDown();
    }
    // The page as the sign-in screen leaves it, pushed over `below`.
    std::shared_ptr<TouchIDSplashViewController> pushPage(bool withRow, std::optional<bool> pop = std::nullopt) {
        auto page = std::dynamic_pointer_cast<TouchIDSplashViewController>(
            platform::Storyboard::named("TouchIDSplash")->instantiateInitialViewController());
        page->setUserRole(AccountRoleType::account_owner);
        page->setUsername(std::string("owner1"));
        page->setShouldPopVC(pop);
        if (withRow) {
            page->setLoginIntercept(
                veltroui::ListRowItem::make({.id = "row", .action = rizirara::Action::NAV, .actionURI = "RowScreen"}));
        }
        page->setCompletionBlock([count = completionCount] { ++*count; });
        return push(page);
    }
    bool onStack(const std::shared_ptr<platform::ViewController>& screen) const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
    // Shared with the completion blocks handed out, which may outlive the fixture.
    std::shared_ptr<int> completionCount = std::make_shared<int>(0);
};

TEST_F(TouchIDSplashTest, NotNowTurnsTheSettingOffUnlessBiometricSignInIsActiveThenTheRowOpens) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active for another user" : "not active");
        TouchIDManager::setIsTouchIDEnabled(true);
        TouchIDManager::setIsTouchIDActive(active);
        auto below = push(std::make_shared<PlainScreen>());
        auto page = pushPage(true);
        ASSERT_TRUE(UIDriver::tapButton(page->declineButton()));
        loop->runUntilIdle();
        EXPECT_EQ(TouchIDManager::isTouchIDEnabled(), active);
        EXPECT_TRUE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
        EXPECT_FALSE(onStack(page));
        EXPECT_EQ(*completionCount, 0) << "the row, not the completion";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(TouchIDSplashTest, ThePopFlagOnlyPopsAndWithoutARowTheCompletionRuns) {
    auto below = push(std::make_shared<PlainScreen>());
    auto page = pushPage(true, true);
    ASSERT_TRUE(UIDriver::tapButton(page->declineButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(*completionCount, 0);

    auto alone = pushPage(false);
    ASSERT_TRUE(UIDriver::tapButton(alone->declineButton()));
    loop->runUntilIdle();
    EXPECT_EQ(*completionCount, 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
}

} // namespace touch_id_splash_presenter_tests
} // namespace veltro::testing

/*
 * Checks how the Billing tab's stack follows the signed-in user's role, driving a real shell over
 * scripted gateway answers. Each test shows the shell, scripts the users request, then asks the
 * tab's controller whether express pay applies, and compares the delivered answer with the screens
 * left on the stack. The shell must be shown before asking, since the controller is looked up in
 * its tabs. Failure, a missing express pay screen and a shell rebuild are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/TabNavigation/TabShellTest.hpp"

namespace veltro::testing {
namespace billing_tab_navigation_controller_tests {

using platform::UIDriver;

// What one request for the Billing tab's shape delivered.
struct Answer {
    // Both callbacks add to this, so 1 means that exactly one of them ran, and ran once.
    int calls = 0;
    // Stays empty on failure; an empty optional equals neither true nor false, so a failure cannot
    // pass for a "no".
    std::optional<bool> expressPay;
    std::shared_ptr<ErrorEntity> error;
};

class BillingTabTest : public TabShellTest {
protected:
    // The extra text is spliced in right after the role's closing quote, so it must bring its own
    // leading comma: ,"isSupportedATST":false gives "role":"DEVICE_USER","isSupportedATST":false.
    void answerRole(const std::string& role, const std::string& extra = "") {
        // Drops the users answer kept from an earlier ask, so that the next one meets the newly
        // scripted role.
        rizirara::GatewayCache::clear(CacheNames::allUsers, "");
        fake->script(gateway("/api/digital/usr/users"),
                     rizirara::testing::Answer::respond(
                         200, R"([{"id":"u1","username":"owner1","email":"owner1@example.com","deviceInHandMDN":"5555550100",)"
                                  R"("accountSecurityContexts":[{"accountId":")" +
                                  std::string(kAccount) + R"(","role":")" + role + "\"" + extra + "}]}]"));
    }
    std::shared_ptr<BillingTabNavigationController> billing() const {
        return std::dynamic_pointer_cast<BillingTabNavigationController>(stackAt(TabViewController::INDEX_BILLING));
    }
    // The callbacks share ownership of the answer, so one that ran after this returned would still
    // write to live memory. The last argument runs the work it is handed at once, on the spot.
    Answer ask() {
        auto answer = std::make_shared<Answer>();
        billing()->shouldSetExpressPayViewController(
            [answer](bool expressPay) {
                ++answer->calls;
                answer->expressPay = expressPay;
            },
            [answer](std::shared_ptr<ErrorEntity> error) {
                ++answer->calls;
                answer->error = std::move(error);
            },
            [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
        return *answer;
    }
};

TEST_F(BillingTabTest, ADeviceUserGetsExpressPayAboveTheLandingScreenAndAnyOtherUserTheLandingScreenAlone) {
    showShell();
    ASSERT_TRUE(billing()) << "the Billing tab's landing screen gets the Billing tab's stack";
    // Taken once, before the cases, so the comparisons below show that the same two screens are
    // reused.
    auto landing = billing()->billingLandingViewController();
    auto expressPay = billing()->expressPayViewController();
    ASSERT_TRUE(landing && expressPay);
    ASSERT_TRUE(UIDriver::tapTab(shell, TabViewController::INDEX_BILLING));

    struct Case {
        std::string role;
        std::string extra;
        bool expressPayShown;
        bool supported;
    };
    // The order matters, as the cases share one shell: the last starts from the two screens the
    // second left, so a stack of one proves a removal.
    const Case cases[] = {
        {"DEVICE_USER", "", true, true},
        {"DEVICE_USER", R"(,"isSupportedATST":false)", true, false},
        // The role changed: the express payment screen leaves the stack.
        {"ACCOUNT_OWNER", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role + c.extra);
        answerRole(c.role, c.extra);
        auto answer = ask();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.expressPay, c.expressPayShown);
        const auto& stack = billing()->viewControllers();
        if (c.expressPayShown) {
            ASSERT_EQ(stack.size(), 2u);
            EXPECT_EQ(stack[0], landing);
            EXPECT_EQ(stack[1], expressPay);
            EXPECT_EQ(expressPay->isSupportedDeviceUser(), c.supported);
            EXPECT_FALSE(shell->isTabBarHidden()) << "the tab bar stays under express pay";
            EXPECT_EQ(expressPay->navigationItem().title(), "Tab.Billing");
            const auto& left = expressPay->navigationItem().leftBarButtonItems();
            ASSERT_EQ(left.size(), 1u);
            auto brand = std::dynamic_pointer_cast<platform::ImageView>(left.front()->customView());
            ASSERT_TRUE(brand && brand->image());
            EXPECT_EQ(brand->image()->name, "veltro-fan-navbar");
        } else {
            ASSERT_EQ(stack.size(), 1u);
            EXPECT_EQ(stack[0], landing);
        }
    }
}

TEST_F(BillingTabTest, AFailureReachesTheCallerAndKeepsTheStack) {
    showShell();
    answerRole("DEVICE_USER");
    ASSERT_EQ(ask().expressPay, true);
    // The first ask succeeded; its cached answer has to go for the 500 to be met.
    rizirara::GatewayCache::clear(CacheNames::allUsers, "");
    fake->script(gateway("/api/digital/usr/users"), rizirara::testing::Answer::respond(500, "{}"));
    auto answer = ask();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.error);
    // Landing screen and express pay, as the successful ask left them.
    EXPECT_EQ(billing()->viewControllers().size(), 2u);
}

TEST_F(BillingTabTest, WithoutTheExpressPayScreenTheAnswerIsNoAndNothingIsAsked) {
    // Registered before the shell is shown, so the tab is set up with no express pay screen to
    // find.
    platform::Storyboard::registerScene("ExpressPay", "ExpressPayBillingViewControllerID",
                                        [] { return std::shared_ptr<platform::ViewController>(); });
    showShell();
    answerRole("DEVICE_USER");
    // Forgets what showing the shell requested, so the zero below counts this ask alone. The
    // scripted role would otherwise earn a yes.
    fake->clearRequests();
    auto answer = ask();
    EXPECT_EQ(answer.expressPay, false);
    EXPECT_EQ(requestsTo(gateway("/api/digital/usr/users")), 0);
    EXPECT_EQ(billing()->viewControllers().size(), 1u);
}

TEST_F(BillingTabTest, ARebuildStartsTheBillingTabAgainAtItsLandingScreen) {
    showShell();
    answerRole("DEVICE_USER");
    ASSERT_EQ(ask().expressPay, true);
    // Holding the old controller keeps it alive, so the new one cannot reuse its address and the
    // inequality below means a different object.
    auto before = billing();
    shell->resetAllControllers();
    loop->runUntilIdle();
    ASSERT_TRUE(billing());
    EXPECT_NE(billing(), before);
    EXPECT_EQ(billing()->viewControllers().size(), 1u);
}

} // namespace billing_tab_navigation_controller_tests
} // namespace veltro::testing

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceTest.hpp"
#include "tests/CorvanaApp/support/ProtectionSession.hpp"

namespace veltro::testing {
namespace current_device_flow_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using Mode = rizirara::ContractTerminationInfoEntity::ContractTerminationOption;

// owner1 upgrades line 1 (a lease) to Testphone 13 and continues from the
// protection step (the steps before it are stand-ins): the flow opens the
// current-device step, whose Continue adds the package to the cart.
class CurrentDeviceFlowSandboxTest : public CurrentDeviceTest {
protected:
    std::shared_ptr<CurrentDeviceViewController> openFromProtection() {
        EXPECT_TRUE(ProtectionSession::choose(*loop, ShoppingEntity::Flow::upgrade));
        // The line as the upgrade's start leaves it in the session.
        ShoppingEntity::shared()->ptn = "5555550100";
        auto [screen, presenter] = makeSalesScreen<TestSalesScreen>("", "TradeInDeviceConditionDetailsPresenter");
        before_ = presenter;
        push(screen);
        presenter->next(SalesFlowNavigation::upgradeTradeIn);
        loop->runUntilIdle();
        auto offer = std::dynamic_pointer_cast<EquipmentProtectionViewController>(topScreen());
        if (!offer || !offer->presenter()->selectOptionButton()) return nullptr;
        UIDriver::tapButton(offer->presenter()->selectOptionButton());
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<CurrentDeviceViewController>(topScreen());
    }

    std::shared_ptr<TestSalesPresenter> before_;
};

// Turning the leased device in: the choice goes into the session, and Continue
// clicked twice adds the package once, carrying the return mode.
TEST_F(CurrentDeviceFlowSandboxTest, TurningTheDeviceInAddsThePackageOnce) {
    auto screen = openFromProtection();
    ASSERT_TRUE(screen) << joinedLog();
    auto presenter = screen->presenter();
    EXPECT_EQ(codes(screen), (std::vector<std::string>{"LEASE_TURN_IN", "LEASE_PAY_OFF", "CREATE_PPO_IB"}));
    for (const auto& each : cards(screen)) EXPECT_FALSE(each->isSelected());
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(posted(kPackages), 0u);

    tap(card(screen, "LEASE_TURN_IN"));
    ASSERT_TRUE(presenter->continueButton()->isEnabled());
    doubleClick(presenter->continueButton());

    // The package goes with the return mode; adding it empties the session.
    EXPECT_EQ(posted(kPackages), 1u) << joinedLog();
    EXPECT_NE(lastPostBody(kPackages).find("\"LEASE_TURN_IN\""), std::string::npos) << lastPostBody(kPackages);
    // The review cart takes the sales screens' place.
    EXPECT_TRUE(std::dynamic_pointer_cast<CartSummaryViewController>(topScreen())) << joinedLog();
}

// Paying the lease off cancels the line's purchase option: Continue asks first.
// Going back leaves the flow for the root of the tab; going on adds the package.
TEST_F(CurrentDeviceFlowSandboxTest, CancellingThePurchaseOptionIsConfirmedFirst) {
    struct Case {
        std::string answer;
        bool leavesTheFlow;
        std::size_t packagesAdded;
    };
    for (const Case& each : {Case{"Go back", true, 0}, Case{"Yes, continue", false, 1}}) {
        SCOPED_TRACE(each.answer);
        auto screen = openFromProtection();
        ASSERT_TRUE(screen) << joinedLog();
        const auto before = posted(kPackages);
        tap(card(screen, "LEASE_PAY_OFF"));
        ASSERT_TRUE(UIDriver::tapButton(screen->presenter()->continueButton()).ok());
        loop->runUntilIdle();

        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), std::optional<std::string>("Cancel your monthly installments?"));
        EXPECT_EQ(alert->message(), std::optional<std::string>(
                                       "This option ends the monthly installments you pay for your current device on your bill."));
        EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{"Go back", "Yes, continue"}));
        EXPECT_EQ(posted(kPackages), before) << "nothing is added before the answer";
        analytics->events.clear();
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, each.answer));
        loop->runUntilIdle();

        EXPECT_EQ(posted(kPackages) - before, each.packagesAdded);
        // Going back is reported as the person's action, going on is not.
        std::size_t wentBack = 0;
        for (const auto& event : analytics->events) {
            wentBack += event.kind == "action" && event.name == "MyVeltroApp : eStore : Account List Swiped";
        }
        EXPECT_EQ(wentBack, each.leavesTheFlow ? 1u : 0u);
        if (each.leavesTheFlow) {
            EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "back at the tab's root";
            EXPECT_EQ(ShoppingEntity::shared()->deviceReturnMode.value_or(Mode::loanPayOff), Mode::leasePayOff);
        } else {
            EXPECT_NE(lastPostBody(kPackages).find("\"LEASE_PAY_OFF\""), std::string::npos) << lastPostBody(kPackages);
        }
        // Start again from the tab's root.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace current_device_flow_sandbox_tests
} // namespace veltro::testing

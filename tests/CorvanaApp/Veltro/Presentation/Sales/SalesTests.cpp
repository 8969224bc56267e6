/*
 * Checks what leaving an upgrade does to the navigation stack, the shared shopping session and the
 * shared cart. Apart from the placeholder test, each test fills session and cart with shopping(),
 * then leaves through a screen on the selected tab's stack, a screen outside any stack, or a
 * conformer that is no screen. Leaving by cancelClicked asks for a Yes or No first; leaving by
 * orderCancelClicked does not. The outcome is read back from the stack and the shared objects once
 * the loop has run idle, so a check placed before that run could see a half-finished leave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace sales_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

using LeavingTheSalesFlow = ScreenTest;

// A session in the middle of an upgrade, and a cart holding one package.
void shopping() {
    // The flow is started before the session is fetched, so the values set below land on the
    // session that the flow runs with, even if starting were to replace it.
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    auto session = ShoppingEntity::shared();
    session->setDeviceType(ShoppingEntity::DeviceType::tablets);
    session->itemId = "190199220966";
    session->ptn = "2065550101";
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = veltro::BaseEntity::parse<rizirara::CartDetailsEntity>(
        rizirara::testing::CartFixtures::cart({"190199220966"}).dump());
}

// Fetches the session anew instead of taking it from the caller, so the check holds whether
// leaving clears the session in place or replaces it. It covers each of the four values that
// shopping() sets; a value added there needs a line here too.
void expectSessionEmpty() {
    auto session = ShoppingEntity::shared();
    EXPECT_FALSE(session->flow);
    EXPECT_FALSE(session->deviceType());
    EXPECT_FALSE(session->itemId);
    EXPECT_FALSE(session->ptn);
}

// The asserts guard the dereference and the index that follow them. A failed one returns from this
// helper only, and the calling test runs on.
void expectCartUntouched() {
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(cart);
    ASSERT_EQ(cart->packages.size(), 1u);
    EXPECT_EQ(cart->packages[0].packageID, "P1");
}

// The screens of a stack above the tab's landing screen, by class; the last one is on top.
struct StackCase {
    const char* what;
    std::vector<std::string> above;  // "" is a sales screen of no particular class
    std::size_t left;                // screens left on the stack, the landing screen included
};

// Joins the screen fixture with a StackCase parameter, so that one test body runs once for each
// stack listed below, each time on a fresh fixture object.
class LeavingStacks : public LeavingTheSalesFlow, public ::testing::WithParamInterface<StackCase> {};

TEST_P(LeavingStacks, YesTrimsTheStackToTheTopmostReviewCartAndEmptiesTheSessionButNotTheCart) {
    const auto& c = GetParam();
    shopping();
    auto stack = selectedStack();
    // The tab's own landing screen stays at the bottom and the case's screens go on top of it,
    // which is why the expected counts are one higher than the kept entries of the case.
    std::vector<std::shared_ptr<platform::ViewController>> screens{stack->viewControllers().front()};
    for (const auto& cls : c.above) screens.push_back(makeSalesScreen(cls).first);
    stack->setViewControllers(screens, false);
    loop->runUntilIdle();
    auto top = std::dynamic_pointer_cast<TestSalesScreen>(stack->topViewController());
    ASSERT_TRUE(top);

    top->cancelClicked();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), getLocalizedString("Alert.Warning.Title"));
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Upgrade.Cancel.Message"));
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{"No", "Yes"}));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "Yes"));
    loop->runUntilIdle();

    ASSERT_EQ(stack->viewControllers().size(), c.left) << c.what;
    // The kept screens have to be the same objects in the same order, not just as many. This needs
    // c.left to be no larger than the number of screens built, or the range would run past the
    // end.
    std::vector<std::shared_ptr<platform::ViewController>> kept(screens.begin(), screens.begin() + c.left);
    EXPECT_EQ(stack->viewControllers(), kept) << c.what;
    expectSessionEmpty();
    expectCartUntouched();
}

// Screens above the topmost review cart go, and the cart screen itself stays. In the first case
// the stack is landing, plain, cart, plain, plain: five screens, of which the two above the cart
// go and three are left. Without a cart only the landing screen remains. With the cart already on
// top, all three stay. With two carts, the upper one is fourth of five, so four are left.
INSTANTIATE_TEST_SUITE_P(
    Stacks, LeavingStacks,
    ::testing::Values(StackCase{"above a review cart", {"", "CartSummaryViewController", "", ""}, 3},
                      StackCase{"no review cart", {"", "", ""}, 1},
                      StackCase{"on the review cart itself", {"", "CartSummaryViewController"}, 3},
                      StackCase{"two review carts: the topmost", {"CartSummaryViewController", "",
                                                                 "CartSummaryViewController", ""},
                                4}));

TEST_F(LeavingTheSalesFlow, NoLeavesTheStackAndTheSession) {
    shopping();
    auto [wall, wallPresenter] = makeSalesScreen();
    auto [page, pagePresenter] = makeSalesScreen<TestSalesListScreen>();
    push(wall);
    push(page);

    // The list-row kind of screen is used on top here, so this kind is shown to ask the same
    // question as the plain one.
    page->cancelClicked();
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "No"));
    loop->runUntilIdle();

    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u);
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::upgrade);
    EXPECT_EQ(ShoppingEntity::shared()->itemId, std::optional<std::string>("190199220966"));
}

TEST_F(LeavingTheSalesFlow, LeavingAtOnceAsksNothing) {
    shopping();
    auto [wall, wallPresenter] = makeSalesScreen();
    auto [page, pagePresenter] = makeSalesScreen<TestSalesListScreen>();
    push(wall);
    push(page);

    page->orderCancelClicked();
    loop->runUntilIdle();

    EXPECT_FALSE(shownAlert());
    // No review cart is on the stack, so both pushed screens go and only the landing screen is
    // left.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    expectSessionEmpty();
    expectCartUntouched();
}

TEST_F(LeavingTheSalesFlow, AScreenOutsideAStackStillEmptiesTheSession) {
    shopping();
    auto [alone, presenter] = makeSalesScreen();
    // The screen was never pushed, so there is no stack to trim; emptying the session must not
    // depend on one.
    alone->orderCancelClicked();
    loop->runUntilIdle();
    expectSessionEmpty();
    expectCartUntouched();
}

// A conformer that is no screen cannot show or trim anything: it changes nothing.
class NotAScreen : public Sales {
public:
    void buildBottomStackView(platform::StackView&) override {}
    bool isKindOf(std::string_view) const override { return false; }
};

TEST_F(LeavingTheSalesFlow, AConformerThatIsNoScreenChangesNothing) {
    shopping();
    // Capturing starts before the two calls, since their only expected effect is a log line each.
    captureDebugLog();
    NotAScreen conformer;
    conformer.handleShoppingCancel();
    conformer.handleOrderCancel();
    loop->runUntilIdle();
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::upgrade);
    EXPECT_NE(joinedLog().find("Sales: Shopping Handle Cancel Failed"), std::string::npos);
    EXPECT_NE(joinedLog().find("Sales: Order Handle Cancel Failed"), std::string::npos);
}

TEST_F(LeavingTheSalesFlow, PlaceholderFollowsTheSessionsDeviceType) {
    using Type = ShoppingEntity::DeviceType;
    struct Case {
        std::optional<Type> type;
        const char* image;
    };
    // No device type and the type other both fall back to the phone picture; ic_other_placeholder
    // belongs to hotspots. Both classes are asked for each type, so their answers cannot drift
    // apart.
    for (const Case& c : {Case{std::nullopt, "ic_phone_placeholder"}, Case{Type::phones, "ic_phone_placeholder"},
                          Case{Type::tablets, "ic_tablet_placeholder"}, Case{Type::watch, "ic_watch_placeholder"},
                          Case{Type::hotspots, "ic_other_placeholder"}, Case{Type::other, "ic_phone_placeholder"}}) {
        ShoppingEntity::shared()->setDeviceType(c.type);
        EXPECT_EQ(Sales::getPlaceHolderImage(), c.image);
        EXPECT_EQ(SalesPresenter::getPlaceHolderImage(), c.image);
    }
}

} // namespace sales_tests
} // namespace veltro::testing

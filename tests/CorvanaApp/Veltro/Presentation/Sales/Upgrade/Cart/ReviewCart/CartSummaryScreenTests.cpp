#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace cart_summary_screen_tests {

using platform::UIDriver;

constexpr const char* kCartDetailsRoute = "/api/digital/inappupgrade/carts/{cartId}";
constexpr const char* kPaymentOptionsRoute = "/etc/adminpage.getcontent.device-payment-options.json";
constexpr const char* kPackageRoute = "/api/digital/inappupgrade/carts/{cartId}/packages/{packageId}";
constexpr const char* kLinesRoute = "/api/digital/sub/accounts/{accountId}/subscriptions";

class CartSummaryScreenTest : public CartSummaryTest {};

// Two upgrades: a row each (its remove button tagged with its place), the
// totals box filled from the cart, Checkout enabled, no back button.
TEST_F(CartSummaryScreenTest, EachPackageHasItsRowUnderTheTotals) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    EXPECT_FALSE(shownAlert());
    const auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->tag(), 0);
    EXPECT_EQ(buttons[1]->tag(), 1);
    const auto details = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    ASSERT_TRUE(details);
    auto& packages = cart->presenter()->packageInfo();
    ASSERT_EQ(packages.size(), 2u);
    EXPECT_EQ(packages.at(0).packageID, details->packages[0].packageID);
    EXPECT_EQ(packages.at(1).packageID, details->packages[1].packageID);
    const auto boxes = totals(*cart);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->topLeftValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.subsequentMonthsInvoiceTotalCharge).value_or("?"));
    EXPECT_TRUE(UIDriver::findText(window, "Review your cart"));
    EXPECT_TRUE(UIDriver::findText(window, "Testphone 13"));
    EXPECT_TRUE(UIDriver::findText(window, "Continue shopping"));
    EXPECT_TRUE(cart->navigationItem().hidesBackButton());
    auto checkout = viewsOfKind<platform::Button>(cart->bottomStackView());
    ASSERT_FALSE(checkout.empty());
    EXPECT_TRUE(checkout.back()->isEnabled());
    EXPECT_EQ(checkout.back()->title(platform::ControlState::normal), std::optional<std::string>("Checkout"));
}

// A failed load, of any one of the loads or of two at once, is the pass's
// one error: one alert, and the cart closes once, back to the screen below.
TEST_F(CartSummaryScreenTest, AFailedLoadIsOneErrorAndOneStepBack) {
    struct Case {
        const char* name;
        std::vector<std::string> routes;
    };
    const Case cases[] = {
        {"cart details", {kCartDetailsRoute}},
        {"payment-option texts", {kPaymentOptionsRoute}},
        {"payment-option texts and cart details", {kPaymentOptionsRoute, kCartDetailsRoute}},
    };
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        forgetCachedAnswers();
        for (const auto& route : c.routes) fail("GET", route);
        auto [below, owner] = makeSalesScreen<TestSalesScreen>();
        push(below);
        auto cart = openCart();
        ASSERT_TRUE(cart);
        EXPECT_TRUE(removeButtons(*cart).empty()) << "no page after a failed load";
        tapAlert("OK");
        EXPECT_FALSE(shownAlert()) << "one error";
        EXPECT_EQ(topScreen(), below) << "one step back";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The edited package is removed; when the shopping for its line cannot start
// (the account's lines do not load), the error shows and the cart loads
// again without that package.
TEST_F(CartSummaryScreenTest, AnEditThatCannotShopAgainShowsTheCartWithoutThePackage) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    forgetCachedAnswers();
    fail("GET", kLinesRoute);
    cart->presenter()->editButtonClicked(*buttons[0]);
    loop->runUntilIdle();
    auto dialog = shownAlert();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->message(),
              std::optional<std::string>("Editing this package takes it out of your cart so you can choose again."));
    EXPECT_EQ(alertTitles(dialog), (std::vector<std::string>{"Not now", "Yes, edit"}));
    tapAlert("Yes, edit");
    EXPECT_EQ(sent("DELETE", kPackage), 1u);
    tapAlert("OK");
    EXPECT_EQ(topScreen(), cart) << "the cart stays";
    EXPECT_EQ(removeButtons(*cart).size(), 1u) << "the removed package is gone from the page";
}

// Checkout, Continue shopping and a confirmed removal each go once however
// fast they are clicked.
TEST_F(CartSummaryScreenTest, ARemovalConfirmedTwiceIsSentOnce) {
    ASSERT_TRUE(putFinancedAndFullPriceUpgradesIntoCart(*this));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    auto buttons = removeButtons(*cart);
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& button : buttons) {
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        auto dialog = shownAlert();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(UIDriver::tapAlertAction(dialog, "Yes, remove").ok());
    }
    loop->runUntilIdle();
    EXPECT_EQ(sent("DELETE", kPackage), 1u);
    EXPECT_EQ(removeButtons(*cart).size(), 1u);
}

// A tap on the totals, or on their Details arrow, opens the cart details
// once, in cart mode; back on the review cart, the arrow opens them again.
TEST_F(CartSummaryScreenTest, TheTotalsOpenTheCartDetailsOfTheCart) {
    struct Details : TestSalesScreen, CartDetailsInputs {
        void setDetailType(DetailType type) override { types.push_back(type); }
        void setFinancingOfferID(std::optional<std::string>) override {}
        std::vector<DetailType> types;
    };
    std::vector<std::shared_ptr<Details>> made;
    platform::Storyboard::registerScene(
        "CartDetails", "CartDetails",
        [&made] {
            made.push_back(std::make_shared<Details>());
            return made.back();
        },
        true);
    ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    auto cart = openCart();
    ASSERT_TRUE(cart);
    const auto boxes = totals(*cart);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(UIDriver::tap(boxes[0]).ok()) << UIDriver::lastResult().reason();
    UIDriver::tap(boxes[0]);
    loop->runUntilIdle();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->types, std::vector<CartDetailsInputs::DetailType>{CartDetailsInputs::DetailType::cart});
    EXPECT_EQ(topScreen(), made[0]);

    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), cart);
    auto arrow = totals(*cart).at(0)->caretButton();
    EXPECT_EQ(arrow->accessibilityLabel(), "Details");
    ASSERT_TRUE(UIDriver::tapButton(arrow).ok()) << UIDriver::lastResult().reason();
    UIDriver::tapButton(arrow);
    loop->runUntilIdle();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->types, std::vector<CartDetailsInputs::DetailType>{CartDetailsInputs::DetailType::cart});
    EXPECT_EQ(topScreen(), made[1]);
}

// The totals come from the cart even when the checkout page's content (the
// titles of a payoff cart's two monthly amounts) did not come with it.
TEST_F(CartSummaryScreenTest, TheTotalsAreFilledWithoutTheCheckoutPageContent) {
    auto details = upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL");
    ASSERT_TRUE(details);
    auto content = sandboxCartContent(*this);
    ASSERT_TRUE(content);
    auto screen = CartSummaryViewController::makeScene();
    ASSERT_TRUE(screen->view());
    auto presenter = screen->presenter();
    presenter->setViewControllerObject(screen);
    ASSERT_FALSE(presenter->upgradeSummaryContent());
    CartSummaryViewManager manager(presenter, screen, content->components.componentProperties, nullptr);
    manager.build(false);
    auto box = manager.cartSummaryView();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->topLeftTitleLabel()->text(), "Monthly");
    EXPECT_EQ(box->topLeftValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.subsequentMonthsInvoiceTotalCharge).value_or("?"));
    EXPECT_EQ(box->topRightValueLabel()->text(),
              Utils::doubleToCurrency(details->cartPrice.todaysTotalCharge).value_or("?"));
}

// Without account data the programme's check still answers: the cart's load
// goes on and ends (here in the error of loads that need the account).
TEST_F(CartSummaryScreenTest, WithoutAccountDataTheLoadDoesNotWaitForTheProgramme) {
    ConfigManager::setConfigurationDict({{"quorvel_live", "true"}});
    auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
        platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
    ASSERT_TRUE(cart);
    const auto held = SessionRepository::sharedInstance();
    SessionRepository::setSharedInstance(std::make_shared<SessionRepository>(nullptr));
    push(cart);
    loop->runUntilIdle();
    const bool ended = shownAlert() || !totals(*cart).empty();
    SessionRepository::setSharedInstance(held);
    EXPECT_TRUE(ended) << "the load ended";
    EXPECT_EQ(cart->presenter()->isLumoraLive(), std::optional<bool>(false));
}

} // namespace cart_summary_screen_tests
} // namespace veltro::testing

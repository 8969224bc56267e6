#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

namespace veltro::testing {
namespace {

using platform::PaymentAuthorizationViewController;
using platform::PKPaymentNetwork;

// The order paid through the wallet sheet: a wallet holding a Visa card.
class OrderSummaryWallet : public OrderSummaryTest {
protected:
    void SetUp() override {
        OrderSummaryTest::SetUp();
        PaymentAuthorizationViewController::setWalletAvailable(true);
        PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa});
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    }
    void TearDown() override {
        PaymentAuthorizationViewController::setWalletAvailable(false);
        PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        OrderSummaryTest::TearDown();
    }
    // The summary loaded, the wallet chosen and the order tapped: the sheet that opened.
    std::shared_ptr<PaymentAuthorizationViewController> openSheet() {
        screen = openSummary();
        presenter = presenterOf(screen);
        if (!presenter) return nullptr;
        EXPECT_TRUE(presenter->isApplePayAllowed());
        presenter->setSelectedWalletId("APPLE_PAY");
        presenter->submitOrder();
        loop->runUntilIdle();
        auto sheet = std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController());
        EXPECT_TRUE(sheet);
        return sheet;
    }
    void close(const std::shared_ptr<PaymentAuthorizationViewController>& sheet) {
        ASSERT_TRUE(sheet->close());
        loop->runUntilIdle();
    }
    std::shared_ptr<OrderSummaryViewController> screen;
    std::shared_ptr<OrderSummaryPresenter> presenter;
};

// The wallet's token becomes the cart's payment and the order is confirmed
// while the sheet is up; the confirmation screen follows once it has closed.
TEST_F(OrderSummaryWallet, TheSheetPaysAndTheConfirmationFollowsItsClosing) {
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->request().paymentSummaryItems.size(), 1u);
    EXPECT_EQ(sheet->request().paymentSummaryItems[0].label, "VELTRO");
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    loop->runUntilIdle();
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
    const auto paid = lastBody("POST", "/payment");
    EXPECT_EQ(paid["paymentType"], "APPLE_PAY");
    EXPECT_EQ(paid["applePayInfo"]["network"], "VISA");
    EXPECT_EQ(paid["applePayInfo"]["paymentType"], "CREDIT");
    EXPECT_EQ(paid["applePayInfo"]["paymentData"],
              PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa).token.paymentData);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty()) << "moved on while the sheet is up";
    close(sheet);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
    auto cart = rizirara::ShoppingCartEntity::shared();
    ASSERT_TRUE(cart->order);
    EXPECT_EQ(cart->order->paymentMethod, getLocalizedString("ApplePay.Title"));
}

TEST_F(OrderSummaryWallet, ACancelledSheetPostsNothing) {
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    close(sheet);
    EXPECT_EQ(sent("POST", "/payment"), 0u);
    EXPECT_EQ(sent("POST", "/confirm"), 0u);
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen);
    // The order button is free again: a new tap opens a new sheet.
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController()));
}

// A refused confirmation is told once, after the sheet has closed, and the
// summary stays for another try.
TEST_F(OrderSummaryWallet, ARefusedConfirmationIsShownOnceAfterTheSheetCloses) {
    fault("POST", std::string(kOrderRoute) + "confirm", 409);
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    loop->runUntilIdle();
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
    EXPECT_EQ(screen->presentedViewController(), sheet) << "an alert came up over the sheet";
    close(sheet);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "the failure was told twice";
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
}

// The gateway places the wallet's order but its answer does not read: the
// sheet is told the payment went through, and once it has closed the screen
// says the order was placed.
TEST_F(OrderSummaryWallet, AnOrderPlacedWithoutAReadableAnswerIsAPaymentThatWentThrough) {
    confirmationUnreadable();
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
    loop->runUntilIdle();
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
    EXPECT_TRUE(sandboxCartEmpty());
    close(sheet);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Order.PlacedNoConfirmation"));
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
}

// The type of the wallet's card is sent by the table; a type outside it as "UNKNOWN".
TEST_F(OrderSummaryWallet, ACardTypeOutsideTheTableIsSentAsUnknown) {
    using Type = platform::PaymentMethodType;
    EXPECT_EQ(OrderSummaryPresenter::walletPaymentType(Type::debit), "DEBIT");
    EXPECT_EQ(OrderSummaryPresenter::walletPaymentType(Type::store), "STORE");
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    auto payment = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    payment.token.paymentMethod.type = static_cast<Type>(9);
    ASSERT_TRUE(sheet->authorize(payment));
    loop->runUntilIdle();
    EXPECT_EQ(lastBody("POST", "/payment")["applePayInfo"]["paymentType"], "UNKNOWN");
}

TEST(OrderSummaryAmounts, TheWalletAmountIsTheShortestDecimalText) {
    EXPECT_EQ(OrderSummaryPresenter::decimalText(0), "0.0");
    EXPECT_EQ(OrderSummaryPresenter::decimalText(199.99), "199.99");
    EXPECT_EQ(OrderSummaryPresenter::decimalText(45), "45.0");
}

} // namespace
} // namespace veltro::testing

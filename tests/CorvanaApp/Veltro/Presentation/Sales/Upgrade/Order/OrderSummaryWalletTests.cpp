#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

#include <string>
#include <utility>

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
    const auto fixture = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    EXPECT_EQ(paid["applePayInfo"]["paymentData"], fixture.token.paymentData);
    EXPECT_EQ(paid["applePayInfo"]["displayName"], fixture.token.paymentMethod.displayName);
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

// A refusal on the way is told once, after the sheet has closed (never in an
// alert over the sheet), and the order is not confirmed. A refused
// confirmation leaves the summary for another try, the wallet's payment being
// on the cart; a refused payment takes the summary away with the error.
TEST_F(OrderSummaryWallet, ARefusalIsToldOnceAfterTheSheetCloses) {
    struct Case {
        const char* name;
        const char* route;
        int status;
        bool confirmSent;
        bool summaryStays;
    };
    const Case cases[] = {
        {"the confirmation refused", "confirm", 409, true, true},
        {"the payment refused", "payment", 500, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        fault("POST", std::string(kOrderRoute) + c.route, c.status);
        std::shared_ptr<PaymentAuthorizationViewController> sheet;
        if (!screen) {
            sheet = openSheet();
        } else {
            // The summary stayed: its order button opens a new sheet.
            ASSERT_EQ(topScreen(), screen);
            presenter->submitOrder();
            loop->runUntilIdle();
            sheet = std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController());
        }
        ASSERT_TRUE(sheet);
        const auto paymentsBefore = sent("POST", "/payment");
        const auto confirmsBefore = sent("POST", "/confirm");
        ASSERT_TRUE(sheet->authorize(PKPaymentNetwork::visa));
        loop->runUntilIdle();
        EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
        EXPECT_GT(sent("POST", "/payment"), paymentsBefore);
        EXPECT_EQ(sent("POST", "/confirm") > confirmsBefore, c.confirmSent);
        EXPECT_EQ(screen->presentedViewController(), sheet) << "an alert came up over the sheet";
        close(sheet);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "the failure was told twice";
        EXPECT_EQ(topScreen() == screen, c.summaryStays);
        EXPECT_FALSE(presenter->errorEntity()) << "the shown error is cleared";
        EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    }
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

// The wallet is offered where the cart's payment kinds take it and the
// wallet holds a card of a network the cart takes for new cards, in the
// cart's order; brands without a wallet network leave none to ask for.
TEST_F(OrderSummaryWallet, TheWalletIsOfferedOnlyWhereTheCartTakesIt) {
    screen = openSummary();
    presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    const auto options = [](nlohmann::json types, nlohmann::json brands) {
        const nlohmann::json body = {{"newCreditCard", {{"newPaymentAddressType", "OPTIONAL"}, {"creditCards", brands}}},
                                     {"type", types}};
        return BaseEntity::parse<rizirara::CartPaymentOptionsEntity>(body.dump());
    };
    struct Case {
        const char* name;
        std::shared_ptr<rizirara::CartPaymentOptionsEntity> options;
        std::vector<PKPaymentNetwork> networks;
        bool offered;
    };
    const std::vector<Case> cases{
        {"no payment options", nullptr, {}, false},
        {"the cart takes no wallet", options({"NEW_CARD", "EXISTING_CARD"}, {"VISA"}), {PKPaymentNetwork::visa}, false},
        {"only Diners Club cards", options({"NEW_CARD", "APPLE_PAY"}, {"DINERSCLUB"}), {}, false},
        {"no card of the wallet's network", options({"APPLE_PAY"}, {"MASTERCARD", "AMEX"}),
         {PKPaymentNetwork::masterCard, PKPaymentNetwork::amex}, false},
        {"Visa, Discover, Visa", options({"NEW_CARD", "APPLE_PAY"}, {"VISA", "DISCOVER", "VISA"}),
         {PKPaymentNetwork::visa, PKPaymentNetwork::discover, PKPaymentNetwork::visa}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) != "no payment options") {
            ASSERT_TRUE(c.options);
        }
        presenter->setPaymentOptions(c.options);
        EXPECT_EQ(presenter->getAllowedNetworks(), c.networks);
        EXPECT_EQ(presenter->isApplePayAllowed(), c.offered);
    }
}

// A token the gateway cannot take (its data no UTF-8 text, or a network the
// gateway does not know) fails the sheet at once: nothing is sent, and the
// summary stays as it was once the sheet has closed.
TEST_F(OrderSummaryWallet, ATokenTheGatewayCannotTakeFailsTheSheetAndSendsNothing) {
    struct Case {
        const char* name;
        std::string data;
        std::string network;
    };
    const Case cases[] = {
        {"data that is not UTF-8", std::string("tok\xff\xfe", 5), "Visa"},
        {"a network the gateway does not know", R"({"data":"wallet-token"})", "Bogus"},
    };
    auto sheet = openSheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!sheet) {
            // The summary stayed: its order button opens a new sheet.
            presenter->submitOrder();
            loop->runUntilIdle();
            sheet = std::dynamic_pointer_cast<PaymentAuthorizationViewController>(screen->presentedViewController());
        }
        ASSERT_TRUE(sheet);
        auto payment = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
        payment.token.paymentData = c.data;
        payment.token.paymentMethod.network = c.network;
        ASSERT_TRUE(sheet->authorize(payment));
        loop->runUntilIdle();
        EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::failed);
        EXPECT_EQ(sent("POST", "/payment"), 0u);
        EXPECT_EQ(sent("POST", "/confirm"), 0u);
        close(sheet);
        EXPECT_FALSE(shownAlert()) << "nothing went wrong on the server";
        EXPECT_EQ(topScreen(), screen);
        EXPECT_FALSE(presenter->errorEntity());
        sheet.reset();
    }
}

// The wallet's network is matched whatever its capitals and sent as the
// gateway names it.
class OrderSummaryWalletNetwork : public OrderSummaryWallet,
                                  public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(OrderSummaryWalletNetwork, TheNetworkIsSentAsTheGatewayNamesIt) {
    const auto& [reported, sentAs] = GetParam();
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    auto payment = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    payment.token.paymentMethod.network = reported;
    ASSERT_TRUE(sheet->authorize(payment));
    loop->runUntilIdle();
    EXPECT_EQ(sheet->state(), PaymentAuthorizationViewController::State::succeeded);
    EXPECT_EQ(lastBody("POST", "/payment")["applePayInfo"]["network"], sentAs);
}

INSTANTIATE_TEST_SUITE_P(Networks, OrderSummaryWalletNetwork,
                         ::testing::Values(std::pair<std::string, std::string>{"Visa", "VISA"},
                                           std::pair<std::string, std::string>{"QUICPay", "QUICPay"},
                                           std::pair<std::string, std::string>{"quicpay", "QUICPay"}),
                         [](const auto& info) { return info.param.first + std::to_string(info.index); });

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

// A wallet card without a name of its own is sent under the stand-in name.
TEST_F(OrderSummaryWallet, ACardWithoutANameIsSentUnderTheStandInName) {
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    auto payment = PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork::visa);
    payment.token.paymentMethod.displayName.clear();
    ASSERT_TRUE(sheet->authorize(payment));
    loop->runUntilIdle();
    EXPECT_EQ(lastBody("POST", "/payment")["applePayInfo"]["displayName"], "No display name available.");
}

TEST(OrderSummaryAmounts, TheWalletAmountIsTheShortestDecimalText) {
    EXPECT_EQ(OrderSummaryPresenter::decimalText(0), "0.0");
    EXPECT_EQ(OrderSummaryPresenter::decimalText(199.99), "199.99");
    EXPECT_EQ(OrderSummaryPresenter::decimalText(45), "45.0");
}

} // namespace
} // namespace veltro::testing

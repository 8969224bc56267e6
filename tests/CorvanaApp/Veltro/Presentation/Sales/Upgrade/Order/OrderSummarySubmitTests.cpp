#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

namespace veltro::testing {
namespace {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;

class OrderSummarySubmit : public OrderSummaryTest {
protected:
    std::shared_ptr<OrderSummaryPresenter> openLoaded() {
        screen = openSummary();
        auto presenter = presenterOf(screen);
        EXPECT_TRUE(presenter && presenter->cartStatusEntity() && presenter->paymentOptions());
        return presenter;
    }
    // The loaded page built again to pay with the stored card of `wallet`.
    std::shared_ptr<OrderSummaryPresenter> openPayingWith(const std::string& wallet) {
        auto presenter = openLoaded();
        if (!presenter) return nullptr;
        presenter->setSelectedWalletId(wallet);
        presenter->presentScene();
        loop->runUntilIdle();
        return presenter;
    }
    // The payment cell's security-code field and the order button, as the page hands them back.
    void handBackPaymentViews(OrderSummaryPresenter& presenter) {
        field = ValidatingField::make();
        button = std::make_shared<platform::Button>();
        button->setEnabled(false);
        presenter.setCvvField(field);
        presenter.setContinueButton(button);
    }
    void type(OrderSummaryPresenter& presenter, const std::string& code) {
        field->setText(code);
        presenter.carrierTextFieldChanged(*field);
    }
    std::shared_ptr<OrderSummaryViewController> screen;
    std::shared_ptr<ValidatingField> field;
    std::shared_ptr<platform::Button> button;
};

TEST_F(OrderSummarySubmit, AnOrderTappedTwiceIsSavedAndConfirmedOnce) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    handBackPaymentViews(*presenter);
    std::weak_ptr<OrderSummaryPresenter> weak = presenter;
    button->setEnabled(true);
    // Where the order button block puts it: at the end of the page.
    screen->stackView()->addArrangedSubview(button);
    screen->view()->layoutIfNeeded();
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->submitOrder();
    });
    fault("POST", std::string(kOrderRoute) + "payment", std::nullopt, 3000);
    // Two taps before anything answers, and one more while the payment is under way.
    ASSERT_TRUE(platform::UIDriver::tapButton(button).ok()) << platform::UIDriver::lastResult().reason();
    platform::UIDriver::tapButton(button);
    loop->advance(1);
    presenter->submitOrder();
    loop->advance(5);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sent("POST", "/payment"), 1u);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
    auto cart = rizirara::ShoppingCartEntity::shared();
    ASSERT_TRUE(cart->order);
    EXPECT_EQ(cart->order->paymentMethod, "Visa-*1111");
    // The content's name without its price placeholder.
    EXPECT_EQ(cart->order->shippingMethod, "Standard shipping ");
    EXPECT_TRUE(cart->confirmCartEntity);
    EXPECT_EQ(lastBody("POST", "/payment")["accountCreditCardInfo"]["securityCode"], "123");
}

// The same order as a person places it on the page: the code typed into the
// payment card's own field enables the page's own order button, and two taps
// against a slow payment make one payment, one confirmation.
TEST_F(OrderSummarySubmit, TheCodeTypedOnThePageEnablesItsOrderButtonAndTwoTapsOrderOnce) {
    auto presenter = openPayingWith("W-VISA-1111");
    ASSERT_TRUE(presenter);
    auto field = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
    auto order = presenter->continueButton();
    ASSERT_TRUE(field && order) << "the page hands back its security-code field and order button";
    ASSERT_FALSE(field->isHidden()) << "a changed payment asks for the code";
    EXPECT_FALSE(order->isEnabled());
    ASSERT_TRUE(platform::UIDriver::typeText(field, "12").ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(order->isEnabled()) << "two digits are not a code";
    ASSERT_TRUE(platform::UIDriver::typeText(field, "3").ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(order->isEnabled());

    fault("POST", std::string(kOrderRoute) + "payment", std::nullopt, 3000);
    ASSERT_TRUE(platform::UIDriver::tapButton(order).ok()) << platform::UIDriver::lastResult().reason();
    platform::UIDriver::tapButton(order);
    loop->advance(5);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sent("POST", "/payment"), 1u);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
    EXPECT_EQ(lastBody("POST", "/payment")["accountCreditCardInfo"]["securityCode"], "123");
    auto cart = rizirara::ShoppingCartEntity::shared();
    ASSERT_TRUE(cart->order);
    EXPECT_EQ(cart->order->paymentMethod, "Visa-*1111");
}

// While the order is on its way the page's order button is off, and a click
// on it then sends nothing more: one payment, one confirmation.
TEST_F(OrderSummarySubmit, TheOrderButtonIsOffWhileTheOrderIsOnItsWay) {
    auto presenter = openPayingWith("W-VISA-1111");
    ASSERT_TRUE(presenter);
    auto field = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
    auto order = presenter->continueButton();
    ASSERT_TRUE(field && order);
    ASSERT_TRUE(platform::UIDriver::typeText(field, "123").ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(order->isEnabled());

    fault("POST", std::string(kOrderRoute) + "confirm", std::nullopt, 3000);
    ASSERT_TRUE(platform::UIDriver::tapButton(order).ok()) << platform::UIDriver::lastResult().reason();
    loop->advance(1);
    ASSERT_EQ(sent("POST", "/confirm"), 1u) << "the confirmation is on its way";
    EXPECT_FALSE(order->isEnabled());
    EXPECT_FALSE(platform::UIDriver::tapButton(order).ok());
    loop->advance(1);
    EXPECT_EQ(sent("POST", "/payment"), 1u);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    loop->advance(5);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sent("POST", "/payment"), 1u);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
}

// The page is built again (as when the person comes back from changing the
// delivery): the code typed for the card stays in its field and the order
// button stays on; once another card pays, its own code is asked for.
TEST_F(OrderSummarySubmit, ACodeTypedForTheCardStaysWhenThePageIsBuiltAgain) {
    auto presenter = openPayingWith("W-VISA-1111");
    ASSERT_TRUE(presenter);
    auto field = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
    ASSERT_TRUE(field);
    ASSERT_TRUE(platform::UIDriver::typeText(field, "123").ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(presenter->continueButton()->isEnabled());

    presenter->presentScene();
    loop->runUntilIdle();
    auto rebuilt = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->text(), "123") << "the code typed for the card is still there";
    EXPECT_EQ(presenter->enteredSecurityCode(), std::optional<std::string>("123"));
    EXPECT_TRUE(presenter->continueButton()->isEnabled());

    presenter->setSelectedWalletId(std::string("W-AMEX-0005"));
    presenter->presentScene();
    loop->runUntilIdle();
    auto other = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text(), "") << "another card asks for its own code";
    EXPECT_FALSE(presenter->enteredSecurityCode());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
}

// The order button cannot save what an earlier step of the checkout saves
// (the financing offer, the number set-up, the delivery): while the cart's
// status lists one of them incomplete, a valid code leaves the button off,
// its tap sends nothing, and no refused order follows.
TEST_F(OrderSummarySubmit, ASectionOfAnEarlierStepKeepsTheOrderButtonOff) {
    ASSERT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
    for (const char* section : {"HC_OFFERS_INFO", "NUMBER_SETUP_INFO", "DELIVERY_INFO"}) {
        SCOPED_TRACE(section);
        server->clearFaults();
        const nlohmann::json status = {{"complete", {"CONTACT_INFO", "BILLING_ADDRESS_INFO", "SHIPPING_INFO"}},
                                       {"incomplete", {section, "PAYMENT_INFO"}},
                                       {"errors", nlohmann::json::array()},
                                       {"status", "INCOMPLETE"}};
        fault("GET", std::string(kOrderRoute) + "status", 200, 0, status.dump());
        forgetCachedAnswers();
        auto presenter = presenterOf(reopen());
        ASSERT_TRUE(presenter && presenter->cartStatusEntity());
        ASSERT_TRUE(presenter->isEarlierStepIncomplete());
        auto field = std::dynamic_pointer_cast<ValidatingField>(presenter->cvvField());
        auto order = presenter->continueButton();
        ASSERT_TRUE(field && order);
        ASSERT_FALSE(field->isHidden());
        ASSERT_TRUE(platform::UIDriver::typeText(field, "123").ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(order->isEnabled());
        EXPECT_FALSE(platform::UIDriver::tapButton(order).ok());
        loop->runUntilIdle();
        EXPECT_EQ(sent("POST", "/confirm"), 0u);
        EXPECT_FALSE(shownAlert());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The code's length follows the card shown: four digits for American Express,
// three for the others; the Amex card is sent without an address (its wallet
// allows none), the Visa card with its wallet address.
TEST_F(OrderSummarySubmit, TheSecurityCodeLengthFollowsTheCardAndTheAddressItsWallet) {
    struct Case {
        const char* walletId;
        rizirara::CardType::Case brand;
        const char* shortCode;
        const char* code;
        bool sendsAddress;
    };
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    // Nothing is ordered: each case ends at the refused confirmation.
    fault("POST", std::string(kOrderRoute) + "confirm", 409);
    for (const auto& each : {Case{"W-AMEX-0005", rizirara::CardType::Case::americanExpress, "123", "1234", false},
                             Case{"W-VISA-1111", rizirara::CardType::Case::visa, "12", "123", true}}) {
        SCOPED_TRACE(each.walletId);
        handBackPaymentViews(*presenter);
        presenter->setSelectedWalletId(each.walletId);
        presenter->setOrderCardType(rizirara::CardType(each.brand));
        type(*presenter, each.shortCode);
        EXPECT_FALSE(button->isEnabled());
        type(*presenter, each.code + std::string("5"));
        EXPECT_FALSE(button->isEnabled());
        type(*presenter, each.code);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(presenter->enteredSecurityCode(), each.code);
        presenter->submitOrder();
        loop->runUntilIdle();
        const auto body = lastBody("POST", "/payment");
        EXPECT_EQ(body["accountCreditCardInfo"]["walletEntryUniqueID"], each.walletId);
        EXPECT_EQ(body.contains("paymentAddress"), each.sendsAddress);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        alert->dismiss(false);
        loop->runUntilIdle();
    }
}

// When the order button asks for a security code: never while the cart is
// incomplete, not for the wallet, not when the cart already carries the
// chosen card, and otherwise only for a code of the card's length.
TEST_F(OrderSummarySubmit, TheOrderButtonAsksForACodeOnlyForAChangedOrOpenCardPayment) {
    using PaymentType = rizirara::CartSummaryPaymentEntity::CartPaymentType;
    struct Case {
        const char* what;
        std::vector<Section> incomplete;
        const char* walletId;
        const char* code;
        bool enabled;
    };
    const auto onTheCart = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        PaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W-VISA-1111", "123"));
    const std::vector<Case> cases{
        {"incomplete cart, good code", {Section::CONTACT_INFO}, "W-OTHER-2222", "123", false},
        {"the card the cart carries, no code", {}, "W-VISA-1111", "", true},
        {"the card the cart carries, its payment open", {Section::PAYMENT_INFO}, "W-VISA-1111", "", false},
        {"the wallet, its payment open, no code", {Section::PAYMENT_INFO}, "APPLE_PAY", "", true},
        {"another card, no code", {}, "W-OTHER-2222", "", false},
        {"another card, its code", {}, "W-OTHER-2222", "123", true},
    };
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        handBackPaymentViews(*presenter);
        presenter->setPaymentInfo(onTheCart);
        presenter->setOrderCardType(rizirara::CardType(rizirara::CardType::Case::visa));
        presenter->setCartStatusEntity(std::make_shared<rizirara::CartStatusEntity>(
            std::vector<Section>{}, each.incomplete, std::vector<Section>{}, "INCOMPLETE"));
        presenter->setSelectedWalletId(each.walletId);
        type(*presenter, each.code);
        EXPECT_EQ(button->isEnabled(), each.enabled);
    }

    // The field's error mark goes while it is edited and follows the length once the edit ends.
    handBackPaymentViews(*presenter);
    type(*presenter, "12");
    presenter->carrierTextFieldDidEndEditing(*field);
    EXPECT_FALSE(field->valid());
    presenter->carrierTextFieldDidBeginEditing(*field);
    EXPECT_TRUE(field->valid());
    type(*presenter, "123");
    presenter->carrierTextFieldDidEndEditing(*field);
    EXPECT_TRUE(field->valid());
    // Another field's edits leave the mark alone.
    auto other = ValidatingField::make();
    type(*presenter, "1");
    presenter->carrierTextFieldDidEndEditing(*field);
    presenter->carrierTextFieldDidBeginEditing(*other);
    EXPECT_FALSE(field->valid());
}

// A section the cart lists as still to do can only be saved from what was
// loaded for it: without that record the order is not placed.
TEST_F(OrderSummarySubmit, AnOpenSectionWithoutItsRecordStopsTheOrder) {
    struct Case {
        const char* what;
        Section section;
        std::function<void(OrderSummaryPresenter&)> drop;
    };
    const std::vector<Case> cases{
        {"terms", Section::AGREEMENT_TERMS_INFO, [](auto& p) { p.setTermsAgreementOptions(nullptr); }},
        {"device agreements", Section::DEVICE_AGREEMENT_INFO, [](auto& p) { p.setDeviceAgreementOptions(nullptr); }},
        {"pricing", Section::PRICING_AGREEMENT_INFO, [](auto& p) { p.setPricingAgreementOptions(nullptr); }},
        {"automatic upgrade", Section::AUTO_UPGRADE_AGREEMENT_INFO, [](auto& p) { p.setAutoUpgradeOptions(nullptr); }},
        {"payment", Section::PAYMENT_INFO, [](auto& p) { p.setSelectedWalletId("W-UNKNOWN"); }},
    };
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        chooseStoredCard(*presenter, "W-VISA-1111", "123");
        presenter->setCartStatusEntity(
            std::make_shared<rizirara::CartStatusEntity>(std::vector<Section>{}, std::vector<Section>{each.section},
                                                         std::vector<Section>{}, "INCOMPLETE"));
        each.drop(*presenter);
        const auto before = transport->requests().size();
        presenter->submitOrder();
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the order went on without the section";
        EXPECT_EQ(sent("POST", "/confirm"), 0u);
        for (std::size_t i = before; i < transport->requests().size(); ++i) {
            EXPECT_NE(transport->requests()[i].method, "POST") << transport->requests()[i].url;
        }
        alert->dismiss(false);
        loop->runUntilIdle();
    }
}

// A save that fails stops the order: its error is shown, the summary stays,
// and the next tap saves again and places the order.
TEST_F(OrderSummarySubmit, AFailedSaveStopsTheOrderUntilTheNextTapSavesIt) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    ASSERT_TRUE(presenter->termsAgreementOptions());
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    const auto termsOpen = [&presenter] {
        presenter->setCartStatusEntity(std::make_shared<rizirara::CartStatusEntity>(
            std::vector<Section>{}, std::vector<Section>{Section::AGREEMENT_TERMS_INFO}, std::vector<Section>{},
            "INCOMPLETE"));
    };
    termsOpen();
    sandbox::Fault refused;
    refused.method = "POST";
    refused.path = std::string(kOrderRoute) + "agreements/terms";
    refused.status = 500;
    refused.times = 1;
    server->addFault(refused);

    presenter->submitOrder();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "a refused save passed over";
    EXPECT_EQ(sent("POST", "/agreements/terms"), 1u);
    EXPECT_EQ(sent("POST", "/confirm"), 0u);
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    EXPECT_EQ(topScreen(), screen);
    alert->dismiss(false);
    loop->runUntilIdle();

    termsOpen();
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sent("POST", "/agreements/terms"), 2u);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
}

// A failure the page's own load left behind was shown then: an order with
// nothing to save is placed all the same.
TEST_F(OrderSummarySubmit, AnErrorTheLoadLeftBehindDoesNotStopAnOrderWithNothingToSave) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    // The card the cart carries, chosen again: no payment to save.
    presenter->setPaymentInfo(std::make_shared<rizirara::CartSummaryPaymentEntity>(
        rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W-VISA-1111", "123")));
    presenter->setSelectedWalletId("W-VISA-1111");
    presenter->setErrorEntity(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
    const auto before = transport->requests().size();
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    const auto requests = transport->requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        if (requests[i].method == "POST") {
            EXPECT_NE(requests[i].url.find("/confirm"), std::string::npos) << requests[i].url;
        }
    }
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
}

// A confirmation whose answer never comes may have placed the order: the
// cart's status is read again, the screen says so, and the order is not sent again.
TEST_F(OrderSummarySubmit, AConfirmationThatTimesOutIsNotSentAgain) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    fault("POST", std::string(kOrderRoute) + "confirm", std::nullopt, 10 * 60 * 1000);
    const auto statusReads = sent("GET", "/status");
    presenter->submitOrder();
    loop->advance(11 * 60);
    loop->runUntilIdle();
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_GT(sent("GET", "/status"), statusReads);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Order.OutcomeUnknown"));
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    server->clearFaults();
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
}

// The gateway places the order but its answer does not read: the screen
// says the order was placed, sends nothing more, and its OK ends the flow at
// the tab's root with the shopping session and the cart gone.
TEST_F(OrderSummarySubmit, AnOrderPlacedWithoutAReadableAnswerIsToldAsPlacedAndEndsTheFlow) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    confirmationUnreadable();
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_TRUE(sandboxCartEmpty()) << "the Sandbox placed the order";
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Order.PlacedNoConfirmation"));
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("OK")}));
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, getLocalizedString("OK")).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "the flow ended at the tab's root";
    EXPECT_FALSE(rizirara::ShoppingEntity::shared()->flow);
    EXPECT_FALSE(rizirara::ShoppingCartEntity::shared()->cartID);
    EXPECT_EQ(sent("POST", "/confirm"), 1u);
}

// The cart's personal information at a ZIP code the address check refuses:
// a card paid without an address of its own is billed there.
void giveTheBuyerAnUnverifiableAddress(sandbox::SandboxServer& server) {
    sandbox::CheckoutCart::storeSection(
        server, "100000001", "account",
        {{"name", {{"firstName", "Alex"}, {"lastName", "Rivera"}}},
         {"contact", {{"phone", "5555550100"}, {"email", "owner1@example.com"}}},
         {"address", {{"address1", "1 Unknown Rd"}, {"city", "Nowhere"}, {"state", "AK"}, {"zip", "99950"}}}},
        "");
}

// The card's billing address fails the check: Continue opens the update of
// the card saved on the cart, Cancel keeps the summary.
TEST_F(OrderSummarySubmit, AnUnverifiableAddressOffersToUpdateTheCartsCard) {
    ASSERT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
    bool stored = false;
    rizirara::SalesPaymentInteractorImpl().postCartsPayment(
        std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
            std::make_shared<rizirara::SalesAccountCreditCardEntity>("W-VISA-1111", "123")),
        [&stored] { stored = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(stored);
    giveTheBuyerAnUnverifiableAddress(*server);
    forgetCachedAnswers();
    screen = reopen();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter && presenter->paymentInfo());
    chooseStoredCard(*presenter, "W-AMEX-0005", "1234");
    analytics->events.clear();
    presenter->submitOrder();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Payment.InvalidAddress"));
    // The refusal is reported once as the invalid-address page's error, with the server's code.
    int invalidAddressPages = 0;
    for (const auto& event : analytics->events) {
        const auto page = event.data.find("app.pageWithMessage");
        if (event.kind != "page" || page == event.data.end() || !page->second.ends_with(" - Invalid Address")) continue;
        ++invalidAddressPages;
        EXPECT_EQ(event.data.count("app.errorCodes") ? event.data.at("app.errorCodes") : "", "270403AVS");
        // In the shop's section, at its checkout, named by the cart's order type.
        EXPECT_EQ(page->second, "MyVeltroApp : eStore : Checkout : Upgrade - Invalid Address");
    }
    EXPECT_EQ(invalidAddressPages, 1);
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("Continue"), getLocalizedString("Cancel")}));
    EXPECT_EQ(sent("POST", "/confirm"), 0u);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    auto update = openedNamed("UpdateCartPayment");
    ASSERT_EQ(update.size(), 1u);
    EXPECT_EQ(update[0]->walletId, "W-VISA-1111");
    EXPECT_TRUE(update[0]->paymentInfo);
    EXPECT_EQ(topScreen(), update[0]);
}

// A cart that holds no stored card yet (the refused payment was its first):
// Cancel keeps the summary with nothing placed, and a new tap on submit sends
// the order again, to the same refusal; Continue then opens the update of the
// card the summary pays with, not a page that finds no card and closes with
// an error.
TEST_F(OrderSummarySubmit, AnUnverifiableFirstPaymentOffersToUpdateTheChosenCard) {
    ASSERT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
    giveTheBuyerAnUnverifiableAddress(*server);
    forgetCachedAnswers();
    screen = reopen();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    ASSERT_FALSE(presenter->paymentInfo() && presenter->paymentInfo()->accountCreditCardInfo);
    chooseStoredCard(*presenter, "W-AMEX-0005", "1234");
    presenter->submitOrder();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>(getLocalizedString("AccountPreferences.Error")));
    ASSERT_EQ(alert->message(), getLocalizedString("Sales.Payment.InvalidAddress"));
    EXPECT_EQ(sent("POST", "/payment"), 1u);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, getLocalizedString("Cancel")).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(openedNamed("UpdateCartPayment").empty());
    EXPECT_EQ(sent("POST", "/confirm"), 0u);

    presenter->submitOrder();
    loop->runUntilIdle();
    alert = shownAlert();
    ASSERT_TRUE(alert) << "the submission ran again";
    EXPECT_EQ(sent("POST", "/payment"), 2u);
    ASSERT_EQ(alert->message(), getLocalizedString("Sales.Payment.InvalidAddress"));
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, getLocalizedString("Continue")).ok());
    loop->runUntilIdle();
    auto update = openedNamed("UpdateCartPayment");
    ASSERT_EQ(update.size(), 1u);
    EXPECT_EQ(update[0]->walletId, "W-AMEX-0005");
    EXPECT_EQ(topScreen(), update[0]);
}

TEST_F(OrderSummarySubmit, TheCancelLineLeavesForTheRootWithAnEmptySession) {
    auto presenter = openLoaded();
    ASSERT_TRUE(presenter);
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
    rizirara::ShoppingEntity::shared()->itemId = "ITEM-TP13-256-MID";
    presenter->cancelClicked();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    EXPECT_FALSE(rizirara::ShoppingEntity::shared()->flow);
    EXPECT_FALSE(rizirara::ShoppingEntity::shared()->itemId);
    EXPECT_EQ(sent("POST", "/confirm"), 0u);
}

} // namespace
} // namespace veltro::testing

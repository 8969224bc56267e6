#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/BuyoutScreenTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"

namespace zuva_buyout_presenter_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::PaymentConfirmationViewController;
using ConfirmationType = PaymentConfirmationViewController::PaymentConfirmationType;

class ZuvaBuyoutScreen : public veltro::testing::BuyoutScreenTest {
protected:
    std::shared_ptr<PaymentConfirmationViewController> confirmation() const {
        return std::dynamic_pointer_cast<PaymentConfirmationViewController>(topScreen());
    }
    bool screenInStack() const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
    int errorPages() const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.name.find("Lump Sum Payment Error") != std::string::npos;
        return count;
    }
};

// The screen shows the figures of its own lease; Continue reviews and posts
// the amount due today once, with the lease's number, and the confirmation
// of a buyout follows the gateway's answer.
TEST_F(ZuvaBuyoutScreen, ContinuePaysTheAmountDueTodayOnceWithTheLeasesSequenceNumber) {
    answers->methods = {method("PM-1"), method("PM-2", {{"isPrimary", true}})};
    open();
    for (const char* text : {"Own it now", "Testtab 10", "$210.00", "$17.33", "$227.33"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_FALSE(shows("Testpen")) << "another lease of the line";
    EXPECT_EQ(answers->figuresAskedFor, std::vector<int>{3});
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2") << "the primary method";
    ASSERT_TRUE(continueEnabled());

    authorize();
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"stored"});
    EXPECT_EQ(payments->bodies[0], (json{{"amount", 227.33},
                                         {"sequenceNumber", "3"},
                                         {"paymentMethodId", "PM-2"},
                                         {"isCardAOOwned", true}}));
    EXPECT_FALSE(payments->partials[0]);

    // While the answer is awaited nothing can authorise again.
    EXPECT_FALSE(continueEnabled());
    presenter()->agreeClicked();
    loop->runUntilIdle();
    EXPECT_FALSE(UIDriver::tapText(window, "Authorize").ok()) << "no second review sheet";
    EXPECT_EQ(payments->kinds.size(), 1u);

    payments->accept("CNF-77");
    loop->runUntilIdle();
    auto shown = confirmation();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type(), ConfirmationType::zuvaPayoff);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 227.33);
    EXPECT_EQ(shown->confirmationData()->confirmation, "CNF-77");
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, "PM-2 card");
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::CreditCard);
}

// A payoff the gateway accepted is shown as accepted even when the method
// has no name of its own: the review and the confirmation use a made-up one.
TEST_F(ZuvaBuyoutScreen, AnAcceptedPayoffIsConfirmedUnderAFallbackName) {
    struct Case {
        const char* what;
        json change;
        std::string name;
    };
    for (const auto& c : std::vector<Case>{{"no nickname", {{"nickname", nullptr}}, "Credit-*1111"},
                                           {"no number", {{"number", nullptr}}, "Your payment method"}}) {
        SCOPED_TRACE(c.what);
        answers->methods = {method("PM-1", c.change)};
        open();
        ASSERT_TRUE(continueEnabled());
        ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok());
        loop->runUntilIdle();
        EXPECT_TRUE(shows(c.name)) << "the review names the method";
        ASSERT_TRUE(UIDriver::tapText(window, "Authorize").ok());
        loop->runUntilIdle();
        payments->accept("CNF-" + c.name);
        loop->runUntilIdle();
        auto shown = confirmation();
        ASSERT_TRUE(shown && shown->confirmationData());
        EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, c.name);
        EXPECT_FALSE(shownAlert());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A refused payoff leaves the user on the form with the same method, and
// Continue can try again.
TEST_F(ZuvaBuyoutScreen, ARefusedPayoffStaysOnTheFormAndCanBeTriedAgain) {
    answers->methods = {method("PM-1")};
    open();
    authorize();
    payments->refuse("CARD_DECLINED");
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(continueEnabled());
    ASSERT_TRUE(presenter()->apiError());
    authorize();
    EXPECT_EQ(payments->kinds, (std::vector<std::string>{"stored", "stored"}));
    EXPECT_EQ(payments->bodies[1]["paymentMethodId"], "PM-1");
}

// Cards and accounts entered for this payment only are posted with the
// payoff's amount and lease, the card without a brand; once accepted they are
// let go. The form shows only their last four digits.
TEST_F(ZuvaBuyoutScreen, OneTimeEntriesArePostedWithTheLeaseAndLetGoOnceAccepted) {
    struct Case {
        const char* kind;
        std::function<void(veltro::ZuvaBuyoutPresenter&)> enter;
        json body;
    };
    const std::vector<Case> cases{
        {"card",
         [](auto& p) { p.localSavedCredit(kCardNumber, "737", "09/30", "ANA GOMEZ", "98101", true, "Travel"); },
         {{"amount", 227.33},
          {"sequenceNumber", "3"},
          {"type", "CREDIT_CARD"},
          {"number", kCardNumber},
          {"expDate", "09/30"},
          {"securityCode", "737"},
          {"name", "ANA GOMEZ"},
          {"zip", "98101"},
          {"isCardAOOwned", true}}},
        {"checking",
         [](auto& p) { p.localSavedChecking("987654321", "021000021", "Savings pot"); },
         {{"amount", 227.33},
          {"sequenceNumber", "3"},
          {"type", "CHECKING_ACCOUNT"},
          {"routingNumber", "021000021"},
          {"number", "987654321"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        answers->methods = {method("PM-1", {{"isPrimary", true}})};
        open();
        c.enter(*presenter());
        reappear();
        EXPECT_FALSE(shows(c.body["number"].get<std::string>())) << "never the whole number";
        EXPECT_TRUE(shows(c.body["number"].get<std::string>().substr(c.body["number"].get<std::string>().size() - 4)));
        authorize();
        ASSERT_FALSE(payments->kinds.empty());
        EXPECT_EQ(payments->kinds.back(), c.kind);
        EXPECT_EQ(payments->bodies.back(), c.body);
        payments->accept("CNF-1");
        loop->runUntilIdle();
        EXPECT_FALSE(presenter()->oneTimeCredit());
        EXPECT_FALSE(presenter()->oneTimeChecking());
        ASSERT_TRUE(confirmation());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A card entered for this payment, then a card saved to the wallet: the card
// entered for this payment is still the one shown and paid with.
TEST_F(ZuvaBuyoutScreen, ACardSavedToTheWalletKeepsTheOneTimeCard) {
    answers->methods = {method("PM-1", {{"isPrimary", true}})};
    open();
    presenter()->localSavedCredit(kCardNumber, "737", "09/30", "ANA GOMEZ", "98101", true, "Travel");
    reappear();
    answers->methods.push_back(method("PM-NEW", {{"number", "************4242"}}));
    presenter()->payment("PM-NEW");
    reappear();
    EXPECT_TRUE(shows(std::string(kCardNumber).substr(std::string(kCardNumber).size() - 4)));
    EXPECT_FALSE(shows("4242"));
    authorize();
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"card"});
    EXPECT_EQ(payments->bodies[0]["number"], kCardNumber);
}

// Choosing a stored method in the list lets a card held for this payment go.
TEST_F(ZuvaBuyoutScreen, ChoosingAStoredMethodLetsTheOneTimeCardGo) {
    answers->methods = {method("PM-1", {{"isPrimary", true}}), method("PM-2", {{"number", "************4242"}})};
    open();
    presenter()->localSavedCredit(kCardNumber, "737", "09/30", "ANA GOMEZ", "98101", true, "Travel");
    reappear();
    presenter()->selectedPayment("PM-2");
    reappear();
    EXPECT_FALSE(presenter()->oneTimeCredit());
    EXPECT_TRUE(shows("4242"));
    authorize();
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"stored"});
    EXPECT_EQ(payments->bodies[0]["paymentMethodId"], "PM-2");
}

// A stored card whose owner is not known keeps Continue off until the
// question on the card is answered; the answer travels with the payoff.
TEST_F(ZuvaBuyoutScreen, AnUnansweredOwnershipQuestionHoldsContinueUntilAnswered) {
    answers->methods = {method("PM-1", {{"isCardAOOwned", "undefined"}})};
    open();
    EXPECT_TRUE(shows("Is the card holder the account owner?"));
    EXPECT_FALSE(continueEnabled());
    auto question = presenter()->viewManager()->creditCardOwnershipView();
    ASSERT_TRUE(question);
    ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 1).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(continueEnabled());
    authorize();
    ASSERT_EQ(payments->bodies.size(), 1u);
    EXPECT_EQ(payments->bodies[0]["isCardAOOwned"], false);
}

// The one ownership question serves every card the screen shows: a card
// chosen after another was answered shows its own answer (none), never the
// earlier card's, and Continue waits for it.
TEST_F(ZuvaBuyoutScreen, AnotherCardsOwnershipQuestionStartsUnanswered) {
    answers->methods = {method("PM-1", {{"isPrimary", true}, {"isCardAOOwned", "undefined"}}),
                        method("PM-2", {{"number", "************4242"}, {"isCardAOOwned", "undefined"}})};
    open();
    auto question = presenter()->viewManager()->creditCardOwnershipView();
    ASSERT_TRUE(question);
    ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 1).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(continueEnabled());
    presenter()->selectedPayment("PM-2");
    reappear();
    EXPECT_TRUE(shows("4242"));
    EXPECT_EQ(question->optionSelector()->selectedSegmentIndex(), -1) << "the earlier card's answer is not shown";
    EXPECT_FALSE(continueEnabled());
    // Room the page gives the payment card goes between its rows.
    auto card = std::dynamic_pointer_cast<veltroui::CardView>(presenter()->viewManager()->getPaymentMethodCard());
    ASSERT_TRUE(card);
    auto rows = std::dynamic_pointer_cast<platform::StackView>(card->contentView());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->distribution(), platform::StackView::Distribution::equalSpacing);
}

// Nothing is built and the screen leaves after the error when a load fails,
// a failure that comes back at once included, or when there is no lease to
// ask about.
TEST_F(ZuvaBuyoutScreen, AFailedLoadOrAMissingSequenceNumberShowsTheErrorAndLeaves) {
    struct Case {
        const char* what;
        std::optional<int> sequenceNumber;
        std::function<void(veltro::testing::BuyoutAnswers&)> fail;
        std::vector<int> figuresAskedFor;
    };
    const auto down = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "DOWN", "down", 500);
    const std::vector<Case> cases{
        {"no sequence number", std::nullopt, [](auto&) {}, {}},
        {"contracts", 3, [down](auto& a) { a.contractsError = down; }, {3}},
        {"figures", 3, [down](auto& a) { a.figuresError = down; }, {3}},
        {"methods, at once", 3,
         [down](auto& a) {
             a.methodsError = down;
             a.methodsFailAtOnce = true;
         },
         {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->contractsError = answers->figuresError = answers->methodsError = nullptr;
        answers->methodsFailAtOnce = false;
        answers->figuresAskedFor.clear();
        analytics->events.clear();
        answers->methods = {method("PM-1")};
        c.fail(*answers);
        open(c.sequenceNumber);
        EXPECT_EQ(answers->figuresAskedFor, c.figuresAskedFor);
        EXPECT_FALSE(presenter()->authorizeButton) << "nothing built";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(screenInStack());
        EXPECT_EQ(errorPages(), 1);
    }
}

// The wallet pays without the review sheet: the token goes with the lease's
// number, and the confirmation shows once the sheet has closed.
TEST_F(ZuvaBuyoutScreen, TheWalletPaysOffAndConfirmsAfterTheSheetCloses) {
    useWallet();
    open();
    EXPECT_EQ(presenter()->paymentMethodId(), "APPLE_PAY");
    EXPECT_TRUE(shows("Mobile wallet"));
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok());
    loop->runUntilIdle();
    auto sheet = walletSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(continueEnabled()) << "no second payment while the sheet is up";
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    loop->runUntilIdle();
    ASSERT_EQ(payments->kinds, std::vector<std::string>{"wallet"});
    const auto& body = payments->bodies[0];
    EXPECT_EQ(body["sequenceNumber"], "3");
    EXPECT_DOUBLE_EQ(body["amount"].get<double>(), 227.33);
    EXPECT_EQ(body["type"], "APPLE_PAY");
    EXPECT_EQ(body["applePayInfo"]["paymentNetwork"], "VISA");
    payments->accept("W-1");
    loop->runUntilIdle();
    EXPECT_FALSE(confirmation()) << "not before the sheet closes";
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    auto shown = confirmation();
    ASSERT_TRUE(shown && shown->confirmationData());
    EXPECT_EQ(shown->confirmationData()->confirmation, "W-1");
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, "Mobile wallet");
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::ApplePay);
}

// A payoff that has lost its lease is not offered to the wallet: the person
// is told, no sheet asks for an approval and nothing is posted.
TEST_F(ZuvaBuyoutScreen, TheWalletIsNotAskedToApproveAPayoffWithoutItsLease) {
    useWallet();
    open();
    ASSERT_EQ(presenter()->paymentMethodId(), "APPLE_PAY");
    screen->setSequenceNumber(std::nullopt);
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(walletSheet());
    EXPECT_TRUE(shownAlert()) << "the person is told the payoff cannot go";
    EXPECT_TRUE(payments->kinds.empty());
}

// An error kept from before the wallet sheet opened is not the sheet's: a
// sheet closed without paying shows nothing; the sheet's own failure shows.
TEST_F(ZuvaBuyoutScreen, TheWalletSheetShowsOnlyItsOwnFailure) {
    useWallet();
    answers->methods = {method("PM-1")};
    open();
    authorize();
    payments->refuse("CARD_DECLINED");
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front()).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(presenter()->apiError());

    presenter()->selectedPayment("APPLE_PAY");
    presenter()->agreeClicked();
    loop->runUntilIdle();
    ASSERT_TRUE(walletSheet());
    ASSERT_TRUE(walletSheet()->close());
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "the card's refusal is not shown again";
    EXPECT_EQ(topScreen(), screen);

    presenter()->agreeClicked();
    loop->runUntilIdle();
    auto sheet = walletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    payments->refuse("WALLET_DECLINED");
    loop->runUntilIdle();
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the sheet's own failure";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(screenInStack());
}

// A payoff that timed out, whose server failed, or that was accepted with an
// answer that cannot be read is no ordinary error: the payments to come and
// the history are reloaded first, Continue stays off, nothing is posted
// again, and the screen closes with what is known.
TEST_F(ZuvaBuyoutScreen, APayoffWithoutAClearAnswerReloadsThePaymentsAndOffersNoRetry) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> error;
        std::string message;
    };
    const Case cases[] = {
        {"timed out", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_NETWORK_TIMEOUT),
         "Payoff outcome unknown"},
        {"server failed",
         std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM, "PO-503", "busy", 503),
         "Payoff outcome unknown"},
        {"accepted, answer unreadable", rizirara::PaymentOutcomeRule::acceptedUnreadable(200),
         "Payoff received, no confirmation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->methods = {method("PM-1")};
        open();
        authorize();
        ASSERT_EQ(payments->kinds.size(), 1u);
        const int future = payments->futureLoads, past = history->loads;
        auto answer = std::move(payments->pendingFailure);
        payments->pendingSuccess = nullptr;
        answer(c.error);
        loop->runUntilIdle();
        EXPECT_EQ(payments->futureLoads, future + 1) << "the payments to come are reloaded";
        EXPECT_EQ(history->loads, past + 1) << "the history is reloaded";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alertTitles(alert).size(), 1u) << "no retry";
        EXPECT_FALSE(confirmation());
        EXPECT_FALSE(continueEnabled());
        presenter()->agreeClicked();
        loop->runUntilIdle();
        EXPECT_EQ(payments->kinds.size(), 1u) << "nothing posted again";
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(screenInStack()) << "the screen closes";
        payments->kinds.clear();
        payments->bodies.clear();
        payments->partials.clear();
    }
}

// The wallet sheet's payoff follows the same rule: after a try that timed
// out the sheet takes no second authorisation, and once it closes the screen
// says the outcome is unknown instead of showing an error.
TEST_F(ZuvaBuyoutScreen, AWalletPayoffThatTimedOutIsNotTriedAgain) {
    useWallet();
    open();
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok());
    loop->runUntilIdle();
    auto sheet = walletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    auto answer = std::move(payments->pendingFailure);
    payments->pendingSuccess = nullptr;
    answer(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_NETWORK_TIMEOUT));
    loop->runUntilIdle();
    EXPECT_EQ(payments->futureLoads, 1);
    EXPECT_EQ(history->loads, 1);
    sheet->authorize(platform::PKPaymentNetwork::visa);
    loop->runUntilIdle();
    EXPECT_EQ(payments->kinds.size(), 1u) << "no second authorisation is posted";
    ASSERT_TRUE(sheet->close());
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Payoff outcome unknown");
    EXPECT_FALSE(continueEnabled());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(screenInStack());
}

// What the screen shows, and whether Continue may pay, for the lease's
// contract, its figures and the stored method.
TEST_F(ZuvaBuyoutScreen, TheFiguresAndContinueFollowTheLeaseAndTheMethod) {
    struct Case {
        const char* what;
        json contracts;
        json figures;
        json method;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        bool built;
        bool canPay;
    };
    const json figures{{"amtFromCustToPurchase", 210}, {"unbilledTaxAmount", 17.33}, {"totalPayoffAmount", 227.33}};
    const std::vector<Case> cases{
        {"the first of two contracts of the lease",
         json::array({lease(3, "Testtab 10"), lease(3, "Other tab")}), figures, json::object(),
         {"Testtab 10", "$227.33"}, {"Other tab"}, true, true},
        {"a contract without a device name",
         json::array({{{"contractType", "LEASE"}, {"contractTermInMonths", 18}, {"durationInMonths", 5},
                       {"leaseSequenceNumber", 3}}}),
         figures, json::object(), {"$210.00", "$227.33"}, {}, true, true},
        {"nothing left to pay", json::array({lease(3, "Testtab 10")}),
         {{"amtFromCustToPurchase", 0}, {"unbilledTaxAmount", 0}, {"totalPayoffAmount", 0}}, json::object(),
         {"$0.00"}, {}, true, false},
        {"an expired card", json::array({lease(3, "Testtab 10")}), figures, {{"expDate", "01/20"}},
         {"Expired 01/20"}, {}, true, false},
        {"no contract of the lease on the line", json::array({lease(4, "Testpen")}), figures, json::object(),
         {"Own it now"}, {"Testpen", "$227.33"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->contracts = c.contracts;
        answers->figures = c.figures;
        answers->methods = {method("PM-1", c.method)};
        open();
        for (const auto& text : c.shown) EXPECT_TRUE(shows(text)) << text;
        for (const auto& text : c.hidden) EXPECT_FALSE(shows(text)) << text;
        EXPECT_EQ(static_cast<bool>(presenter()->authorizeButton), c.built);
        EXPECT_EQ(continueEnabled(), c.canPay);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Without a stored method or a wallet the card offers to add a method: its
// "+" and a tap on the card both open the form for a new one. (One way per
// test: the form's own loading stays over the window in these fakes.)
class ZuvaBuyoutWithoutAMethod : public ZuvaBuyoutScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(ZuvaBuyoutWithoutAMethod, TheCardOpensTheFormForANewMethod) {
    open();
    ASSERT_TRUE(shows("Add a payment method"));
    EXPECT_FALSE(continueEnabled());
    ASSERT_TRUE(UIDriver::tapText(window, GetParam()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen()));
    EXPECT_TRUE(payments->kinds.empty());
}

INSTANTIATE_TEST_SUITE_P(ByPlusOrCard, ZuvaBuyoutWithoutAMethod, ::testing::Values("+", "Add a payment method"));

TEST_F(ZuvaBuyoutScreen, CancelLeavesWithoutPaying) {
    answers->methods = {method("PM-1")};
    open();
    ASSERT_TRUE(UIDriver::tapButton(presenter()->viewManager()->buttons()->leftButton()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(screenInStack());
    EXPECT_TRUE(payments->kinds.empty());
}

} // namespace zuva_buyout_presenter_tests

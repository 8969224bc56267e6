/*
 * Drives the lease buyout from its screen down to the Sandbox's records and checks both ends. A
 * test opens the screen with openBuyout, taps what UIDriver finds, and runs the shared loop until
 * the next screen, sheet or alert has come up. What was shown is then compared with the requests
 * the Sandbox counted and the amounts it stored, so that a confirmation alone does not pass for a
 * payment. The fixture holds the window, the navigation stack and the current buyout screen, and
 * TearDown takes back the process-wide settings that a test may have changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/PostTimeOutOnTheClock.hpp"

namespace veltro::testing {
namespace lease_buyout_end_to_end_tests {

using platform::UIDriver;
using ConfirmationType = PaymentConfirmationViewController::PaymentConfirmationType;

// Both ids are used to look up the Sandbox's contracts and to build the payoff's path, so they
// must belong to the customer that SetUp signs in.
constexpr const char* kAccount = "100000001";
constexpr const char* kTablet = "SUB-100000001-02";

// The owner of account 100000001 on its tablet line, whose leases 3 ($227.33
// due) and 4 ($162.38 due) can be bought out; the buyout screen is opened by
// its storyboard's name with the lease's number, as its opener will.
class LeaseBuyoutEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        signInUser("owner1");
        // A failed ASSERT inside signInUser returns from signInUser only. Without this check the
        // rest of SetUp would go on with nobody signed in.
        if (HasFatalFailure()) return;
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(kTablet, "5555550101", "ITEM-100000001-02");
        registerAppScreens();
        window_ = std::make_shared<platform::Window>();
        // The stack starts with an empty root, so the buyout is pushed on top of something. When
        // it closes, another controller is on top, and the time-out test waits for just that.
        stack_ = platform::NavigationController::make(std::make_shared<platform::ViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        // Null unless the test swapped the transport, as the time-out test does. In the other
        // tests nothing has to be put back.
        if (transport_) platform::HttpTransport::setShared(transport_);
        // The wallet's settings are static and would reach the next test in the same process, so
        // they are cleared after each test, whether it changed them or not.
        platform::PaymentAuthorizationViewController::setWalletAvailable(false);
        platform::PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    // Opens the buyout of a lease and waits until its form is built.
    void openBuyout(int sequenceNumber) {
        // The cast gives null if the storyboard's first controller is of another class, which the
        // assertion below reports.
        buyout_ = std::dynamic_pointer_cast<ZuvaBuyoutViewController>(
            Utils::getStoryboardInitialViewController(ZuvaBuyoutViewController::kStoryboard));
        ASSERT_TRUE(buyout_);
        // Set before the push, so that the screen never appears without knowing its lease.
        buyout_->setSequenceNumber(sequenceNumber);
        stack_->pushViewController(buyout_, false);
        // The pointer is null until the button has been built, which makes it the sign of a
        // finished form. Whether the button is enabled is a separate question, left to the tests.
        waitFor([&] { return presenter()->authorizeButton != nullptr; });
    }
    // Goes through buyout_ on each call, so after another openBuyout it answers for the new
    // screen.
    std::shared_ptr<ZuvaBuyoutPresenter> presenter() const { return buyout_->zuvaBuyoutPresenter(); }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window_, text)); }
    // Null while any other screen is on top. The same call therefore serves to wait for the
    // confirmation, to check that none came, and to read its data.
    std::shared_ptr<PaymentConfirmationViewController> confirmation() const {
        return std::dynamic_pointer_cast<PaymentConfirmationViewController>(stack_->topViewController());
    }
    void waitForConfirmation() {
        waitFor([&] { return confirmation() != nullptr; });
    }
    // What the Sandbox has left to pay on a lease of the tablet line.
    double leftToPay(int sequenceNumber) const {
        // Reads the stored contract, not the screen. A missing document or a lease without a
        // totalPayoffAmount gives -1, so neither can pass for a lease that is paid off, which
        // gives 0.0.
        auto document = sandbox_->documents().get(kAccount, "contracts");
        if (!document) return -1;
        return (*document)["lines"][kTablet]["buyout"][std::to_string(sequenceNumber)].value("totalPayoffAmount", -1.0);
    }
    std::string payoffPath() const {
        return std::string("/api/digital/pay/accounts/") + kAccount + "/subscriptions/" + kTablet + "/payoff";
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<ZuvaBuyoutViewController> buyout_;
    std::shared_ptr<platform::HttpTransport> transport_;
};

// Lease 3: its figures, the primary stored card, one payoff post of the
// amount due with the lease's number, and the buyout's confirmation.
TEST_F(LeaseBuyoutEndToEnd, TheBuyoutOfALeaseIsPaidWithTheStoredCardAndConfirmed) {
    openBuyout(3);
    // The two parts add up to the amount due: 210.00 + 17.33 = 227.33. The text "1111" belongs to
    // the payment method, and the wallet test taps it to choose another one.
    for (const char* text : {"Testtab 10", "$210.00", "$17.33", "$227.33", "1111"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_FALSE(shows("$162.38")) << "the other lease of the line";
    // The test has chosen no method, so this shows which one the screen picks by itself.
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-100000001-1");
    ASSERT_TRUE(presenter()->authorizeButton->isEnabled());

    // This button leads to a review that has an Authorize of its own; the payment goes through
    // only after both taps.
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    EXPECT_TRUE(shows("$227.33"));
    EXPECT_TRUE(shows("Everyday card")) << "the review names the method";
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Billing.QuickPay.Authorize")).ok()) << UIDriver::lastResult().reason();
    waitForConfirmation();

    auto shown = confirmation();
    EXPECT_EQ(shown->type(), ConfirmationType::zuvaPayoff);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 227.33);
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, "Everyday card");
    EXPECT_FALSE(shown->confirmationData()->confirmation.empty());
    EXPECT_EQ(sandbox_->requestCount("POST", payoffPath()), 1);
    EXPECT_DOUBLE_EQ(leftToPay(3), 0.0) << "lease 3 is paid off";
    EXPECT_DOUBLE_EQ(leftToPay(4), 162.38) << "lease 4 is untouched";
}

// The payoff's post gets no answer and times out as the clock passes its
// time-out, so nobody knows whether the lease was paid off: the payments to come and the history are read afresh from the
// Sandbox, the screen says so without a retry, posts nothing more and closes.
TEST_F(LeaseBuyoutEndToEnd, APayoffThatTimesOutReloadsThePaymentsAndIsNotTriedAgain) {
    const std::string payments = std::string("/api/digital/pay/accounts/") + kAccount;
    // Installed before the screen opens, and the returned transport is kept for TearDown to make
    // shared again.
    transport_ = PostTimeOutOnTheClock::install("/payoff");
    sandbox::Fault slow;
    slow.method = "POST";
    slow.path = payoffPath();
    // Ten minutes in milliseconds, far more than the 90 seconds the clock is moved below, so the
    // answer cannot come before the time-out. The fault is meant for one request; a second post
    // would still be counted.
    slow.delayMs = 10 * 60 * 1000;
    slow.times = 1;
    sandbox_->addFault(slow);
    openBuyout(3);
    // Counted after the screen has opened, because opening it may read both lists too. The checks
    // below look at the difference, one more read of each.
    const int future = sandbox_->requestCount("GET", payments + "/future-payments");
    const int history = sandbox_->requestCount("GET", payments + "/past-payments");
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Billing.QuickPay.Authorize")).ok())
        << UIDriver::lastResult().reason();
    // The post leaves once the screen's earlier requests (a card's token) are answered.
    waitFor([] { return PostTimeOutOnTheClock::installed()->posts() == 1; });
    // Looked at after the post has left and before the clock moves, so an alert found here could
    // not come from the time-out.
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::AlertController>(buyout_->presentedViewController()))
        << "nothing before the time-out";
    loop_->advance(90.0);  // a payment's own time-out

    std::shared_ptr<platform::AlertController> alert;
    // The assignment inside the condition is intended: it ends the wait once the cast succeeds and
    // leaves the alert in the variable for the checks that follow.
    waitFor([&] { return static_cast<bool>(alert = std::dynamic_pointer_cast<platform::AlertController>(
                                               buyout_->presentedViewController())); });
    EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Billing.MakePayment.OutcomeUnknown"));
    EXPECT_EQ(alert->actions().size(), 1u) << "no retry is offered";
    EXPECT_EQ(sandbox_->requestCount("GET", payments + "/future-payments"), future + 1);
    EXPECT_EQ(sandbox_->requestCount("GET", payments + "/past-payments"), history + 1);
    // With the outcome unknown, another tap might pay for the lease twice, so the button has to be
    // disabled behind the alert as well.
    EXPECT_FALSE(presenter()->authorizeButton->isEnabled());
    EXPECT_FALSE(confirmation());

    ASSERT_TRUE(UIDriver::tapAlertButton(window_, alert->actions().front()->title()).ok());
    waitFor([&] { return stack_->topViewController() != buyout_; });
    EXPECT_FALSE(confirmation());
    // Counted last, after the alert was answered and the screen has closed, so a post set off by
    // either step would show up here.
    EXPECT_EQ(sandbox_->requestCount("POST", payoffPath()), 1) << "nothing is posted again";
}

// Lease 4 through the wallet: chosen in the method list, authorised in the
// wallet sheet, confirmed once the sheet closes.
TEST_F(LeaseBuyoutEndToEnd, TheBuyoutOfALeaseIsPaidThroughTheWallet) {
    // The app's networks, the platform's networks and the wallet's availability are set before the
    // screen opens, so that the screen and its method list find a usable wallet.
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    platform::PaymentAuthorizationViewController::setWalletAvailable(true);
    platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
    openBuyout(4);
    EXPECT_TRUE(shows("$162.38"));

    ASSERT_TRUE(UIDriver::tapText(window_, "1111").ok()) << UIDriver::lastResult().reason();
    // Waits for the list and for its wallet row, since a list that is already on top may not have
    // the row to tap yet.
    waitFor([&] { return std::dynamic_pointer_cast<SelectPaymentViewController>(stack_->topViewController()) &&
                         UIDriver::findText(window_, getLocalizedString("ApplePay.Title")); });
    ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("ApplePay.Title")).ok()) << UIDriver::lastResult().reason();
    waitFor([&] {
        // The choice has arrived when the buyout is on top again, the presenter holds the wallet's
        // id and the button can be tapped. The button is tested for null before it is asked
        // whether it is enabled.
        return stack_->topViewController() == buyout_ && presenter()->paymentMethodId() == "APPLE_PAY" &&
               presenter()->authorizeButton && presenter()->authorizeButton->isEnabled();
    });
    ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    // With the wallet chosen, the same button brings up the sheet in place of the review. The
    // sheet is presented over the buyout and not pushed, so it is looked for there and not on the
    // stack.
    auto sheet = std::dynamic_pointer_cast<platform::PaymentAuthorizationViewController>(buyout_->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    // The authorisation ends later on the loop, so its result can be judged only once the state
    // has left authorising.
    waitFor([&] { return sheet->state() != platform::PaymentAuthorizationViewController::State::authorising; });
    ASSERT_EQ(sheet->state(), platform::PaymentAuthorizationViewController::State::succeeded);
    ASSERT_TRUE(sheet->close());
    waitForConfirmation();

    auto shown = confirmation();
    EXPECT_EQ(shown->type(), ConfirmationType::zuvaPayoff);
    ASSERT_TRUE(shown->confirmationData());
    EXPECT_DOUBLE_EQ(shown->confirmationData()->amount, 162.38);
    EXPECT_EQ(shown->confirmationData()->paymentMethodNickName, getLocalizedString("ApplePay.Title"));
    EXPECT_EQ(shown->confirmationData()->type, rizirara::PaymentType::ApplePay);
    EXPECT_EQ(sandbox_->requestCount("POST", payoffPath()), 1);
    EXPECT_DOUBLE_EQ(leftToPay(4), 0.0);
    // The reverse of the stored card's test: now lease 3 must keep its full amount.
    EXPECT_DOUBLE_EQ(leftToPay(3), 227.33);
}

// A card or a bank account entered for this payoff only: paid (the card
// through the tokenizer), let go once paid, and no file the run left holds
// its number or code.
TEST_F(LeaseBuyoutEndToEnd, OneTimeEntriesPayTheBuyoutWithoutLeavingTheirNumbersBehind) {
    // The enter function puts the entry into the presenter, and name is what the confirmation must
    // show. The first of the secrets is also looked for on the screen, so it has to be the full
    // number.
    struct Case {
        const char* what;
        int lease;
        std::function<void(ZuvaBuyoutPresenter&)> enter;
        std::string name;
        std::vector<std::string> secrets;
    };
    // The cases pay different leases because they share one Sandbox: once the first has paid off
    // lease 3, nothing is left on it for the second. The security code is listed with its quotes,
    // so the text searched for is the quoted value and not three digits inside a longer number.
    const std::vector<Case> cases{
        {"card", 3,
         [](auto& p) { p.localSavedCredit("4111111111111111", "737", "09/30", "ALEX RIVERA", "62701", true, "Travel card"); },
         "Travel card", {"4111111111111111", "\"737\""}},
        {"bank account", 4, [](auto& p) { p.localSavedChecking("987654321", "021000021", "Savings pot"); },
         "Savings pot", {"987654321"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openBuyout(c.lease);
        c.enter(*presenter());
        // The entry went straight into the presenter without an entry screen, so the buyout is
        // told by hand that it has appeared, as it would be on the way back from one.
        buyout_->viewDidAppear(false);
        waitFor([&] { return presenter()->authorizeButton && presenter()->authorizeButton->isEnabled(); });
        EXPECT_FALSE(shows(c.secrets.front()));
        ASSERT_TRUE(UIDriver::tapButton(presenter()->authorizeButton).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Billing.QuickPay.Authorize")).ok())
            << UIDriver::lastResult().reason();
        waitForConfirmation();
        ASSERT_TRUE(confirmation()->confirmationData());
        EXPECT_EQ(confirmation()->confirmationData()->paymentMethodNickName, c.name);
        EXPECT_DOUBLE_EQ(leftToPay(c.lease), 0.0);
        EXPECT_FALSE(presenter()->oneTimeCredit() || presenter()->oneTimeChecking()) << "let go once paid";
        for (const auto& secret : c.secrets) expectNoFileHolds(secret);
        // Back to the empty root, so the next case starts from the same stack as the first.
        stack_->popToRootViewController(false);
        loop_->runUntilIdle();
    }
}

} // namespace lease_buyout_end_to_end_tests
} // namespace veltro::testing

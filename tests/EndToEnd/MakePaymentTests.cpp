#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"
#include "tests/EndToEnd/PostTimeOutOnTheClock.hpp"

namespace veltro::testing {
namespace make_payment_end_to_end_tests {


using platform::UIDriver;

constexpr const char* kPayRoute = "/api/digital/pay/accounts/{accountId}/payment";
constexpr const char* kPayPath = "/api/digital/pay/accounts/100000001/payment";
constexpr const char* kMastercard = "5555555555554444";
constexpr const char* kMastercardCode = "846";
constexpr const char* kScannedAmex = "378282246310005";
// A payment's own time-out, and a Sandbox delay that outlasts any test: an
// answer that never comes.
constexpr double kPostTimeOut = 90.0;
constexpr int kNoAnswerMs = 10 * 60 * 1000;

// Account 100000001 (total due 182.45, a primary Visa "Everyday card" and a
// checking account) paying through the screens over the Sandbox, its owner
// signed in (the one-time payment and the stored methods are a signed-in
// user's), in a window whose root screen holds the bill card.
class MakePaymentEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        // The payment limits (5 to 2500) come with the remote configuration.
        Outcome<> configured;
        ConfigManager().setConfigData(configured.succeed(), configured.fail(),
                                      [](std::function<void()> work) { work(); });
        waitFor(configured);
        ASSERT_TRUE(configured.value) << configured.code();
        ASSERT_NO_FATAL_FAILURE(signInUser("owner1"));

        window_ = std::make_shared<platform::Window>();
        root_ = std::make_shared<AppBaseViewController>();
        rootPresenter_ = std::make_shared<BaseLandingPresenter>();
        root_->setPresenterObject(rootPresenter_);
        stack_ = platform::NavigationController::make(root_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setWindow(window_);
        AppDelegate::setShared(delegate_);
        loop_->runUntilIdle();
    }
    void TearDown() override {
        if (transport_) platform::HttpTransport::setShared(transport_);
        platform::PaymentAuthorizationViewController::setWalletAvailable(false);
        platform::PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        platform::CardScannerView::setFixtureCard(std::nullopt);
        platform::CaptureDevice::reset();
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }

    // --- Opening the form ---
    // The bill card on the root screen, and its pay button tapped.
    void openFromBillCard() {
        auto manager = std::make_shared<BillingCardManager>();
        std::shared_ptr<veltroui::CardView> card;
        bool answered = false;
        manager->getBillingCard(root_, rootPresenter_, [&](BillingCardManager::Result result) {
            answered = true;
            if (auto* view = std::get_if<std::shared_ptr<veltroui::CardView>>(&result)) card = *view;
        });
        waitFor([&] { return answered; });
        ASSERT_TRUE(card);
        manager_ = manager;
        root_->view()->addSubview(card);
        loop_->runUntilIdle();
        tap("Billing.Summary.MakePayment");
        waitForForm();
    }
    void openForm() {
        auto screen = Utils::getStoryboardInitialViewController("MakePayment");
        ASSERT_TRUE(screen);
        stack_->pushViewController(screen, false);
        waitForForm();
    }
    void waitForForm() {
        waitFor([&] {
            form_ = std::dynamic_pointer_cast<MakePaymentViewController>(stack_->topViewController());
            return form_ && form_->presenter()->amountField && form_->presenter()->nextButton;
        });
    }
    std::shared_ptr<MakePaymentPresenter> payment() const { return form_->presenter(); }

    // --- Driving ---
    void tap(const std::string& key) {
        const auto tapped = UIDriver::tapText(window_, getLocalizedString(key));
        ASSERT_TRUE(tapped) << key << ": " << tapped.reason();
        loop_->runUntilIdle();
    }
    void tapAlert(const std::string& key) {
        const auto tapped = UIDriver::tapAlertButton(window_, getLocalizedString(key));
        ASSERT_TRUE(tapped) << key << ": " << tapped.reason();
        loop_->runUntilIdle();
    }
    void typeInto(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        const auto typed = UIDriver::replaceText(field, text);
        ASSERT_TRUE(typed) << typed.reason();
        loop_->runUntilIdle();
    }
    // A person clears the amount and presses the keys one by one; a key the
    // field refuses changes nothing.
    void typeAmount(const std::string& keys) {
        auto field = payment()->amountField;
        ASSERT_TRUE(UIDriver::replaceText(field, "").ok());
        for (char key : keys) UIDriver::typeText(field, std::string(1, key));
        loop_->runUntilIdle();
    }
    void tapNext() {
        const auto tapped = UIDriver::tapButton(payment()->nextButton);
        ASSERT_TRUE(tapped) << tapped.reason();
        loop_->runUntilIdle();
    }
    // Next, the review sheet (with the amount it must show), Authorize.
    void reviewAndAuthorize(const std::string& amountShown) {
        ASSERT_TRUE(UIDriver::waitForText(window_, amountShown, 5)) << "the review shows " << amountShown;
        ASSERT_TRUE(UIDriver::findText(window_, getLocalizedString("Billing.QuickPay.Title")));
        tap("Billing.QuickPay.Authorize");
    }
    std::shared_ptr<PaymentConfirmationViewController> waitForConfirmation() {
        std::shared_ptr<PaymentConfirmationViewController> shown;
        waitFor([&] {
            shown = std::dynamic_pointer_cast<PaymentConfirmationViewController>(stack_->topViewController());
            return shown && shown->confirmationData();
        });
        return shown;
    }
    // What shows on top, through presentations (alerts, sheets).
    std::shared_ptr<platform::ViewController> topPresented() const {
        std::shared_ptr<platform::ViewController> top = stack_;
        while (true) {
            if (auto presented = top->presentedViewController()) {
                top = presented;
            } else if (auto nav = std::dynamic_pointer_cast<platform::NavigationController>(top);
                       nav && nav->topViewController() && nav->topViewController()->presentedViewController()) {
                top = nav->topViewController()->presentedViewController();
            } else {
                return top;
            }
        }
    }
    std::shared_ptr<platform::AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<platform::AlertController>(topPresented());
    }
    std::string alertMessage() const {
        auto alert = shownAlert();
        return alert && alert->message() ? *alert->message() : std::string();
    }
    // The alert's first (only) button.
    void dismissAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertButton(window_, alert->actions().front()->title()).ok());
        loop_->runUntilIdle();
    }
    void waitForAlert() {
        waitFor([&] { return static_cast<bool>(shownAlert()); });
    }
    std::vector<std::shared_ptr<rizirara::PastPaymentEntity>> history() {
        Outcome<std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>> payments;
        rizirara::PastPaymentsInteractorImpl().getPastPayments(payments.receive(), payments.fail(), nullptr);
        waitFor(payments);
        return payments.value.value_or(std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>{});
    }
    static bool shows(const std::shared_ptr<platform::View>& view, const std::string& text) {
        if (!view) return false;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view);
            label && label->text().find(text) != std::string::npos) {
            return true;
        }
        for (const auto& child : view->subviews()) {
            if (shows(child, text)) return true;
        }
        return false;
    }

    // --- The add-method screen, reached from the method row ---
    std::shared_ptr<AddPaymentMethodPresenter> openAddMethod() {
        tap("Everyday card");  // the chooser
        if (::testing::Test::HasFatalFailure()) return nullptr;
        tap("ManagePayment.AddPayment.Title");
        std::shared_ptr<AddPaymentMethodViewController> adding;
        waitFor([&] {
            adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(stack_->topViewController());
            return adding && adding->presenter()->saveButton != nullptr;
        });
        return adding ? adding->presenter() : nullptr;
    }
    void fillCard(const std::shared_ptr<AddPaymentMethodPresenter>& adding, const std::string& number,
                  const std::string& code) {
        typeInto(adding->cardNumberField, number);
        // The expiry comes from the month and year wheels: a tap on the field
        // opens them instead of the keyboard.
        UIDriver::tap(adding->expirationDateField);
        loop_->runUntilIdle();
        auto picker = PickerController::sharedInstance();
        ASSERT_TRUE(picker->isShowing());
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "October", 0).ok()) << UIDriver::lastResult().reason();
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "2030", 1).ok()) << UIDriver::lastResult().reason();
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok())
            << UIDriver::lastResult().reason();
        waitFor([&] { return !picker->isShowing(); });
        EXPECT_EQ(adding->expirationDateField->text(), "10/30");
        typeInto(adding->nameField, "Alex Rivera");
        typeInto(adding->zipcodeField, "62701");
        typeInto(adding->cvvField, code);
        auto question = adding->viewManager()->creditCardOwnershipView();
        ASSERT_TRUE(question);
        ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 0).ok());
        loop_->runUntilIdle();
    }
    // The card typed on the add-method screen and held for this payment only.
    void holdOneTimeCard() {
        auto adding = openAddMethod();
        ASSERT_TRUE(adding);
        fillCard(adding, kMastercard, kMastercardCode);
        continueWithoutSaving(adding);
    }
    // Card details kept for this payment only: the saved switch off, Continue.
    void continueWithoutSaving(const std::shared_ptr<AddPaymentMethodPresenter>& adding) {
        ASSERT_TRUE(adding->saveSwitch);
        if (adding->saveSwitch->isOn()) {
            ASSERT_TRUE(UIDriver::toggle(adding->saveSwitch).ok());
        }
        loop_->runUntilIdle();
        ASSERT_TRUE(adding->saveButton->isEnabled());
        ASSERT_TRUE(UIDriver::tapButton(adding->saveButton).ok()) << UIDriver::lastResult().reason();
        // Back on the form with the card held.
        waitFor([&] { return stack_->topViewController() == form_ && payment()->oneTimeCredit() != nullptr; });
        waitForForm();
    }
    void slowPayments(int milliseconds, std::optional<int> times = std::nullopt) {
        sandbox::Fault slow;
        slow.method = "POST";
        slow.path = kPayRoute;
        slow.delayMs = milliseconds;
        slow.times = times;
        sandbox_->addFault(slow);
    }
    void refusePayments() {
        sandbox::Fault refused;
        refused.method = "POST";
        refused.path = kPayRoute;
        refused.status = 400;
        refused.body = R"({"errors":[{"code":"CARD_DECLINED","message":"The card was declined."}]})";
        refused.times = 1;
        sandbox_->addFault(refused);
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AppBaseViewController> root_;
    std::shared_ptr<BaseLandingPresenter> rootPresenter_;
    std::shared_ptr<platform::NavigationController> stack_;
    std::shared_ptr<AppDelegate> delegate_;
    std::shared_ptr<BillingCardManager> manager_;
    std::shared_ptr<MakePaymentViewController> form_;
    std::shared_ptr<platform::HttpTransport> transport_;
};

// The bill card's pay button, the default amount and method, the cash
// register, the partial-payment warning, the review, the confirmation and OK.
TEST_F(MakePaymentEndToEnd, APartialPaymentFromTheBillCardIsReviewedPaidAndConfirmed) {
    openFromBillCard();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(payment()->amountField->text(), "$182.45") << "the total due by default";
    EXPECT_EQ(payment()->paymentMethodId(), "PM-100000001-1") << "the primary method by default";
    EXPECT_TRUE(UIDriver::findText(window_, "Everyday card"));

    typeAmount("5,0");
    EXPECT_EQ(payment()->amountField->text(), "0.50") << "the comma is no key of the amount";
    EXPECT_FALSE(payment()->nextButton->isEnabled()) << "below the smallest payment of 5";
    typeAmount("5,00");
    EXPECT_EQ(payment()->amountField->text(), "5.00");
    ASSERT_TRUE(UIDriver::endEditing(payment()->amountField).ok());
    loop_->runUntilIdle();
    ASSERT_TRUE(payment()->nextButton->isEnabled());

    tapNext();
    waitForAlert();
    EXPECT_EQ(alertMessage(), getLocalizedString("EditPayment.PastDueWarningMessage"));
    tapAlert("Continue");
    reviewAndAuthorize("$5.00");
    EXPECT_TRUE(UIDriver::findText(window_, "Everyday card"));

    auto confirmation = waitForConfirmation();
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation->confirmationData());
    const auto number = confirmation->confirmationData()->confirmation;
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(shows(confirmation->view(), number)) << "the confirmation number is shown";
    EXPECT_TRUE(shows(confirmation->view(), "$5.00"));
    EXPECT_TRUE(shows(confirmation->view(), "Everyday card"));
    const auto paid = history();
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.front()->confirmationNumber, number);
    EXPECT_EQ(sandbox_->requestCount("POST", kPayPath), 1);

    tap("Payment.Confirmation.OK");
    waitFor([&] { return stack_->topViewController() == root_; });
}

// A card typed for this payment only: the validator, the post with the
// card, and the card is let go once paid. No file keeps its number or code.
TEST_F(MakePaymentEndToEnd, AOneTimeCardIsCheckedPaidAndLetGo) {
    openForm();
    holdOneTimeCard();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sandbox_->requestCount("POST", "/api/digital/pay/payment-method-validator"), 1);
    EXPECT_FALSE(payment()->paymentMethodId());
    EXPECT_FALSE(UIDriver::findText(window_, kMastercard)) << "only the last four digits show";

    tapNext();
    reviewAndAuthorize("$182.45");
    auto confirmation = waitForConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_FALSE(payment()->oneTimeCredit()) << "the card held for this payment is let go";
    const auto paid = history();
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.front()->confirmationNumber, confirmation->confirmationData()->confirmation);
    EXPECT_EQ(sandbox_->requestCount("POST", kPayPath), 1);
}

// The gateway refuses: a stored method's form closes after the error; a
// one-time card's form stays with the card held, to correct and send again.
TEST_F(MakePaymentEndToEnd, ARefusalClosesAStoredMethodsFormAndKeepsAOneTimeCardsForm) {
    openForm();
    refusePayments();
    tapNext();
    reviewAndAuthorize("$182.45");
    waitForAlert();
    dismissAlert();
    waitFor([&] { return stack_->topViewController() == root_; });

    openForm();
    holdOneTimeCard();
    ASSERT_FALSE(HasFatalFailure());
    refusePayments();
    tapNext();
    reviewAndAuthorize("$182.45");
    waitForAlert();
    dismissAlert();
    loop_->runUntilIdle();
    EXPECT_EQ(stack_->topViewController(), form_) << "the form stays";
    EXPECT_TRUE(payment()->oneTimeCredit()) << "with the card held";
    tapNext();
    reviewAndAuthorize("$182.45");
    ASSERT_TRUE(waitForConfirmation());
    EXPECT_FALSE(payment()->oneTimeCredit());
    EXPECT_EQ(sandbox_->requestCount("POST", kPayPath), 3);
}

// A slow gateway: while the post is under way the screen takes no second
// Authorize; the payment goes through once.
TEST_F(MakePaymentEndToEnd, WhileAPaymentIsUnderWayASecondAuthorizeIsImpossible) {
    openForm();
    slowPayments(1500);
    tapNext();
    reviewAndAuthorize("$182.45");
    ASSERT_TRUE(payment()->isSubmitting());
    EXPECT_FALSE(UIDriver::tapButton(payment()->nextButton).ok()) << "the screen is blocked";
    payment()->postPayment();  // a second Authorize reaching the presenter
    ASSERT_TRUE(waitForConfirmation());
    EXPECT_EQ(sandbox_->requestCount("POST", kPayPath), 1);
}

// The Sandbox takes the payment but its answer does not come; the post times
// out as the clock passes its time-out: the fate of the payment is unknown.
// The payments are reloaded, the screen says so and closes; it offers no retry.
TEST_F(MakePaymentEndToEnd, APaymentThatTimesOutIsReportedAsUnknownAfterTheHistoryIsReloaded) {
    transport_ = PostTimeOutOnTheClock::install("/payment?");
    openForm();
    slowPayments(kNoAnswerMs, 1);
    const int historyBefore = sandbox_->requestCount("GET", "/api/digital/pay/accounts/100000001/past-payments");
    const int futureBefore = sandbox_->requestCount("GET", "/api/digital/pay/accounts/100000001/future-payments");
    tapNext();
    reviewAndAuthorize("$182.45");
    // The post leaves once the screen's earlier requests (a card's token) are answered.
    waitFor([] { return PostTimeOutOnTheClock::installed()->posts() == 1; });
    EXPECT_FALSE(shownAlert()) << "nothing before the time-out";
    loop_->advance(kPostTimeOut);
    waitForAlert();
    // Told as the domain keeps it: when it was sent, that it may still go through.
    const auto kept = rizirara::OpenPaymentInteractorImpl().openPayments();
    ASSERT_EQ(kept.payments.size(), 1u);
    EXPECT_EQ(alertMessage(), kept.payments[0].told());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 1u) << "no retry is offered";
    EXPECT_EQ(sandbox_->requestCount("GET", "/api/digital/pay/accounts/100000001/future-payments"), futureBefore + 1);
    // Read as it stood before the payment left, and again after.
    EXPECT_EQ(sandbox_->requestCount("GET", "/api/digital/pay/accounts/100000001/past-payments"), historyBefore + 2);
    tapAlert("OK");
    waitFor([&] { return stack_->topViewController() == root_; });
}

// Account 100000001 without stored methods, the wallet allowed and set up.
class WalletPaymentEndToEnd : public MakePaymentEndToEnd {
protected:
    sandbox::SandboxOptions sandboxOptions() const override {
        return changedFixtures("wallet-payment-fixtures", "gateway/accounts/100000001/billing.json",
                               [](nlohmann::json& billing) {
                                   billing["paymentMethods"] = nlohmann::json::array();
                                   billing["futurePayments"] = nlohmann::json::array();
                               });
    }
    void SetUp() override {
        platform::PaymentAuthorizationViewController::setWalletAvailable(true);
        platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        MakePaymentEndToEnd::SetUp();
    }
};

TEST_F(WalletPaymentEndToEnd, WithoutStoredMethodsTheWalletSheetPaysAndConfirms) {
    openForm();
    EXPECT_EQ(payment()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    EXPECT_TRUE(UIDriver::findText(window_, getLocalizedString("ApplePay.Title")));
    tapNext();
    auto sheet = payment()->walletSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->request().paymentSummaryItems.size(), 1u);
    EXPECT_EQ(sheet->request().paymentSummaryItems[0].amount, "182.45");
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    waitFor([&] { return sheet->state() != platform::PaymentAuthorizationViewController::State::authorising; });
    EXPECT_EQ(sheet->state(), platform::PaymentAuthorizationViewController::State::succeeded);
    ASSERT_TRUE(sheet->close());
    auto confirmation = waitForConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(shows(confirmation->view(), getLocalizedString("ApplePay.Title")));
    EXPECT_TRUE(shows(confirmation->view(), "$182.45"));
    const auto paid = history();
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.front()->confirmationNumber, confirmation->confirmationData()->confirmation);
}

// A card added by scan: the fixture Amex needs a four-digit code before the
// payment can go on with it.
TEST_F(MakePaymentEndToEnd, AScannedAmexNeedsAFourDigitCode) {
    platform::CaptureDevice::reset();
    platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
    platform::CardScannerView::setFixtureCard(platform::CardScanResult{kScannedAmex, std::string("7/2031")});
    openForm();
    auto adding = openAddMethod();
    ASSERT_TRUE(adding);
    adding->expandableView->toggle();
    loop_->runUntilIdle();
    auto scanner = adding->viewManager()->cardScannerView();
    ASSERT_TRUE(scanner && scanner->scan());
    loop_->runUntilIdle();
    EXPECT_EQ(adding->expirationDateField->text(), "07/31");
    typeInto(adding->nameField, "Alex Rivera");
    typeInto(adding->zipcodeField, "62701");
    typeInto(adding->cvvField, "482");
    auto question = adding->viewManager()->creditCardOwnershipView();
    ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), 0).ok());
    loop_->runUntilIdle();
    EXPECT_FALSE(adding->saveButton->isEnabled()) << "an Amex needs four digits";
    typeInto(adding->cvvField, "4821");
    continueWithoutSaving(adding);
    ASSERT_FALSE(HasFatalFailure());
    tapNext();
    reviewAndAuthorize("$182.45");
    ASSERT_TRUE(waitForConfirmation());
}

} // namespace make_payment_end_to_end_tests
} // namespace veltro::testing

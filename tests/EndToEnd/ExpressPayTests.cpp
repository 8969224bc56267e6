/*
 * Drives an express payment from the Billing tab through the card form and the review sheet to its
 * end, using the app's own screens, the Sandbox as the server and a loop the test runs by hand.
 * The helpers follow the screens in order: openBillingTab returns the entry, fillCardForm goes
 * from there to a filled form, and authorize sends it, leaving the test to wait for the result.
 * Three ends are covered: a confirmed payment, one whose answer does not come in time, and a
 * device user who is offered no payment.
 */
#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"
#include "tests/EndToEnd/PostTimeOutOnTheClock.hpp"

namespace veltro::testing {
namespace express_pay_end_to_end_tests {

using platform::UIDriver;

// The scanner's fixture and the checks share this number. Its last four digits, 4444, have to
// appear in the payment method's name on the confirmation, while the whole number must not.
constexpr const char* kCard = "5555555555554444";
// Typed into the form by hand, as the scanner's fixture carries a number and an expiry date but no
// code.
constexpr const char* kCode = "846";

// The application's shell over the Sandbox: a device user signs in through
// the menu and opens the Billing tab, where the express payment entry sits
// above the billing landing screen. The camera is allowed and the scanner
// reads a fixture Mastercard.
class ExpressPayEndToEnd : public AppShellEndToEnd {
protected:
    void SetUp() override {
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        // The camera state and the scanner's card are static and outlive a test, so they are reset
        // here before use and cleared again in TearDown.
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        platform::CardScannerView::setFixtureCard(platform::CardScanResult{kCard, std::string("10/2030")});
        // Opened last, when the texts, the screens and the camera are in place.
        openShell();
    }
    void TearDown() override {
        // Null unless a test has installed a transport of its own; then the earlier one goes back
        // before the base class tears down.
        if (transport_) platform::HttpTransport::setShared(transport_);
        platform::CardScannerView::setFixtureCard(std::nullopt);
        platform::CaptureDevice::reset();
        AppShellEndToEnd::TearDown();
    }

    // The Billing tab, until the express payment entry shows its rows.
    std::shared_ptr<ExpressPayBillingViewController> openBillingTab() {
        EXPECT_TRUE(UIDriver::tapTab(tabs_, TabViewController::INDEX_BILLING));
        std::shared_ptr<ExpressPayBillingViewController> entry;
        // The top screen is looked up on each pass, since the entry may not be there yet; the cast
        // then gives null and the wait goes on. A table without rows counts as not ready, because
        // the helpers below read those rows.
        waitFor([&] {
            entry = std::dynamic_pointer_cast<ExpressPayBillingViewController>(selectedStack()->topViewController());
            return entry && entry->tableViewManager() && !entry->tableViewManager()->data().empty();
        });
        return entry;
    }
    static std::vector<std::string> rowTitles(const std::shared_ptr<ExpressPayBillingViewController>& entry) {
        std::vector<std::string> titles;
        // Keeps the order of the sections and passes over rows with an empty title.
        for (const auto& section : entry->tableViewManager()->data())
            for (const auto& row : section.listRowItems)
                if (!row->displayTitle().empty()) titles.push_back(row->displayTitle());
        return titles;
    }
    // The entry's text row.
    static std::string entryText(const std::shared_ptr<ExpressPayBillingViewController>& entry) {
        // Takes the first row with this id that also has an attributed title. Without one the
        // result is an empty string, which then fails a comparison with the expected text.
        for (const auto& section : entry->tableViewManager()->data())
            for (const auto& row : section.listRowItems)
                if (row->id == "3" && row->attributedTitle) return row->attributedTitle->string();
        return {};
    }
    static std::shared_ptr<veltroui::ListRowButtonItem> payButton(
        const std::shared_ptr<ExpressPayBillingViewController>& entry) {
        // Searches by type and not by title, so the result is null exactly when the entry has no
        // button row. The tests rely on that both to pay and to show that no payment is offered.
        for (const auto& section : entry->tableViewManager()->data())
            for (const auto& row : section.listRowItems)
                if (auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(row)) return button;
        return nullptr;
    }
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        // A failed ASSERT leaves this helper only: the failure is recorded, but the caller runs
        // on.
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    // The entry's pay button opens the card form, filled for $30.00 with the
    // scanned card; none when a step fails.
    std::shared_ptr<ExpressPayPaymentMethodViewController> fillCardForm(
        const std::shared_ptr<ExpressPayBillingViewController>& entry) {
        auto button = payButton(entry);
        if (!button) return nullptr;
        // Runs the row's tap block directly, without a tap through the window.
        button->buttonTapEventBlock();
        std::shared_ptr<ExpressPayPaymentMethodViewController> form;
        // The form being on top is not enough: its presenter must also have its continue button
        // before the fields are used.
        waitFor([&] {
            form = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(selectedStack()->topViewController());
            return form && form->presenter()->continueButton != nullptr;
        });
        auto presenter = form->presenter();
        auto amount = presenter->amountField;
        // Emptied first, so that a preset amount does not mix with the typed digits. The keys go
        // in one at a time, and 3, 0, 0, 0 without a decimal point end as $30.00, the amount the
        // tests check later.
        EXPECT_TRUE(UIDriver::replaceText(amount, "").ok());
        for (char key : std::string("3000")) EXPECT_TRUE(UIDriver::typeText(amount, std::string(1, key)).ok());
        EXPECT_TRUE(UIDriver::endEditing(amount).ok());
        type(presenter->nameField, "Riley Park");
        presenter->expandableView->toggle();
        loop_->runUntilIdle();
        // Delivers the fixture card with its number and the date 10/2030, which the form shows as
        // 10/30. The postal code and the security code do not come with the scan and are typed
        // afterwards.
        EXPECT_TRUE(presenter->viewManager()->cardScannerView()->scan());
        loop_->runUntilIdle();
        type(presenter->zipCodeField, "98101");
        type(presenter->cvvField, kCode);
        EXPECT_TRUE(presenter->continueButton->isEnabled());
        return form;
    }
    // Continue, then Authorize on the review sheet.
    void authorize(const std::shared_ptr<ExpressPayPaymentMethodViewController>& form) {
        // The loop runs between the two taps so that the review sheet can come up, since the
        // second tap looks for its text in the window. Nothing here waits for the post, so the
        // caller has to.
        ASSERT_TRUE(UIDriver::tapButton(form->presenter()->continueButton).ok());
        loop_->runUntilIdle();
        ASSERT_TRUE(UIDriver::tapText(window_, getLocalizedString("Billing.QuickPay.Authorize")).ok())
            << UIDriver::lastResult().reason();
    }
    int requestsTo(const std::string& method, const std::string& path) const {
        return sandbox_->requestCount(method, path);
    }

    std::shared_ptr<platform::HttpTransport> transport_;
};

// A device user pays $30.00 by a scanned card: entry, form, review, post,
// confirmation, and OK returns to the entry; the account's history holds
// the payment and no file holds the card's number or code.
TEST_F(ExpressPayEndToEnd, ADeviceUserPaysByCardAndComesBackToTheEntry) {
    signInThroughTheMenu("device1", "test-device1-pass");
    auto entry = openBillingTab();
    ASSERT_TRUE(entry);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u) << "the entry sits above the billing landing screen";
    EXPECT_TRUE(entry->isSupportedDeviceUser());
    auto button = payButton(entry);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->displayTitle(), getLocalizedString("Billing.Title"));
    auto form = fillCardForm(entry);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isApplePayPayment()) << "no wallet on this device: straight to the card form";
    auto presenter = form->presenter();
    EXPECT_TRUE(presenter->acceptedBrands) << "the guest limits name the accepted brands";
    EXPECT_EQ(presenter->expirationDateField->text(), "10/30");
    authorize(form);
    std::shared_ptr<PaymentConfirmationViewController> confirmation;
    // The post and its answer are handled on the loop; the confirmation on top of the stack shows
    // that both are through.
    waitFor([&] {
        confirmation =
            std::dynamic_pointer_cast<PaymentConfirmationViewController>(selectedStack()->topViewController());
        return static_cast<bool>(confirmation);
    });
    ASSERT_TRUE(confirmation->confirmationData());
    EXPECT_FALSE(confirmation->confirmationData()->confirmation.empty());
    EXPECT_DOUBLE_EQ(confirmation->confirmationData()->amount, 30.0);
    EXPECT_NE(confirmation->confirmationData()->paymentMethodNickName.find("4444"), std::string::npos);
    EXPECT_EQ(confirmation->confirmationData()->paymentMethodNickName.find(kCard), std::string::npos);

    confirmation->dismissPaymentConfirmationView();
    // Compares the object itself, so a second entry screen in its place would not pass.
    waitFor([&] { return selectedStack()->topViewController() == entry; });
    EXPECT_TRUE(payButton(entry)) << "the entry shows again, reloaded";

    Outcome<std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>> history;
    // Asks the server again, so the check does not rest on what the screens remember. The newest
    // payment is expected first, under the number the confirmation showed.
    rizirara::PastPaymentsInteractorImpl().getPastPayments(history.receive(), history.fail(), nullptr);
    waitFor(history);
    ASSERT_TRUE(history.value);
    ASSERT_FALSE(history.value->empty());
    EXPECT_EQ(history.value->front()->confirmationNumber, confirmation->confirmationData()->confirmation);
    // Comes last, so that the files written during the whole payment are searched.
    expectNoFileHolds(kCard);
}

// The card payment's post gets no answer and times out as the clock passes
// its time-out, so nobody knows whether the money moved: the payments to come and the history are read afresh from the
// Sandbox, the form says so without a retry, posts nothing more and closes.
TEST_F(ExpressPayEndToEnd, ACardPaymentThatTimesOutReloadsThePaymentsAndIsNotTriedAgain) {
    constexpr const char* kPayments = "/api/digital/pay/accounts/100000001";
    // Keeps what install returns, for TearDown to make the shared transport again.
    transport_ = PostTimeOutOnTheClock::install("/payment?");
    sandbox::Fault slow;
    slow.method = "POST";
    slow.path = std::string(kPayments) + "/payment";
    // 600,000 ms is ten minutes, far beyond the 90 seconds the clock is moved below, so the
    // time-out comes before the answer.
    slow.delayMs = 10 * 60 * 1000;
    slow.times = 1;
    sandbox_->addFault(slow);
    signInThroughTheMenu("device1", "test-device1-pass");
    auto entry = openBillingTab();
    ASSERT_TRUE(entry);
    auto form = fillCardForm(entry);
    ASSERT_TRUE(form);
    // Opening the screens may already have asked for these lists, so both counts are taken once
    // the form is filled and later compared as differences.
    const int future = requestsTo("GET", std::string(kPayments) + "/future-payments");
    const int history = requestsTo("GET", std::string(kPayments) + "/past-payments");
    authorize(form);
    // The post leaves once the screen's earlier requests (a card's token) are answered.
    waitFor([] { return PostTimeOutOnTheClock::installed()->posts() == 1; });
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::AlertController>(form->presentedViewController()))
        << "nothing before the time-out";
    loop_->advance(90.0);  // a payment's own time-out

    std::shared_ptr<platform::AlertController> alert;
    // The assignment inside the condition keeps the alert for the checks that follow.
    waitFor([&] { return static_cast<bool>(alert = std::dynamic_pointer_cast<platform::AlertController>(
                                               form->presentedViewController())); });
    // The time-out leaves a single open payment on record, and the alert has to say exactly what
    // that record tells.
    const auto kept = rizirara::OpenPaymentInteractorImpl().openPayments();
    ASSERT_EQ(kept.payments.size(), 1u);
    EXPECT_EQ(alert->message().value_or(""), kept.payments[0].told());
    EXPECT_EQ(alert->actions().size(), 1u) << "no retry is offered";
    EXPECT_EQ(requestsTo("GET", std::string(kPayments) + "/future-payments"), future + 1);
    // Read as it stood before the payment left, and again after.
    EXPECT_EQ(requestsTo("GET", std::string(kPayments) + "/past-payments"), history + 2);
    EXPECT_FALSE(form->presenter()->continueButton->isEnabled());
    // Called directly, past the disabled button, so that the handler itself has to refuse a second
    // post. Running the loop gives an unwanted one the time to reach the count.
    form->presenter()->continueButtonTapped();
    loop_->runUntilIdle();
    EXPECT_EQ(requestsTo("POST", std::string(kPayments) + "/payment"), 1) << "nothing is posted again";

    ASSERT_TRUE(UIDriver::tapAlertButton(window_, alert->actions().front()->title()).ok());
    waitFor([&] { return selectedStack()->topViewController() == entry; });
    // Back on the entry, the account's payments are asked what became of it: the Sandbox took it
    // before its answer was held, and the entry says so, with its confirmation number.
    std::shared_ptr<platform::AlertController> told;
    waitFor([&] {
        return static_cast<bool>(told = std::dynamic_pointer_cast<platform::AlertController>(
                                      entry->presentedViewController()));
    });
    // The form never got its answer, so the confirmation number has to come from the history. It
    // goes into the expected text together with $30.00.
    Outcome<std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>> onRecord;
    rizirara::PastPaymentsInteractorImpl().getPastPayments(onRecord.receive(), onRecord.fail(), nullptr);
    waitFor(onRecord);
    ASSERT_TRUE(onRecord.value && !onRecord.value->empty());
    const auto& latest = *onRecord.value->front();
    EXPECT_DOUBLE_EQ(latest.amount, 30.0);
    EXPECT_EQ(told->message().value_or(""),
              StringFormatting::format(getLocalizedString("Billing.OpenPayment.Made"),
                                       {"$30.00", latest.confirmationNumber.value_or("")}));
    ASSERT_TRUE(UIDriver::tapAlertButton(window_, told->actions().front()->title()).ok());
    waitFor([&] { return payButton(entry) != nullptr; });
    EXPECT_EQ(entryText(entry), getLocalizedString("ExpressPay.OneTimePayment.Description"));
    // Counted once more after the return to the entry: finding out what became of the payment must
    // not send it again.
    EXPECT_EQ(requestsTo("POST", std::string(kPayments) + "/payment"), 1);
}

// A device user of an account kind the app does not support (the sign-in
// refuses such a user, the device session of the phone does not) gets the
// notice and no pay button.
TEST_F(ExpressPayEndToEnd, AnUnsupportedDeviceUserGetsTheNoticeAndNoButton) {
    // Set before the device signs in, so that the session is opened for this number and not for
    // the default one.
    MDNRepository::sharedInstance()->setCurrentMDN("5555550601");
    Outcome<> session;
    rizirara::AuthenticationInteractorImpl().magLogin(session.succeed(), session.fail(), nullptr);
    waitFor(session);
    ASSERT_TRUE(session.value) << session.code();
    // The shell was opened in SetUp, before this session began, so the tabs are reset before the
    // entry is opened for the new device user.
    tabs_->resetAllControllers();
    loop_->runUntilIdle();
    auto entry = openBillingTab();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isSupportedDeviceUser());
    const auto titles = rowTitles(entry);
    // openBillingTab has already waited for rows, so the missing button below means that none is
    // offered, not that the table is still empty.
    EXPECT_NE(std::find(titles.begin(), titles.end(), getLocalizedString("User.Not.Supported.Atst")), titles.end());
    EXPECT_FALSE(payButton(entry));
}

} // namespace express_pay_end_to_end_tests
} // namespace veltro::testing

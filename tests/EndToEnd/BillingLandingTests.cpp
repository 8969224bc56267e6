/*
 * Runs the Billing tab's landing screen in a window against the Sandbox and drives it by the texts
 * a user sees. The base fixture builds the screen and waits until its sections are filled, so each
 * test starts from a loaded page. Derived fixtures override the stored payment methods, which
 * reach the Sandbox through a rewritten copy of its fixture files. The tests then follow taps to
 * what they lead to: a sign-in and payment screen, an alert, or the screen for adding a method.
 * Work queued by a tap has to be waited for or run on the loop before its result is looked up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace billing_landing_tests {

using platform::UIDriver;

// The Billing tab's stack on its landing screen over the Sandbox, with the
// device session of account 100000001; a derived fixture may give the account
// other stored payment methods.
class BillingLandingEndToEnd : public DeviceSessionEndToEnd {
protected:
    // The account's stored methods; none keeps the Sandbox's own.
    virtual std::optional<nlohmann::json> paymentMethods() const { return std::nullopt; }

    // Gives the Sandbox the stock fixtures or a private copy with this account's payment methods
    // replaced. The edit is made in the copy, so the stock files stay as they are for other tests.
    sandbox::SandboxOptions sandboxOptions() const override {
        sandbox::SandboxOptions options;
        const auto methods = paymentMethods();
        // An absent value and an empty array differ here. With no value the stock options go back
        // and nothing is copied; an empty array still makes a copy, whose paymentMethods is [].
        if (!methods) return options;
        const auto copy = platform::AppContainer::root() / "billing-landing-fixtures";
        // An earlier copy has to go first: the recursive copy below is not told to overwrite and
        // would throw on a file that already exists.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(options.fixturesDir, copy, std::filesystem::copy_options::recursive);
        const auto billingFile = copy / "gateway" / "accounts" / "100000001" / "billing.json";
        std::ifstream in(billingFile);
        auto billing = nlohmann::json::parse(in);
        in.close();
        billing["paymentMethods"] = *methods;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the options naming the copy are returned.
        std::ofstream(billingFile) << billing.dump(2);
        options.fixturesDir = copy;
        return options;
    }

    // The order matters: the storyboards must be registered before the landing controller is made
    // from one, and the campaign must be marked as seen before the page appears.
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign has been seen already: nothing covers the page.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        landing_ = std::dynamic_pointer_cast<BillingLandingViewController>(
            Utils::getStoryboardInitialViewController("BillingLanding"));
        // The cast gives null if the storyboard's initial controller has another type. A fatal
        // failure in SetUp makes GoogleTest skip the test body, so the tests can use landing_
        // without checking it.
        ASSERT_TRUE(landing_);
        stack_ = BillingTabNavigationController::make(landing_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        // The sections arrive after the window is shown. Waiting here lets the tests read rows and
        // tap them straight away.
        waitFor([&] { return !landing_->billingLandingPresenter()->displayedSections().empty(); });
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Flattens each section to one line so that a single comparison covers section names, row ids
    // and their order. A section BILL with rows BILL_PDF and ENROLL_EBILL becomes "BILL: BILL_PDF
    // ENROLL_EBILL"; one without rows would be just "BILL:".
    std::vector<std::string> shownSections() const {
        std::vector<std::string> shown;
        for (const auto& section : landing_->billingLandingPresenter()->displayedSections()) {
            std::string line = section.sectionName + ":";
            for (const auto& row : section.listRowItems) line += " " + row->id;
            shown.push_back(line);
        }
        return shown;
    }
    // Null both when nothing is presented and when the presented controller is not an alert, so
    // callers assert on it before reading the message.
    std::shared_ptr<platform::AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<platform::AlertController>(landing_->presentedViewController());
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<BillingLandingViewController> landing_;
    std::shared_ptr<BillingTabNavigationController> stack_;
};

// The owner's Billing tab: the bill data of the account, the Billing call to
// action above the bill card, and the account's rows by its state (two stored
// methods, no automatic payment, paper bills, a bill to show) in the table.
TEST_F(BillingLandingEndToEnd, TheBillingTabShowsTheBillCardTheCallToActionAndTheAccountsRows) {
    auto presenter = landing_->billingLandingPresenter();
    auto model = presenter->billingPresenter()->billingViewModel();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->financialStatus);
    EXPECT_DOUBLE_EQ(model->financialStatus->totalDue, 182.45);
    EXPECT_EQ(model->paymentMethods.size(), 2u);
    EXPECT_EQ(presenter->enrolledInEBill(), false);
    EXPECT_FALSE(presenter->hasServiceCredits());
    // With two stored methods the third payment row is PAYMENT_METHOD_MANAGE; the fixture without
    // methods expects PAYMENT_METHOD_ADD in the same place.
    EXPECT_EQ(shownSections(), (std::vector<std::string>{
                                   "PAYMENTS: paybill AUTOPAY_ENROLL PAYMENT_METHOD_MANAGE PAYMENT_ACTIVITY",
                                   "BILL: BILL_PDF ENROLL_EBILL"}));
    ASSERT_TRUE(presenter->ctaView());
    ASSERT_TRUE(presenter->billingCard());
    const auto& cards = landing_->stackView()->arrangedSubviews();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(cards.size(), 3u) << "call to action, bill card, spacer";
    // Compares pointers, not contents: the stack must hold the very views the presenter owns, with
    // the call to action first.
    EXPECT_EQ(cards[0], presenter->ctaView());
    EXPECT_EQ(cards[1], std::static_pointer_cast<platform::View>(presenter->billingCard()));
    EXPECT_TRUE(UIDriver::findText(window_, "Your bill is ready"));
    EXPECT_TRUE(UIDriver::findText(window_, "Payment activity"));
    EXPECT_TRUE(UIDriver::findText(window_, "Set up automatic payment"));
    EXPECT_EQ(landing_->tableViewManager()->tableView()->numberOfSections(), 2);
    // The server's sections are headed by their names.
    EXPECT_TRUE(UIDriver::findText(window_, "PAYMENTS"));
    EXPECT_TRUE(UIDriver::findText(window_, "BILL"));
    EXPECT_EQ(stack_->topViewController(), landing_) << "no express payment for the owner";
}

// The call to action of the Sandbox's Billing tab ("Your bill is ready")
// names the one-time payment, which a tap on it opens once the owner has
// signed in: the device session alone pays no bill with the stored methods.
TEST_F(BillingLandingEndToEnd, TheBillsCallToActionOpensTheOneTimePaymentAfterASignIn) {
    // SetUp waits for the table's sections only, so the call to action gets a wait of its own.
    ASSERT_TRUE(UIDriver::waitForText(window_, "Your bill is ready", 5));
    ASSERT_TRUE(UIDriver::tapText(window_, "Your bill is ready").ok()) << UIDriver::lastResult().reason();
    std::shared_ptr<LoginVC> login;
    // The condition also assigns login, so once it holds, the sign-in controller it found is ready
    // for the steps below.
    waitFor([&] { return static_cast<bool>(login = std::dynamic_pointer_cast<LoginVC>(stack_->topViewController())); });
    ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), "owner1"));
    ASSERT_TRUE(UIDriver::typeText(login->passwordField(), "test-owner1-pass"));
    // Moves the loop on by the sign-in screen's own delay between typing and tapping. Using its
    // constant keeps the test in step if that delay changes.
    loop_->advance(LoginVC::kButtonCheckDelay);
    ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
    waitFor([&] { return static_cast<bool>(std::dynamic_pointer_cast<MakePaymentViewController>(stack_->topViewController())); });
}

// A single stored card that expired in January 2018: enrolment stops at the
// expired-card alert.
class SingleExpiredCardEndToEnd : public BillingLandingEndToEnd {
protected:
    std::optional<nlohmann::json> paymentMethods() const override {
        // The outer array call makes a list of one element; the inner braces, being pairs that
        // start with a string, are read by the JSON library as a single object.
        return nlohmann::json::array({{{"id", "PM-100000001-9"},
                                       {"type", "CREDIT_CARD"},
                                       {"creditCardType", "VISA"},
                                       {"number", "************1111"},
                                       {"expDate", "01/18"},
                                       {"nickname", "Old card"},
                                       {"isAutopay", false},
                                       {"isPrimary", true}}});
    }
};

TEST_F(SingleExpiredCardEndToEnd, SettingUpAutomaticPaymentShowsTheExpiredCardAlert) {
    ASSERT_TRUE(UIDriver::tapText(window_, "Set up automatic payment").ok()) << UIDriver::lastResult().reason();
    // Finishes the work queued by the tap, so that the alert, if there is one, is already
    // presented when it is looked up.
    loop_->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("PaymentMethod.Expired.Description"));
    // One controller on the stack means that the landing screen is still alone there and nothing
    // was pushed behind the alert.
    EXPECT_EQ(stack_->viewControllers().size(), 1u) << "no enrolment screen";
}

// No stored method: enrolment stops at the add-method alert, whose first
// button opens the add-method screen.
class NoStoredMethodEndToEnd : public BillingLandingEndToEnd {
protected:
    // An empty array, not an absent value, which would leave the Sandbox's own methods in place.
    std::optional<nlohmann::json> paymentMethods() const override { return nlohmann::json::array(); }
};

TEST_F(NoStoredMethodEndToEnd, SettingUpAutomaticPaymentOffersToAddAMethod) {
    EXPECT_EQ(shownSections().front(), "PAYMENTS: paybill AUTOPAY_ENROLL PAYMENT_METHOD_ADD PAYMENT_ACTIVITY");
    ASSERT_TRUE(UIDriver::tapText(window_, "Set up automatic payment").ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Billing.QuickPay.AutoPayAlert"));
    ASSERT_TRUE(UIDriver::tapAlertButton(window_, getLocalizedString("Billing.QuickPay.Add")).ok());
    // The alert button's work must run before the top of the stack is read, or the landing screen
    // would still be found there.
    loop_->runUntilIdle();
    auto adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(stack_->topViewController());
    ASSERT_TRUE(adding);
    ASSERT_TRUE(adding->presenter());
    // The landing presenter itself must be the delegate of the new screen. The cast brings it to
    // the delegate's type so that the two pointers can be compared.
    EXPECT_EQ(adding->presenter()->delegate(),
              std::static_pointer_cast<AddPaymentDelegate>(landing_->billingLandingPresenter()));
}

} // namespace billing_landing_tests
} // namespace veltro::testing

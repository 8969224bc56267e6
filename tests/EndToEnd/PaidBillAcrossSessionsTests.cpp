#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <functional>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace paid_bill_across_sessions_tests {

using platform::UIDriver;

constexpr const char* kFinancialStatus = "/api/digital/accounts/100000001/financial-status";

// The application's shell over the Sandbox with the device session of the
// owner's phone (account 100000001, total due $182.45 in its billing
// document); the payment limits come with the remote configuration.
class PaidBillAcrossSessions : public AppShellEndToEnd {
protected:
    void SetUp() override {
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        Outcome<> configured;
        ConfigManager().setConfigData(configured.succeed(), configured.fail(),
                                      [](std::function<void()> work) { work(); });
        waitFor(configured);
        ASSERT_TRUE(configured.value) << configured.code();
        registerAppScreens();
        openShell();
    }

    void tap(const std::string& text) {
        const auto tapped = UIDriver::tapText(window_, text);
        ASSERT_TRUE(tapped) << text << ": " << tapped.reason();
        loop_->runUntilIdle();
    }
    void tapAlert(const std::string& title) {
        const auto tapped = UIDriver::tapAlertButton(window_, title);
        ASSERT_TRUE(tapped) << title << ": " << tapped.reason();
        loop_->runUntilIdle();
    }
    // The tab's landing screen with its bill card shown.
    void waitForBill(int tab) {
        waitFor([&] {
            auto stack = selectedStack();
            if (tabs_->selectedIndex() != tab || !stack || stack->viewControllers().size() != 1) return false;
            if (auto dashboard = std::dynamic_pointer_cast<DashboardViewController>(stack->topViewController())) {
                return dashboard->presenter() && dashboard->presenter()->billingCard();
            }
            auto billing = std::dynamic_pointer_cast<BillingLandingViewController>(stack->topViewController());
            return billing && billing->billingLandingPresenter()->billingCard();
        });
    }
    void openTab(int tab) {
        if (tabs_->selectedIndex() != tab) {
            ASSERT_TRUE(UIDriver::tapTab(tabs_, tab)) << UIDriver::lastResult().reason();
        }
        waitForBill(tab);
    }
    // The application again on the same data folder, as a new process has
    // it: nothing of the last run in memory, the device signed in by the launch.
    void restart() {
        closeShell();
        window_.reset();
        root_.reset();
        tabs_.reset();
        delegate_.reset();
        MemoryCache::clearLoginCache();
        MemoryCache::clearMagCache();
        SessionRepository::setSharedInstance(nullptr);
        signInDevice();
        registerAppScreens();
        openShell();
    }
    bool showsTotalDue(const std::string& amount) const { return static_cast<bool>(UIDriver::findText(window_, amount)); }
    // Whether `amount` comes to show: an exchange on its way is waited for on
    // the wall clock (20 s at most), and the screens' own timers get 5 s of
    // virtual time, spent only while nothing is on its way.
    bool comesToShow(const std::string& amount) {
        const auto shown = [&] { return showsTotalDue(amount); };
        for (double spent = 0; spent < 5;) {
            loop_->runUntilIdle();
            if (shown()) return true;
            if (inFlight_->inFlight() > 0) {
                if (!loop_->runUntil([&] { return shown() || inFlight_->inFlight() == 0; }, 20)) return shown();
                continue;
            }
            loop_->advance(0.25);
            spent += 0.25;
        }
        loop_->runUntilIdle();
        return shown();
    }

    // The Billing tab's "Make a payment" row (the first of its table) opens
    // the one-time payment as the card's button does; back to the landing page.
    void openThePaymentFromTheRow() {
        auto landing = std::dynamic_pointer_cast<BillingLandingViewController>(selectedStack()->topViewController());
        ASSERT_TRUE(landing);
        auto table = landing->tableViewManager()->tableView();
        ASSERT_TRUE(UIDriver::waitUntil([&] { return table->numberOfSections() > 0; }, 5).ok());
        ASSERT_TRUE(UIDriver::selectRow(table, {0, 0}).ok()) << UIDriver::lastResult().reason();
        waitFor([&] { return static_cast<bool>(std::dynamic_pointer_cast<MakePaymentViewController>(selectedStack()->topViewController())); });
        selectedStack()->popViewController(false);
        waitForBill(TabViewController::INDEX_BILLING);
    }

    // The account's total due in the Sandbox's billing document.
    double totalDueOfTheAccount() const {
        const auto billing = sandbox_->documents().get("100000001", "billing");
        return billing ? billing->at("financialStatus").value("totalDue", -1.0) : -1.0;
    }

    // The bill card's pay button, the amount typed key by key (the field
    // places the decimal point), Next, the partial-payment warning, the
    // review's Authorize, the confirmation's OK.
    void payThroughTheScreens(const std::string& keys, const std::string& amountTyped, const std::string& amountShown) {
        // The card's button, not the table's row of the same title.
        const auto button = UIDriver::waitForText<platform::Button>(window_, getLocalizedString("Billing.Summary.MakePayment"), 5);
        ASSERT_TRUE(button) << button.result.reason();
        ASSERT_TRUE(UIDriver::tapButton(button.view).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        std::shared_ptr<MakePaymentViewController> form;
        waitFor([&] {
            form = std::dynamic_pointer_cast<MakePaymentViewController>(selectedStack()->topViewController());
            return form && form->presenter()->amountField && form->presenter()->nextButton;
        });
        ASSERT_TRUE(form);
        auto payment = form->presenter();
        ASSERT_TRUE(UIDriver::replaceText(payment->amountField, "").ok());
        for (char key : keys) {
            ASSERT_TRUE(UIDriver::typeText(payment->amountField, std::string(1, key)).ok())
                << key << ": " << UIDriver::lastResult().reason();
        }
        EXPECT_EQ(payment->amountField->text(), amountTyped);
        ASSERT_TRUE(UIDriver::endEditing(payment->amountField).ok());
        loop_->runUntilIdle();
        ASSERT_TRUE(UIDriver::tapButton(payment->nextButton).ok()) << UIDriver::lastResult().reason();
        std::shared_ptr<platform::AlertController> warning;
        waitFor([&] { return static_cast<bool>(warning = std::dynamic_pointer_cast<platform::AlertController>(topMost())); });
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->message(), getLocalizedString("EditPayment.PastDueWarningMessage"));
        tapAlert(getLocalizedString("Continue"));
        ASSERT_TRUE(comesToShow(amountShown)) << "the review shows " << amountShown;
        tap(getLocalizedString("Billing.QuickPay.Authorize"));
        std::shared_ptr<PaymentConfirmationViewController> confirmation;
        waitFor([&] {
            confirmation =
                std::dynamic_pointer_cast<PaymentConfirmationViewController>(selectedStack()->topViewController());
            return confirmation && confirmation->confirmationData();
        });
        ASSERT_TRUE(confirmation);
        tap(getLocalizedString("Payment.Confirmation.OK"));
    }
};

// The device session's Dashboard has read the bill of the owner's phone;
// the owner signs in, opens the payment from the Billing tab's row and goes
// back, then pays $50.00 of the $182.45 due from the bill card.
// The Billing tab, then after sign-out the device session's Dashboard and
// Billing tab (answered afresh by the Sandbox, not from what the device
// session kept), then the application started again on the same data folder
// all show the $132.45 left.
TEST_F(PaidBillAcrossSessions, APaymentShowsInTheDeviceSessionAfterSignOutAndAfterARestart) {
    ASSERT_DOUBLE_EQ(totalDueOfTheAccount(), 182.45);
    waitForBill(TabViewController::INDEX_ACCOUNT);
    EXPECT_TRUE(comesToShow("$182.45")) << "the device session's Dashboard";

    signInThroughTheMenu("owner1", "test-owner1-pass");
    openTab(TabViewController::INDEX_BILLING);
    EXPECT_TRUE(comesToShow("$182.45"));
    openThePaymentFromTheRow();
    ASSERT_FALSE(HasFatalFailure());
    payThroughTheScreens("5000", "50.00", "$50.00");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(totalDueOfTheAccount(), 132.45);
    waitForBill(TabViewController::INDEX_BILLING);
    EXPECT_TRUE(comesToShow("$132.45")) << "the Billing tab after the payment";

    const int asked = sandbox_->requestCount("GET", kFinancialStatus);
    signOutThroughTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    waitForBill(TabViewController::INDEX_ACCOUNT);
    EXPECT_TRUE(comesToShow("$132.45")) << "the device session's Dashboard after sign-out";
    EXPECT_FALSE(showsTotalDue("$182.45"));
    EXPECT_GT(sandbox_->requestCount("GET", kFinancialStatus), asked) << "the Sandbox was asked";
    openTab(TabViewController::INDEX_BILLING);
    EXPECT_TRUE(comesToShow("$132.45")) << "the device session's Billing tab";

    restart();
    waitForBill(TabViewController::INDEX_ACCOUNT);
    EXPECT_TRUE(comesToShow("$132.45")) << "the Dashboard after a restart";
    EXPECT_FALSE(showsTotalDue("$182.45"));
}

} // namespace paid_bill_across_sessions_tests
} // namespace veltro::testing

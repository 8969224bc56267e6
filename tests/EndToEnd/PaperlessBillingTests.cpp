#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"

namespace veltro::testing {
namespace paperless_billing_tests {

using nlohmann::json;
using platform::UIDriver;

// The change a paperless Save sends for bills in English: a text enrolment
// to a number's digits, or an e-mail enrolment to an address.
json textEnrolment(const std::string& digits) {
    return {{"billFormatType", "CONSUMER"}, {"enrolledInEBill", true}, {"enrolledInEMail", false},
            {"enrolledInText", true},       {"phoneNumber", digits},   {"billLanguage", "ENGLISH"}};
}
json emailEnrolment(const std::string& address) {
    return {{"billFormatType", "CONSUMER"}, {"enrolledInEBill", true}, {"enrolledInEMail", true},
            {"enrolledInText", false},      {"emailId", address},      {"billLanguage", "ENGLISH"}};
}

// The application's shell over the Sandbox: the owner of account 100000001
// (paper bills, four lines, the first one primary) signs in through the menu
// and opens the Billing tab. Everything after that is a person's taps.
class PaperlessBillingEndToEnd : public AppShellEndToEnd {
protected:
    void SetUp() override {
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        openShell();
        signInThroughTheMenu("owner1", "test-owner1-pass");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(UIDriver::tapTab(tabs_, TabViewController::INDEX_BILLING));
        waitFor([&] {
            auto landing = std::dynamic_pointer_cast<BillingLandingViewController>(selectedStack()->topViewController());
            return landing && !landing->billingLandingPresenter()->displayedSections().empty();
        });
        landing_ = selectedStack()->topViewController();
    }

    template <typename Screen>
    std::shared_ptr<Screen> waitForScreen(const std::function<bool(Screen&)>& ready = {}) {
        std::shared_ptr<Screen> screen;
        waitFor([&] {
            screen = std::dynamic_pointer_cast<Screen>(selectedStack()->topViewController());
            return screen && (!ready || ready(*screen));
        });
        return screen;
    }
    void tap(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window_, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
    }
    // "Go paperless" on the Billing tab, until the enrolment page shows.
    std::shared_ptr<EBillViewController> openPaperless() {
        tap("Go paperless");
        return waitForScreen<EBillViewController>(
            [](EBillViewController& page) { return !page.tableViewManager()->data().empty(); });
    }
    // "Deliver to", until the delivery page lists the account's lines.
    std::shared_ptr<EBillOptionsViewController> openDelivery() {
        tap("Deliver to");
        return waitForScreen<EBillOptionsViewController>(
            [](EBillOptionsViewController& page) { return !page.tableViewManager()->data().empty(); });
    }
    // Save, until the confirmation shows; OK then returns to the Billing tab.
    void saveAndConfirm(const std::string& confirmation) {
        tap("Save");
        auto confirmed = waitForScreen<ConfirmationEBillViewController>();
        ASSERT_TRUE(confirmed);
        EXPECT_TRUE(UIDriver::findText(window_, confirmation)) << confirmation;
        tap("OK");
        waitFor([&] { return selectedStack()->viewControllers().size() == 1u; });
        EXPECT_EQ(selectedStack()->topViewController(), landing_);
    }
    json ebillChanges() const {
        auto billing = sandbox_->documents().get("100000001", "billing");
        return billing ? billing->value("ebillChanges", json::array()) : json::array();
    }
    json storedSettings() const { return sandbox_->documents().get("100000001", "billing")->at("ebill"); }

    std::shared_ptr<platform::ViewController> landing_;
};

// Enrolment by text to another line than the primary one: the line's row is
// tapped on the delivery page, the page shows its number, and Save sends a
// text enrolment to that number alone; the account's bill becomes an e-bill
// by text, and the Billing tab's paperless row then opens the management page.
TEST_F(PaperlessBillingEndToEnd, EnrolmentByTextToALineTappedOnTheDeliveryPage) {
    auto paperless = openPaperless();
    ASSERT_TRUE(paperless);
    EXPECT_TRUE(UIDriver::findText(window_, "555-555-0100")) << "the primary line until another is chosen";

    ASSERT_TRUE(openDelivery());
    for (const char* line : {"Alex's phone", "Family tablet", "Old phone", "Jordan's phone"}) {
        EXPECT_TRUE(UIDriver::scrollToText(window_, line)) << line;
    }
    EXPECT_TRUE(UIDriver::scrollToText(window_, "Use a new e-mail address"));
    tap("Old phone");
    waitFor([&] { return selectedStack()->topViewController() == paperless && UIDriver::findText(window_, "555-555-0102"); });

    saveAndConfirm("Your bill will come by text.");
    EXPECT_EQ(ebillChanges(), json::array({textEnrolment("5555550102")}));
    const auto settings = storedSettings();
    EXPECT_EQ(settings.at("billDeliveryType"), "eBill");
    EXPECT_EQ(settings.at("eBillOptions"), (json{{"eBillDeliveryMethod", "SMS"}, {"phoneNumber", "5555550102"}}));

    // The Billing tab now offers to manage paperless billing, on the line chosen.
    EXPECT_TRUE(UIDriver::waitForText(window_, "Paperless billing"));
    EXPECT_FALSE(UIDriver::findText(window_, "Go paperless"));
    tap("Paperless billing");
    auto managed = waitForScreen<EBillViewController>(
        [](EBillViewController& page) { return !page.tableViewManager()->data().empty(); });
    ASSERT_TRUE(managed);
    EXPECT_EQ(managed->title(), "Manage paperless billing");
    EXPECT_TRUE(UIDriver::findText(window_, "555-555-0102"));
    EXPECT_TRUE(UIDriver::scrollToText(window_, "Go back to paper bills"));
}

// Enrolment by e-mail to an address typed on the new-address page: OK waits
// for a whole address, the paperless page then shows it, and Save sends an
// e-mail enrolment to it with no phone number.
TEST_F(PaperlessBillingEndToEnd, EnrolmentByEmailToANewAddressTypedOnTheNewAddressPage) {
    auto paperless = openPaperless();
    ASSERT_TRUE(paperless);
    ASSERT_TRUE(openDelivery());
    tap("Use a new e-mail address");
    auto form = waitForScreen<EBillNewEmailViewController>(
        [](EBillNewEmailViewController& page) { return page.presenter()->emailtextField() != nullptr; });
    ASSERT_TRUE(form);
    EXPECT_TRUE(UIDriver::findText(window_, "New e-mail address"));
    auto field = form->presenter()->emailtextField();
    auto ok = UIDriver::findText<platform::Button>(window_, "OK");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(UIDriver::typeText(field, "alex.rivera@").ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    EXPECT_FALSE(UIDriver::tap(ok.view).ok()) << "OK waits for a whole address";
    ASSERT_TRUE(UIDriver::typeText(field, "example.com").ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    tap("OK");
    waitFor([&] {
        return selectedStack()->topViewController() == paperless && UIDriver::findText(window_, "alex.rivera@example.com");
    });

    saveAndConfirm("Your bill will come by e-mail.");
    EXPECT_EQ(ebillChanges(), json::array({emailEnrolment("alex.rivera@example.com")}));
    const auto settings = storedSettings();
    EXPECT_EQ(settings.at("billDeliveryType"), "eBill");
    EXPECT_EQ(settings.at("eBillOptions"),
              (json{{"eBillDeliveryMethod", "Email"}, {"emailId", "alex.rivera@example.com"}}));
}

// The same account enrolled by e-mail, with its address on file.
class EnrolledByEmailEndToEnd : public PaperlessBillingEndToEnd {
protected:
    sandbox::SandboxOptions sandboxOptions() const override {
        return changedFixtures("paperless-by-email-fixtures", "gateway/accounts/100000001/billing.json",
                               [](json& billing) {
                                   billing["ebill"]["billDeliveryType"] = "eBill";
                                   billing["ebill"]["eBillOptions"] = {{"eBillDeliveryMethod", "Email"},
                                                                       {"emailId", "alex.rivera@example.com"}};
                               });
    }
};

// On the management page a person picks a line, changes their mind and picks
// the address on file on the delivery page again: Save sends an e-mail
// enrolment to that address.
TEST_F(EnrolledByEmailEndToEnd, TheAddressOnFilePickedAfterALineIsSaved) {
    tap("Paperless billing");
    auto managed = waitForScreen<EBillViewController>(
        [](EBillViewController& page) { return !page.tableViewManager()->data().empty(); });
    ASSERT_TRUE(managed);
    EXPECT_TRUE(UIDriver::findText(window_, "alex.rivera@example.com"));

    ASSERT_TRUE(openDelivery());
    tap("Jordan's phone");
    waitFor([&] { return selectedStack()->topViewController() == managed && UIDriver::findText(window_, "555-555-0103"); });
    ASSERT_TRUE(openDelivery());
    tap("alex.rivera@example.com");
    waitFor([&] {
        return selectedStack()->topViewController() == managed && UIDriver::findText(window_, "alex.rivera@example.com");
    });

    saveAndConfirm("Your bill will come by e-mail.");
    EXPECT_EQ(ebillChanges(), json::array({emailEnrolment("alex.rivera@example.com")}));
}

} // namespace paperless_billing_tests
} // namespace veltro::testing

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingTest.hpp"

namespace billing_landing_row_actions_tests {

using platform::UIDriver;
using veltro::BillingLandingPresenter;
using veltro::getLocalizedString;
using veltro::testing::BillingLandingTest;
using json = nlohmann::json;

// A screen standing for one a row opens.
class BillingRowsTargetScreen : public veltro::AppBaseViewController {};

// "MM/YY" of the month `offset` months from now.
std::string expiryMonthsFromNow(int offset) {
    auto now = platform::Calendar::current().components(platform::Clock::current()->now());
    int month = now->month + offset;
    int year = now->year;
    while (month < 1) {
        month += 12;
        --year;
    }
    while (month > 12) {
        month -= 12;
        ++year;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%02d/%02d", month, year % 100);
    return text;
}

class BillingLandingRowActionsTest : public BillingLandingTest {
protected:
    void SetUp() override {
        BillingLandingTest::SetUp();
        answerRows({{"Payments", {"AUTOPAY_ENROLL", "AUTOPAY_MANAGE", "SCHEDULED_PAYMENTS", "SERVICE_CREDIT", "LOST"}}});
        platform::Storyboard::registerScene("ManagePayment", "ManagePayment",
                                            [] { return std::make_shared<BillingRowsTargetScreen>(); }, true);
        // The enrolment page without its presenter: it loads nothing over the gate's answers.
        platform::Storyboard::registerScene("Autopay", "Autopay",
                                            [] { return std::make_shared<veltro::AutopayViewController>(); }, true);
        platform::Storyboard::registerScene("SCHEDULED_PAYMENTS", "SCHEDULED_PAYMENTS",
                                            [] { return std::make_shared<BillingRowsTargetScreen>(); }, true);
    }
    std::shared_ptr<platform::NavigationController> billingStack() const {
        return stackAt(veltro::TabViewController::INDEX_BILLING);
    }
    // Back to the landing screen with nothing over it.
    void backToLanding() {
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, getLocalizedString("Cancel"));
        billingStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    void tapRow(const std::string& id) {
        auto row = shownRow(id);
        ASSERT_TRUE(row) << id;
        presenter()->selectedItem(row);
        loop->runUntilIdle();
    }
    // What the automatic-payment enrolment tap led to.
    std::string enrolmentOutcome() const {
        if (auto alert = shownAlert()) {
            if (alert->message() == getLocalizedString("Billing.QuickPay.AutoPayAlert")) return "add-method alert";
            if (alert->message() == getLocalizedString("PaymentMethod.Expired.Description")) return "expired alert";
            return "other alert";
        }
        if (std::dynamic_pointer_cast<veltro::AutopayViewController>(billingStack()->topViewController())) {
            return "enrolment";
        }
        return "nothing";
    }
};

// The gate before automatic-payment enrolment: no stored method offers to
// add one, a single credit card whose stored "MM/yy" expiry has passed says
// so (the application's one expiry rule); anything else opens enrolment.
TEST_F(BillingLandingRowActionsTest, TheEnrolmentGateReadsTheStoredMethods) {
    json noExpiry = card("PM-9", "CREDIT_CARD", "");
    noExpiry.erase("expDate");
    struct Case {
        std::string name;
        json methods;
        std::string outcome;
    };
    const std::vector<Case> cases{
        {"no stored method", json::array(), "add-method alert"},
        {"one card expired 01/20", json::array({card("PM-1", "CREDIT_CARD", "01/20")}), "expired alert"},
        {"an expiry with a one-digit month", json::array({card("PM-1", "CREDIT_CARD", "1/20")}), "enrolment"},
        {"an expiry with a four-digit year", json::array({card("PM-1", "CREDIT_CARD", "01/2020")}), "enrolment"},
        {"one card expired last month", json::array({card("PM-1", "CREDIT_CARD", expiryMonthsFromNow(-1))}),
         "expired alert"},
        {"one card expiring this month", json::array({card("PM-1", "CREDIT_CARD", expiryMonthsFromNow(0))}),
         "enrolment"},
        {"an expiry without a slash", json::array({card("PM-1", "CREDIT_CARD", "0120")}), "enrolment"},
        {"one expired debit card", json::array({card("PM-1", "DEBIT_CARD", "01/20")}), "enrolment"},
        {"one card without an expiry", json::array({noExpiry}), "enrolment"},
        {"two methods, one an expired card",
         json::array({card("PM-1", "CREDIT_CARD", "01/20"), card("PM-2", "CHECKING_ACCOUNT", "")}), "enrolment"},
    };
    bool opened = false;
    for (const auto& c : cases) {
        answerBill(status(), c.methods);
        if (opened) {
            reload();
        } else {
            openBillingTab();
            opened = true;
        }
        const auto warnings = std::count_if(analytics->events.begin(), analytics->events.end(),
                                            [](const auto& e) { return e.name.find("Warning") != std::string::npos; });
        tapRow("AUTOPAY_ENROLL");
        EXPECT_EQ(enrolmentOutcome(), c.outcome) << c.name;
        const auto warned = std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [](const auto& e) { return e.name.find("Warning") != std::string::npos; });
        EXPECT_EQ(warned - warnings, c.outcome == "add-method alert" ? 1 : 0) << c.name;
        if (auto alert = shownAlert()) {
            EXPECT_EQ(alert->alertTitle().value_or("-"), "") << c.name;
            EXPECT_EQ(alertTitles(alert).back(), getLocalizedString("Cancel")) << c.name;
        }
        EXPECT_FALSE(presenter()->selectedPaymentId()) << c.name;
        backToLanding();
    }
}

// Two taps that reach the landing before its screen has changed (the
// enrolment row twice, or the row and the call to action) open one
// enrolment page, or one alert; once it is on screen the tap works again.
TEST_F(BillingLandingRowActionsTest, ADoubleEnrolmentTapOpensOnePage) {
    cta->item = item("AUTOPAY", "Save with automatic payment");
    answerBill(status(), json::array({card("PM-1", "CREDIT_CARD", expiryMonthsFromNow(2))}));
    openBillingTab();
    const auto enrolmentPages = [this] {
        const auto& stack = billingStack()->viewControllers();
        return std::count_if(stack.begin(), stack.end(), [](const auto& screen) {
            return std::dynamic_pointer_cast<veltro::AutopayViewController>(screen) != nullptr;
        });
    };
    auto row = shownRow("AUTOPAY_ENROLL");
    ASSERT_TRUE(row);
    for (const bool fromTheCallToAction : {false, true}) {
        presenter()->selectedItem(row);
        if (fromTheCallToAction) {
            presenter()->onTapCTA();
        } else {
            presenter()->selectedItem(row);
        }
        loop->runUntilIdle();
        EXPECT_EQ(enrolmentPages(), 1) << fromTheCallToAction;
        EXPECT_EQ(billingStack()->viewControllers().size(), 2u) << fromTheCallToAction;
        backToLanding();
    }

    // A gate's alert is shown once too.
    answerBill(status(), json::array());
    reload();
    presenter()->selectedItem(row = shownRow("AUTOPAY_ENROLL"));
    presenter()->selectedItem(row);
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->presentedViewController()) << "one alert";
    EXPECT_EQ(enrolmentOutcome(), "add-method alert");
    backToLanding();
    tapRow("AUTOPAY_ENROLL");
    EXPECT_EQ(enrolmentOutcome(), "add-method alert") << "the tap is free again";
}

// The alerts' first buttons: the add-method alert opens the add-method screen
// reporting back to the landing; the expired-card alert runs the expired-card
// row, which opens the stored methods.
TEST_F(BillingLandingRowActionsTest, TheAlertsOpenTheAddMethodScreenAndTheStoredMethods) {
    answerBill(status(), json::array());
    openBillingTab();
    tapRow("AUTOPAY_ENROLL");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alertTitles(alert),
              (std::vector<std::string>{getLocalizedString("Billing.QuickPay.Add"), getLocalizedString("Cancel")}));
    UIDriver::tapAlertAction(alert, getLocalizedString("Billing.QuickPay.Add"));
    loop->runUntilIdle();
    auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(billingStack()->topViewController());
    ASSERT_TRUE(adding);
    ASSERT_TRUE(adding->presenter());
    EXPECT_EQ(adding->presenter()->delegate(), std::static_pointer_cast<veltro::AddPaymentDelegate>(presenter()));

    // A method saved there opens enrolment with it.
    adding->presenter()->delegate()->payment("PM-NEW");
    loop->runUntilIdle();
    auto enrolment = std::dynamic_pointer_cast<veltro::AutopayViewController>(billingStack()->topViewController());
    ASSERT_TRUE(enrolment);
    EXPECT_EQ(enrolment->selectedPaymentId(), "PM-NEW");
    EXPECT_EQ(presenter()->selectedPaymentId(), "PM-NEW");
    backToLanding();

    answerBill(status(), json::array({card("PM-1", "CREDIT_CARD", "01/20")}));
    reload();
    tapRow("AUTOPAY_ENROLL");
    alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{getLocalizedString("Continue"), getLocalizedString("Cancel")}));
    UIDriver::tapAlertAction(alert, getLocalizedString("Continue"));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<BillingRowsTargetScreen>(billingStack()->topViewController()))
        << "the stored methods";
}

// The method choice: "AUTOPAY_MANAGE" opens it without the tab bar and with
// the landing as both its listeners; a method picked there opens enrolment.
TEST_F(BillingLandingRowActionsTest, TheMethodChoiceReportsBackAndOpensEnrolmentWithThePickedMethod) {
    answerBill(status(), json::array({card("PM-1", "CREDIT_CARD", "08/39", true)}));
    openBillingTab();
    tapRow("AUTOPAY_MANAGE");
    auto choice = std::dynamic_pointer_cast<veltro::SelectPaymentViewController>(billingStack()->topViewController());
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->hidesBottomBarWhenPushed());
    auto choicePresenter = choice->selectPaymentPresenter();
    ASSERT_TRUE(choicePresenter);
    EXPECT_EQ(choicePresenter->delegate(), std::static_pointer_cast<veltro::SelectPaymentDelegate>(presenter()));
    EXPECT_EQ(choicePresenter->addPaymentDelegate(), std::static_pointer_cast<veltro::AddPaymentDelegate>(presenter()));
    choicePresenter->delegate()->selectedPayment("PM-1");
    loop->runUntilIdle();
    auto enrolment = std::dynamic_pointer_cast<veltro::AutopayViewController>(billingStack()->topViewController());
    ASSERT_TRUE(enrolment);
    EXPECT_EQ(enrolment->selectedPaymentId(), "PM-1");
}

// Taps on other rows: the scheduled payments report their page first, the
// service credit its action and takes the "view my bill" title before its
// own action runs; a row whose action cannot run takes the tab back to its root.
TEST_F(BillingLandingRowActionsTest, OtherRowsReportAndRunTheirOwnAction) {
    answerBill(status(-5.0), json::array({card("PM-1", "CREDIT_CARD", "08/39", true)}));
    openBillingTab();
    tapRow("SCHEDULED_PAYMENTS");
    EXPECT_TRUE(lastEvent("page", "Bill Summary - FDP"));
    EXPECT_TRUE(std::dynamic_pointer_cast<BillingRowsTargetScreen>(billingStack()->topViewController()));
    backToLanding();

    auto credit = shownRow("SERVICE_CREDIT");
    ASSERT_TRUE(credit);
    tapRow("SERVICE_CREDIT");
    EXPECT_EQ(credit->title, getLocalizedString("ViewMyBill"));
    EXPECT_TRUE(lastEvent("action", "Clicked - Service Credit"));
    backToLanding();

    billingStack()->pushViewController(std::make_shared<BillingRowsTargetScreen>(), false);
    loop->runUntilIdle();
    auto lost = veltroui::ListRowItem::make({.id = "LOST", .action = rizirara::Action::NAV, .actionURI = "NO_SUCH_SCREEN"});
    presenter()->selectedItem(lost);
    loop->runUntilIdle();
    EXPECT_EQ(billingStack()->topViewController(), landing()) << "an action that cannot run pops to the root";
}

// The call-to-action card's tap: reported with its title; an automatic-payment
// call to action goes through the enrolment gate, any other runs its own action.
TEST_F(BillingLandingRowActionsTest, TheCallToActionTapReportsAndRunsThroughTheGateOrItsAction) {
    cta->item = item("AUTOPAY", "Save with automatic payment");
    answerBill(status(), json::array());
    openBillingTab();
    presenter()->onTapCTA();
    loop->runUntilIdle();
    EXPECT_TRUE(lastEvent("action", "CTA:Save with automatic payment"));
    EXPECT_EQ(enrolmentOutcome(), "add-method alert");
    backToLanding();

    auto row = presenter()->buildCTAListRowItem(*item("SCHEDULED_PAYMENTS", "Your payments", "internal",
                                                      "SCHEDULED_PAYMENTS"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier);
    EXPECT_EQ(row->subTitle, "Your payments text");
    cta->item = item("SCHEDULED_PAYMENTS", "Your payments", "internal", "SCHEDULED_PAYMENTS");
    answerBill(status(), json::array());
    reload();
    presenter()->onTapCTA();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<BillingRowsTargetScreen>(billingStack()->topViewController()));
}

} // namespace billing_landing_row_actions_tests

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingTest.hpp"

namespace billing_landing_presenter_tests {

using veltro::ErrorConstants;
using veltro::ErrorEntity;
using veltro::testing::BillingLandingTest;
using json = nlohmann::json;

class BillingLandingPresenterTest : public BillingLandingTest {};

// An owner's Billing tab: the call to action on top of the card stack, the
// server's rows by id and account state under their section titles in upper
// case, and one "Bill Summary" page with the automatic-payment flag.
TEST_F(BillingLandingPresenterTest, AnOwnersLoadBuildsTheCallToActionTheRowsAndReportsTheSummary) {
    cta->item = item("cta-billing", "Your bill is ready");
    answerBill(status(), json::array({card("PM-1", "CREDIT_CARD", "08/39", true)}), "Paper");
    answerRows({{"Payments", {"PAYMENT_METHOD_ADD", "PAYMENT_METHOD_MANAGE", "AUTOPAY_ENROLL", "AUTOPAY_MANAGE",
                              "PAYMENT_ACTIVITY"}},
                {"Bill", {"ENROLL_EBILL", "MANAGE_EBILL", "BILL", "BILL_PDF", "SERVICE_CREDIT"}}});
    openBillingTab();

    auto landing = presenter();
    ASSERT_TRUE(landing->billingPresenter()->billingViewModel());
    EXPECT_EQ(shownSections(),
              (std::vector<std::string>{"PAYMENTS: PAYMENT_METHOD_MANAGE AUTOPAY_MANAGE PAYMENT_ACTIVITY",
                                        "BILL: ENROLL_EBILL BILL BILL_PDF"}));
    EXPECT_EQ(cta->tabs, std::vector<veltro::TabTypes>{veltro::TabTypes::Billing});
    EXPECT_EQ(actionList->tabs,
              std::vector<rizirara::ActionListEntity::ActionListTabTypes>{
                  rizirara::ActionListEntity::ActionListTabTypes::Billing});
    auto stack = this->landing()->stackView();
    ASSERT_TRUE(stack);
    ASSERT_TRUE(landing->ctaView());
    ASSERT_FALSE(stack->arrangedSubviews().empty());
    EXPECT_EQ(stack->arrangedSubviews().front(), landing->ctaView()) << "the call to action is on top";
    EXPECT_FALSE(landing->ctaView()->isHidden());
    EXPECT_EQ(summaryPages(true), 1);
    auto page = lastEvent("page", "Bill Summary");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->data.at("app.autopay"), "true");
    // The list rows reached the table under the page's cards.
    EXPECT_EQ(this->landing()->tableViewManager()->tableView()->numberOfSections(), 2);
}

// Rows shown by the loaded state: stored methods, automatic payment, the
// paperless answer (none when its load failed) and a bill to show. A section
// whose rows are all hidden stays, empty, in its place.
TEST_F(BillingLandingPresenterTest, RowsFollowStoredMethodsAutomaticPaymentPaperlessAndTheBill) {
    struct Case {
        const char* name;
        json methods;
        std::optional<std::string> delivery;
        double billSequence;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"no methods, paper, a bill", json::array(), "Paper", 3,
         {"ROWS: PAYMENT_METHOD_ADD AUTOPAY_ENROLL ENROLL_EBILL BILL BILL_PDF OTHER", "BILL: BILL BILL_PDF",
          "MORE: OTHER"}},
        {"a method without automatic payment, paperless", json::array({card("PM-1", "DEBIT_CARD", "01/20")}), "eBill",
         -1,
         {"ROWS: PAYMENT_METHOD_MANAGE AUTOPAY_ENROLL MANAGE_EBILL BILL BILL_PDF OTHER", "BILL: BILL BILL_PDF",
          "MORE: OTHER"}},
        {"automatic payment, paperless state unknown, no bill yet",
         json::array({card("PM-1", "CREDIT_CARD", "08/39", true)}), std::nullopt, 0,
         {"ROWS: PAYMENT_METHOD_MANAGE AUTOPAY_MANAGE MANAGE_EBILL OTHER", "BILL:", "MORE: OTHER"}},
    };
    answerRows({{"Rows", {"PAYMENT_METHOD_ADD", "PAYMENT_METHOD_MANAGE", "AUTOPAY_ENROLL", "AUTOPAY_MANAGE",
                          "ENROLL_EBILL", "MANAGE_EBILL", "BILL", "BILL_PDF", "OTHER"}},
                {"Bill", {"BILL", "BILL_PDF"}},
                {"More", {"OTHER"}}});
    bool opened = false;
    for (const auto& c : cases) {
        answerBill(status(80.0, c.billSequence), c.methods, c.delivery);
        if (opened) {
            reload();
        } else {
            openBillingTab();
            opened = true;
        }
        EXPECT_EQ(shownSections(), c.shown) << c.name;
        EXPECT_EQ(presenter()->enrolledInEBill(), c.delivery ? std::optional(*c.delivery == "eBill") : std::nullopt)
            << c.name;
    }
}

// The service-credit row follows the balance of each load: a credit (even of
// one cent) puts it alone in its own section ahead of the section it came
// in; a later load with no credit, or with no balance at all, shows no
// credit row.
TEST_F(BillingLandingPresenterTest, TheServiceCreditRowFollowsTheBalanceOfEachLoad) {
    answerRows({{"Payments", {"PAYMENT_ACTIVITY"}}, {"Bill", {"BILL", "SERVICE_CREDIT"}}});
    struct Case {
        std::optional<double> balance;
        bool credit;
    };
    const std::vector<Case> loads{{-0.01, true}, {0.0, false}, {-25.0, true}, {std::nullopt, false}};
    answerBill(status(loads.front().balance), json::array());
    openBillingTab();
    bool first = true;
    for (const auto& load : loads) {
        if (!first) {
            answerBill(status(load.balance), json::array());
            reload();
        }
        first = false;
        const std::string name = load.balance ? std::to_string(*load.balance) : "no balance";
        EXPECT_EQ(presenter()->hasServiceCredits(), load.credit) << name;
        if (load.credit) {
            EXPECT_EQ(shownSections(), (std::vector<std::string>{"PAYMENTS: PAYMENT_ACTIVITY", ": SERVICE_CREDIT",
                                                                 "BILL: BILL"}))
                << name;
            auto credit = shownRow("SERVICE_CREDIT");
            ASSERT_TRUE(credit);
            EXPECT_EQ(credit->subTitle, "SERVICE_CREDIT text");
            EXPECT_EQ(credit->isCardView, true);
            EXPECT_EQ(credit->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier);
        } else {
            EXPECT_EQ(shownSections(), (std::vector<std::string>{"PAYMENTS: PAYMENT_ACTIVITY", "BILL: BILL"})) << name;
        }
    }
}

// A device user's Billing tab shows express payment: the landing page loads nothing.
TEST_F(BillingLandingPresenterTest, ADeviceUserGetsExpressPayAndNoLoad) {
    answerBill(status(), json::array());
    openBillingTab("DEVICE_USER");
    auto stack = std::dynamic_pointer_cast<veltro::BillingTabNavigationController>(
        stackAt(veltro::TabViewController::INDEX_BILLING));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->topViewController(), std::static_pointer_cast<platform::ViewController>(stack->expressPayViewController()));
    EXPECT_EQ(requestsTo(summaryURL()), 0);
    EXPECT_TRUE(cta->tabs.empty());
    EXPECT_FALSE(presenter()->billingPresenter()->billingViewModel());
}

// The question whether express payment takes the tab fails: the error is
// shown (the refresh view) and reported, and the page loads nothing.
TEST_F(BillingLandingPresenterTest, AFailedExpressPayQuestionShowsTheErrorAndLoadsNothing) {
    answerBill(status(), json::array());
    answerRole("ACCOUNT_OWNER");
    showShell();
    fake->script(usersURL(), rizirara::testing::Answer::respond(500, "{}"));
    rizirara::GatewayCache::clear(veltro::CacheNames::allUsers, "");
    presenter()->setCtaInteractor(cta);
    presenter()->setActionListInterator(actionList);
    shell->setBillingTabIndex();
    loop->runUntilIdle();
    ASSERT_TRUE(presenter()->refreshView());
    EXPECT_TRUE(presenter()->refreshView()->superview());
    EXPECT_EQ(requestsTo(summaryURL()), 0);
    EXPECT_TRUE(cta->tabs.empty());
    EXPECT_EQ(summaryPages(false), 1);
}

// Failures of the loads: the bill card's covers the page with the refresh
// view and builds nothing (reported by the card, by the landing at once and
// again after the group); the
// paperless state's and the action list's still give the built page.
TEST_F(BillingLandingPresenterTest, ABillCardFailureShowsTheRefreshViewAndOtherFailuresStillBuildThePage) {
    answerRows({{"Bill", {"ENROLL_EBILL", "MANAGE_EBILL"}}});
    answerBill(status(), json::array());
    fake->script(summaryURL(), rizirara::testing::Answer::respond(500, "{}"));
    openBillingTab();
    auto landing = presenter();
    EXPECT_TRUE(landing->errorEntity());
    ASSERT_TRUE(landing->refreshView());
    EXPECT_TRUE(landing->refreshView()->superview());
    EXPECT_TRUE(landing->displayedSections().empty());
    EXPECT_EQ(summaryPages(true), 0);
    EXPECT_EQ(summaryPages(false), 3) << "by the card, by the landing at once and after the group";

    // The next appearance loads again: the paperless and action-list loads fail.
    answerBill(status(), json::array(), std::nullopt);
    actionList->error = std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL);
    reload();
    EXPECT_FALSE(landing->errorEntity());
    EXPECT_FALSE(landing->refreshView() && landing->refreshView()->superview());
    EXPECT_EQ(landing->enrolledInEBill(), std::nullopt);
    EXPECT_TRUE(shownSections().empty()) << "no server rows";
    EXPECT_EQ(summaryPages(true), 1);
    EXPECT_EQ(summaryPages(false), 5) << "the paperless and action-list failures";
}

// The call to action: a parse failure is no failure (no report, no card);
// any other failure is reported and leaves no card.
TEST_F(BillingLandingPresenterTest, ACallToActionThatFailsLeavesNoCardAndOnlyOtherThanParseFailuresAreReported) {
    answerBill(status(), json::array());
    cta->error = std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER);
    openBillingTab();
    EXPECT_FALSE(presenter()->ctaBillingEntity());
    EXPECT_FALSE(presenter()->ctaView());
    EXPECT_EQ(summaryPages(false), 0);

    cta->error = std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL);
    answerBill(status(), json::array());
    reload();
    EXPECT_FALSE(presenter()->ctaView());
    EXPECT_EQ(summaryPages(false), 1);
    EXPECT_EQ(summaryPages(true), 2);
}

// An appearance while a load is under way starts a new load: the page is
// built once, from the newer load; the older one's answers are dropped.
TEST_F(BillingLandingPresenterTest, AnOverlappingAppearanceBuildsThePageOnceFromTheNewerLoad) {
    answerRows({{"Bill", {"BILL"}}});
    answerBill(status(), json::array());
    openBillingTab();
    const int built = summaryPages(true);
    answerBill(status(-3.0), json::array());
    presenter()->presentScene();
    presenter()->presentScene();
    loop->runUntilIdle();
    EXPECT_EQ(summaryPages(true), built + 1);
    EXPECT_TRUE(presenter()->hasServiceCredits());
    EXPECT_EQ(shownSections(), std::vector<std::string>{"BILL: BILL"});
}

} // namespace billing_landing_presenter_tests

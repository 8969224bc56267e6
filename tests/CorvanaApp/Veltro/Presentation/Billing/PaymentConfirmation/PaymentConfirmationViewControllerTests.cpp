/*
 * Checks the payment confirmation screen from its rows to the way out, mostly by pushing the real
 * controller on a navigation stack and reading its table, its page events and its announcements.
 * The fixture supplies the payment, card and bill values, opens the screen over filler screens and
 * flattens its table to short strings, so that a test compares whole lists in order. Two tests
 * call the row builders directly instead, where only the rows, the log or the dismiss block
 * matter. Tests that open several confirmations in a loop pop to the root and drain the event loop
 * after each case, because the stack is shared between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewEntityBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPaymentConfirmationViewEntityBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/StoreReview.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace payment_confirmation_view_controller_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::AutoPayInfo;
using veltro::ConfirmationViewModel;
using veltro::getLocalizedString;
using veltro::PaymentConfirmationViewController;
using Type = veltro::PaymentConfirmationViewController::PaymentConfirmationType;

// A screen between the tab's root and the confirmation.
class PaymentStepScreen : public veltro::AppBaseViewController {};

// Shared set-up and sample values for the tests below. The samples are fixed on purpose: the
// expected strings, such as "#CNF-77" and "Visa-*1111", are written out in the tests, so a change
// to a value here has to be made there too.
class PaymentConfirmationTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines after it already use the event loop and its
        // clock.
        ScreenTest::SetUp();
        // Noon on 3 March 2026 lies before both due dates used below, 15 March and 15 April, so
        // they are future days whenever the tests are run. The clock is set before the session
        // starts, so the session begins at that time.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        // The review counter is global and would otherwise carry over from one test to the next.
        platform::StoreReview::reset();
    }
    // The amount is a bare 42.5, so that the "$42.50" expected in the rows shows the formatting at
    // work. The date is already text and is expected back unchanged.
    static ConfirmationViewModel payment(rizirara::PaymentType type = rizirara::PaymentType::CreditCard) {
        return {.amount = 42.5, .date = "3/3/26", .confirmation = "CNF-77", .paymentMethodNickName = "Visa-*1111",
                .type = type};
    }
    static std::shared_ptr<rizirara::PaymentMethodEntity> storedMethod(std::optional<std::string> nickname,
                                                                        bool withNumber = true) {
        // The security code is always present, so that the log test has a value to look for.
        // Number and nickname are left out of the JSON altogether when not wanted, rather than
        // written as null.
        json value = {{"id", "PM-9"}, {"type", "CREDIT_CARD"}, {"securityCode", "737"}};
        if (withNumber) value["number"] = "4111111111111111";
        if (nickname) value["nickname"] = *nickname;
        return std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value));
    }
    static std::shared_ptr<rizirara::FinancialStatus> bill(std::optional<std::string> nextDueDate,
                                                           double totalDue = 80) {
        // The bill's own due date is fixed at 15 March. Callers vary only the total due and the
        // next due date, the two values that decide which day the automatic-payment rows show.
        json value = {{"aslAccount", false}, {"totalDue", totalDue}, {"recentPaymentsTotal", 0},
                      {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2}};
        if (nextDueDate) value["nextDueDate"] = *nextDueDate;
        return std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(value));
    }
    // Opens the confirmation the way a payment does: set up, then pushed over `steps` screens.
    std::shared_ptr<PaymentConfirmationViewController> open(std::optional<Type> type,
                                                            std::optional<ConfirmationViewModel> data,
                                                            std::optional<AutoPayInfo> info = std::nullopt,
                                                            int steps = 2) {
        // With the default of two steps, going back one screen from the confirmation would not
        // reach the root, so a test can tell a single pop from a pop to the root.
        for (int i = 0; i < steps; ++i) push(std::make_shared<PaymentStepScreen>());
        auto screen = std::dynamic_pointer_cast<PaymentConfirmationViewController>(
            veltro::Utils::getStoryboardInitialViewController("PaymentConfirmation"));
        EXPECT_TRUE(screen);
        // Type, data and enrolment are all given before the push, so they are in place when the
        // screen first appears. Each may be empty, and the tests use that to open a confirmation
        // that lacks its data.
        screen->setType(type);
        screen->setConfirmationData(std::move(data));
        screen->setAutoPayInfo(std::move(info));
        return push(screen);
    }
    // The shown rows as "label=value" for details, "OK", "note:<text>" and "header:<text>"; spacers left out.
    std::vector<std::string> shownRows(const std::shared_ptr<PaymentConfirmationViewController>& screen) const {
        std::vector<std::string> shown;
        auto manager = screen->tableViewManager();
        // Without a table manager the result is an empty list, so a comparison with expected rows
        // fails with a readable difference instead of a crash.
        if (!manager) return shown;
        for (const auto& section : manager->data()) {
            for (const auto& row : section.listRowItems) {
                // The button is recognised by its class before any id or title is looked at, so it
                // is not taken for a header. "OK" is a fixed marker here, not the button's own
                // text.
                if (std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(row)) {
                    shown.push_back("OK");
                } else if (row->id == "LIST_ROW_CELL_09") {
                    shown.push_back(row->attributedTitle->string() + "=" + row->attributedSubTitle->string());
                } else if (row->id == "LIST_ROW_CELL_01") {
                    shown.push_back("note:" + row->attributedTitle->string());
                } else if (row->title) {
                    // Reached only by rows that are neither the button nor one of the two ids
                    // above. A row without a title falls through all the branches and is dropped.
                    shown.push_back("header:" + *row->title);
                }
            }
        }
        return shown;
    }
    static std::string t(const char* key) { return getLocalizedString(key); }
};

// The rows of a one-time payment: the express payment adds the account's
// number after the header and the legal note at the end.
TEST_F(PaymentConfirmationTest, AOneTimePaymentShowsItsFactsOkAndTheNotes) {
    const std::vector<std::string> billPay{
        "header:" + t("Payment.Confirmation.Success"),
        t("Payment.Confirmation.Confirmation") + "=#CNF-77",
        t("Billing.PaymentAmount.Label") + "=$42.50",
        t("Billing.PaymentDate.Label") + "=3/3/26",
        t("Payment.Confirmation.PaymentMethod") + "=Visa-*1111",
        "OK",
        "note:" + t("Payment.Confirmation.DelayWarning"),
    };
    // Earlier notices are cleared so that the comparison below can demand exactly one
    // announcement, the one made by this screen.
    platform::AccessibilityNotice::clearNotices();
    auto screen = open(Type::billPay, payment());
    EXPECT_EQ(shownRows(screen), billPay);
    EXPECT_EQ(platform::AccessibilityNotice::announcements(), std::vector<std::string>{t("Payment.Confirmation.Success")})
        << "the success is said as the screen comes in";
    // This counts the raw rows, including those that shownRows drops: 12 rows with 7 shown leave 5
    // others. It catches a lost or doubled spacer that the list above cannot see.
    EXPECT_EQ(screen->tableViewManager()->data().at(0).listRowItems.size(), 12u);
    EXPECT_TRUE(screen->navigationItem().hidesBackButton());
    EXPECT_EQ(screen->navigationTitle(), t("Payment.Confirmation.PaymentConfirmation"));

    auto express = open(Type::expressPay, payment());
    auto expected = billPay;
    // Nothing in this test has loaded the account's lines, so the row is there with its label and
    // nothing after the equals sign.
    expected.insert(expected.begin() + 1, t("Report.Issue.Phone") + "=");
    expected.push_back("note:" + t("Payment.Confirmation.LegalText"));
    EXPECT_EQ(shownRows(express), expected);
    // Nine of these rows are shown: the seven of the bill payment, the number and the legal note.
    // The other six are rows that shownRows leaves out.
    EXPECT_EQ(express->tableViewManager()->data().at(0).listRowItems.size(), 15u);
}

// "OK" always leaves the confirmation: to the root of the stack, and for an
// express payment to the express-pay screen, or the root when that screen is
// not in the stack. A confirmation opened without its data still offers it.
// "OK" leaves it, and with it the hold it keeps on a new start's link.
TEST_F(PaymentConfirmationTest, OkAlwaysLeavesTheConfirmation) {
    struct Case {
        std::string name;
        std::optional<Type> type;
        std::optional<ConfirmationViewModel> data;
        bool expressPayInStack;
        std::string landsOn;  // "root" or "express"
    };
    const std::vector<Case> cases{
        {"bill payment", Type::billPay, payment(), false, "root"},
        {"no type", std::nullopt, payment(), false, "root"},
        {"bill payment without data", Type::billPay, std::nullopt, false, "root"},
        {"autopay without its enrolment", Type::autopay, std::nullopt, false, "root"},
        {"express pay over its screen", Type::expressPay, payment(), true, "express"},
        {"express pay without its screen", Type::expressPay, payment(), false, "root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<veltro::ExpressPayBillingViewController> expressPay;
        // Pushed before open() adds its two filler screens, so the stack is root, express pay,
        // filler, filler, confirmation. "OK" therefore has to go back past both fillers and stop
        // at the express-pay screen.
        if (c.expressPayInStack) expressPay = push(std::make_shared<veltro::ExpressPayBillingViewController>());
        auto screen = open(c.type, c.data);
        // In sight, the payment's result keeps a new start's link waiting.
        EXPECT_TRUE(screen->holdsNewStart());
        EXPECT_TRUE(window->holdsNewStart());
        // The tap goes through the window by the visible text, so the button must be on screen,
        // not merely in the table's data. A failed tap ends the whole test, as the checks after it
        // would mean nothing.
        ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Payment.Confirmation.OK")).ok())
            << UIDriver::lastResult().reason();
        // The loop is drained so that leaving the screen has finished before its state is asked
        // for.
        loop->runUntilIdle();
        // The local pointer keeps the controller alive after it has left the stack, so it can
        // still be questioned here.
        EXPECT_FALSE(screen->holdsNewStart()) << "left";
        EXPECT_FALSE(window->holdsNewStart());
        if (c.landsOn == "express") {
            EXPECT_EQ(topScreen(), expressPay);
        } else {
            EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
        }
        // The express case ends with the express-pay screen still on the stack. Without this pop,
        // the next case would start above it and could land there instead of at the root.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The page event of each kind of confirmation, on every appearance, with a
// review request after it; an express payment reports nothing.
TEST_F(PaymentConfirmationTest, EachAppearanceReportsThePageOfItsKind) {
    struct Case {
        std::string name;
        std::optional<Type> type;
        rizirara::PaymentType paid;
        std::string page;  // "" for none
        std::string subsection;
        std::string paymentType;
    };
    const std::vector<Case> cases{
        {"card", Type::billPay, rizirara::PaymentType::CreditCard, "Payment Confirmation", "Billing",
         "Credit Debit Card"},
        {"checking", Type::billPay, rizirara::PaymentType::Checking, "Payment Confirmation", "Billing", "ACH"},
        {"wallet", std::nullopt, rizirara::PaymentType::ApplePay, "Payment Confirmation", "Billing", "Apple Pay"},
        {"savings", Type::partialPayoff, rizirara::PaymentType::Savings, "Payment Confirmation", "Billing",
         "Credit Debit Card"},
        {"payoff", Type::zuvaPayoff, rizirara::PaymentType::Checking, "Lump Sum Payment Confirmation", "Account",
         "ACH"},
        {"express", Type::expressPay, rizirara::PaymentType::CreditCard, "", "", ""},
        // An enrolment tells no kind of payment, whatever data the screen holds.
        {"autopay", Type::autopay, rizirara::PaymentType::CreditCard, "Autopay Confirmation", "Billing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and review requests pile up across cases, so both are reset before the screen
        // opens; the counts of two below hold for one case alone.
        analytics->events.clear();
        platform::StoreReview::reset();
        auto screen = open(c.type, payment(c.paid), std::nullopt, 1);
        // Covering the confirmation and going back makes it appear a second time: once on opening,
        // once on return. That is where the two review requests and the two page events come from.
        push(std::make_shared<PaymentStepScreen>());
        UIDriver::goBack(selectedStack());
        loop->runUntilIdle();
        std::vector<veltro::testing::ScreenAnalytics::Event> pages;
        for (const auto& event : analytics->events) {
            // The filler screens and the root may report pages of their own, so only page events
            // with "Confirmation" in the name are kept.
            if (event.kind == "page" && event.name.find("Confirmation") != std::string::npos) pages.push_back(event);
        }
        // Checked before the branch on the page name, so it also holds for the express payment,
        // which sends no page event but still asks for a review.
        EXPECT_EQ(platform::StoreReview::requestCount(), 2);
        if (c.page.empty()) {
            EXPECT_TRUE(pages.empty());
        } else {
            // The count must be right before the first event is read by index. The second event is
            // checked by this count alone.
            ASSERT_EQ(pages.size(), 2u);
            EXPECT_NE(pages[0].name.find(c.page), std::string::npos) << pages[0].name;
            EXPECT_EQ(pages[0].data.at("app.paymentType"), c.paymentType);
            EXPECT_EQ(pages[0].data.at("app.selfServiceComplete"), "1");
            // The type is optional here. An empty one compares unequal to the payoff, so the case
            // without a type expects "Pay Bill".
            EXPECT_EQ(pages[0].data.at("app.selfServiceType"),
                      c.type == Type::zuvaPayoff ? "Lump Sum Purchase" : "Pay Bill");
            EXPECT_EQ(pages[0].data.at("app.siteSubSection"), c.subsection);
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The automatic-payment confirmation: the method and the next payment's
// day. Without a next due date that day is not known and its row is left
// out (it never shows today).
TEST_F(PaymentConfirmationTest, AnAutomaticPaymentShowsItsMethodAndTheNextPaymentDayWhenKnown) {
    // Has to stay equal to the due date written in bill(), because the first case expects that day
    // in its row.
    const auto dueDate = *veltro::toDate("2026-03-15");
    const auto nextDueDate = *veltro::toDate("2026-04-15");
    const std::string head = "header:" + t("Autopay.Confirmation.AutoPaySuccess");
    const std::string methodRow = t("Payment.Confirmation.PaymentMethod") + "=Everyday card";
    const std::string note = "note:" + t("Autopay.Comments.AutoPayConfirmation");
    const std::string nextDay = t("Billing.QuickPay.NextPaymentDate") + "=";
    struct Case {
        std::string name;
        std::shared_ptr<rizirara::FinancialStatus> status;
        std::vector<std::string> rows;
    };
    // With 80 due, the row shows the due date, 15 March; with 0 due, it moves to the next due
    // date, 15 April. A missing date and an unreadable one differ: the first drops the row, while
    // "15.04.2026" keeps the label with an empty value.
    const std::vector<Case> cases{
        {"an open bill, paid on its due date", bill("2026-04-15"),
         {head, methodRow, nextDay + veltro::toPaymentDateFormat(dueDate), "OK", note}},
        {"nothing due: the next due date", bill("2026-04-15", 0),
         {head, methodRow, nextDay + veltro::toPaymentDateFormat(nextDueDate), "OK", note}},
        {"nothing due and no next due date", bill(std::nullopt, 0), {head, methodRow, "OK", note}},
        {"no bill", nullptr, {head, methodRow, "OK", note}},
        {"an unreadable next due date", bill("15.04.2026", 0), {head, methodRow, nextDay, "OK", note}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows must come from this enrolment alone, since the screen is opened below without
        // any payment data.
        AutoPayInfo info{.financialStatus = c.status,
                         .paymentMethods = std::nullopt,
                         .selectedPaymentMethod = storedMethod("Everyday card"),
                         .availableMacDiscount = std::nullopt};
        auto screen = open(Type::autopay, std::nullopt, info);
        EXPECT_EQ(shownRows(screen), c.rows);
        EXPECT_EQ(screen->navigationTitle(), t("Autopay.Confirmation.AutoPayConfirmation"));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    // A card saved without a nickname (none, or a blank one) is named by its
    // kind and last digits, and the enrolment is told as for any other.
    for (const std::optional<std::string>& nickname : {std::optional<std::string>(), std::optional<std::string>(" ")}) {
        // Nothing due and no next due date removes the day row, which leaves the card's name as
        // the only detail. The stored number ends in 1111, and both the missing and the blank
        // nickname must lead to that same name.
        AutoPayInfo info{.financialStatus = bill(std::nullopt, 0),
                         .paymentMethods = std::nullopt,
                         .selectedPaymentMethod = storedMethod(nickname),
                         .availableMacDiscount = std::nullopt};
        auto screen = open(Type::autopay, std::nullopt, info);
        EXPECT_EQ(shownRows(screen),
                  (std::vector<std::string>{head, t("Payment.Confirmation.PaymentMethod") + "=Visa-*1111", "OK", note}));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A method with neither a nickname nor a number to name it by gives "OK"
// alone; the debug line names the enrolment without the card's number
// (the list of methods holds it) or security code.
TEST_F(PaymentConfirmationTest, AnUnnamedAutomaticPaymentMethodLeavesOkAloneAndLogsNoNumber) {
    // Capturing starts before the builder runs, because the line to be checked is written during
    // the build.
    captureDebugLog();
    // The listed method has a number and the selected one has none, so the list is the only place
    // from which the digits could reach the log. Both carry the same id and security code.
    AutoPayInfo info{.financialStatus = bill("2026-04-15"),
                     .paymentMethods = std::vector{storedMethod(std::nullopt)},
                     .selectedPaymentMethod = storedMethod(std::nullopt, false),
                     .availableMacDiscount = 5.0f};
    auto sections = veltro::AutoPaymentConfirmationViewEntityBuilder().build(info, [] {});
    loop->runUntilIdle();
    // The sizes are asserted first, so that the indexing after them stays within bounds.
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].listRowItems.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(sections[0].listRowItems[0]));
    const auto log = joinedLog();
    EXPECT_NE(log.find("Error in autopay confirmation"), std::string::npos);
    EXPECT_NE(log.find("PM-9"), std::string::npos);
    // Looking for the last four digits catches the shortened form as well as the full number.
    EXPECT_EQ(log.find("1111"), std::string::npos);
    EXPECT_EQ(log.find("737"), std::string::npos);
}

// Each tap of "OK" calls the dismiss block once.
TEST_F(PaymentConfirmationTest, EachOkTapCallsTheDismissBlockOnce) {
    int dismissed = 0;
    auto presenter = std::make_shared<veltro::PaymentConfirmationPresenter>();
    // The block changes the local counter by reference, so the sections must not be used after
    // this test ends.
    auto sections = veltro::PaymentConfirmationViewEntityBuilder(presenter).build(payment(), [&] { ++dismissed; });
    std::shared_ptr<veltroui::ListRowButtonItem> ok;
    for (const auto& row : sections.at(0).listRowItems) {
        // The button is found by its class and not by its position, so added or moved rows do not
        // disturb this test.
        if (auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(row)) ok = button;
    }
    ASSERT_TRUE(ok);
    ok->buttonTapEventBlock();
    // The second call shows that the block is not used up by the first.
    ok->buttonTapEventBlock();
    EXPECT_EQ(dismissed, 2);
}

// The express payment's number row shows the primary line only from the
// cached line list; the confirmation itself sends no request.
TEST_F(PaymentConfirmationTest, TheExpressPayNumberComesOnlyFromTheCachedLines) {
    json lines = json::array();
    // Only this line is marked primary, and the two numbers differ in their last digit, so picking
    // the wrong line would show in the row.
    lines.push_back({{"id", "S0"}, {"ptn", "4255550100"}, {"nickName", "Alex"}, {"itemId", "I-S0"}, {"primary", true}});
    lines.push_back({{"id", "S1"}, {"ptn", "4255550101"}, {"nickName", "Sam"}, {"itemId", "I-S1"}, {"primary", false}});
    const std::string phone = t("Report.Issue.Phone") + "=";
    // Used both to count requests and to script the answer, so it has to match the requested
    // address exactly.
    const std::string linesURL = gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions");
    // Goes through the recorded requests anew on each call, so the result is current at the moment
    // of asking.
    const auto lineRequests = [&] {
        int count = 0;
        for (const auto& request : fake->requests()) count += request.url == linesURL ? 1 : 0;
        return count;
    };
    auto uncached = open(Type::expressPay, payment());
    EXPECT_EQ(lineRequests(), 0);
    // Index 1 is the number's row, straight after the header at 0.
    EXPECT_EQ(shownRows(uncached).at(1), phone);
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();

    fake->script(linesURL, rizirara::testing::Answer::respond(200, lines.dump()));
    // This fetch stands in for another part of the app loading the lines. Both result callbacks
    // ignore what they get, and the last argument runs the work it is handed at once.
    rizirara::SubscribersInteractorImpl().getSubscribers([](auto) {}, [](auto) {}, [](std::function<void()> work) {
        work();
    });
    // The answer has to be handled before the next confirmation opens, or the list would not be
    // there to read.
    loop->runUntilIdle();
    auto cached = open(Type::expressPay, payment());
    // The ten stored digits are shown in groups of three, three and four.
    EXPECT_EQ(shownRows(cached).at(1), phone + "425-555-0100");
}

} // namespace payment_confirmation_view_controller_tests

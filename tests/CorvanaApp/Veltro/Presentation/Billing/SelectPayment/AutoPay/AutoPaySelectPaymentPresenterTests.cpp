#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/PaymentScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace auto_pay_select_payment_presenter_tests {

using json = nlohmann::json;
using platform::FakeTransport;
using platform::UIDriver;
using veltro::AutoPaySelectPaymentPresenter;
using veltro::AutoPaySelectPaymentViewController;
using veltroui::ListRowStyle;

// The automatic-payment page under the list: it hears the choice and a new method.
class AutopayPageStandIn : public veltro::AppBaseViewController,
                           public veltro::SelectPaymentDelegate,
                           public veltro::AddPaymentDelegate {
public:
    void selectedPayment(const std::string& id) override { chosen.push_back(id); }
    // Ids in the order they arrive, repeats included, so a choice delivered twice would show.
    std::vector<std::string> chosen;
};

class AutoPaySelectPaymentTest : public veltro::testing::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        // Fixes the day at 3 March 2026, which the expiry cases depend on: "02/26" has run out,
        // while "03/26" still counts as valid.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        page = push(std::make_shared<AutopayPageStandIn>());
        // A bill without a spending limit is the default, so the cancellation tests get the
        // warning texts for accounts that have none.
        answerBill(false);
    }

    // Builds one stored method as the service would answer it. Ownership is a string here, with
    // "undefined" standing for unknown; the cancellation tests check how it is carried into the
    // update body.
    static json method(const std::string& id, bool autopay = false, bool primary = false,
                       const std::string& expiry = "08/39", const std::string& owned = "undefined") {
        json value = {{"id", id},         {"type", "CREDIT_CARD"}, {"expDate", expiry}, {"nickname", id + " card"},
                      {"number", "************1111"}, {"isCardAOOwned", owned}};
        // The flags are left out when false, so a plain method has no such key at all instead of
        // an explicit false.
        if (autopay) value["isAutopay"] = true;
        if (primary) value["isPrimary"] = true;
        return value;
    }
    // Scripts the stored methods and the autopay discount together, since both travel in one
    // answer. The cache is dropped first, so the next load reads this script and not an earlier
    // case's answer.
    void answerMethods(const json& methods, double currentDiscount = 0) {
        forgetCachedAnswers();
        // One adjustment code, marked as existing when the current discount is above zero: 7.5
        // gives true, the default 0 gives false. The available discount stays at 5 either way, so
        // a warning that quoted it instead of the current one would show the wrong amount.
        const json codes = json::array({{{"mac", "APDISC"},
                                         {"macType", {"AUTOPAY"}},
                                         {"availableDiscount", 5.0},
                                         {"currentDiscount", currentDiscount},
                                         {"batchProcessInd", true},
                                         {"isExisting", currentDiscount > 0}}});
        fake->script(methodsURL(), FakeTransport::Answer::respond(
                                       200, json{{"paymentMethods", methods}, {"monthlyAdjustmentCodes", codes}}.dump()));
    }
    void answerBill(bool asl) {
        fake->script(summaryURL(), FakeTransport::Answer::respond(
                                       200, json{{"aslAccount", asl}, {"totalDue", 80}, {"recentPaymentsTotal", 0},
                                                 {"dueDate", "2026-03-15"}, {"lastPayment", 0},
                                                 {"recentBillSequenceNumber", 2}}
                                                .dump()));
    }
    // The list goes into a field instead of being returned because ASSERT_TRUE needs a void
    // function. The optional id presets the choice.
    void openList(std::optional<std::string> selectedId = std::nullopt) {
        list = std::dynamic_pointer_cast<AutoPaySelectPaymentViewController>(
            pushMethodList("AutoPaySelectPayment", page, std::move(selectedId)));
        ASSERT_TRUE(list);
    }
    // Reads through the list, so openList() has to have succeeded first.
    std::shared_ptr<AutoPaySelectPaymentPresenter> presenter() const { return list->autoPayPresenter(); }
    const std::vector<std::shared_ptr<veltroui::ListRowItem>>& rows() const { return listRows(*list); }
    // The rows as "id" (a method row as its method's id, dividers as "-"), a chosen one marked "*".
    std::vector<std::string> shape() const {
        // Example: a method "C" in the chosen style, followed by a divider, reads "C*", "-". A
        // spacer also gives "-", so an unexpected one shows up as an extra dash.
        std::vector<std::string> shown;
        for (const auto& row : rows()) {
            if (row->id.empty() || row->id.starts_with("LIST_ROW_DIVIDER") || row->id.starts_with("LIST_ROW_SPACER")) {
                shown.push_back("-");
                continue;
            }
            // Method rows carry the method's id in extra; rows without it, such as the add row, go
            // by their own id.
            const std::string name = row->extra ? *row->extra : row->id;
            shown.push_back(name + (row->style == ListRowStyle::style4 ? "*" : ""));
        }
        return shown;
    }
    // Gives -1 when no row matches. An empty extra equals no name, so rows without one match by id
    // alone.
    int rowIndex(const std::string& name) const {
        for (int i = 0; i < static_cast<int>(rows().size()); ++i) {
            if (rows()[i]->id == name || rows()[i]->extra == name) return i;
        }
        return -1;
    }
    void tapRow(const std::string& name) { tapListRow(*list, rowIndex(name), name); }
    bool listInStack() const { return onSelectedStack(list); }
    // Counts over the whole test, matching URL and verb exactly, so loading and updating are told
    // apart even on similar addresses.
    int requestsTo(const std::string& url, const std::string& method = "GET") const {
        int count = 0;
        for (const auto& request : fake->requests()) {
            if (request.url == url && request.method == method) ++count;
        }
        return count;
    }

    std::shared_ptr<AutopayPageStandIn> page;
    // Keeps the controller alive after it leaves the stack, so a test can still ask whether it is
    // there.
    std::shared_ptr<AutoPaySelectPaymentViewController> list;
};

// The description on top, the method paying automatically first and chosen
// (unless a choice was preset), the cancel row only while automatic payment
// is on, the add row last; no wallet row, no spacer.
TEST_F(AutoPaySelectPaymentTest, TheCurrentMethodComesFirstAndTheCancelRowOnlyWhileEnrolled) {
    struct Case {
        std::string name;
        json methods;
        std::optional<std::string> preset;
        std::vector<std::string> shape;
    };
    // With A, B and C loaded and C flagged, C moves to the front and is marked, A and B keep their
    // order, and the cancel row appears. With two flagged, both move up but the first alone is
    // marked. A preset changes the mark, not the order: C still leads while A carries the star.
    const std::vector<Case> cases{
        {"nothing stored", json::array(), std::nullopt, {"1", "ADD_PAYMENT_METHOD", "-"}},
        {"not enrolled: the loaded order", json::array({method("A"), method("B")}), std::nullopt,
         {"1", "A", "-", "B", "-", "ADD_PAYMENT_METHOD", "-"}},
        {"C pays automatically", json::array({method("A"), method("B"), method("C", true)}), std::nullopt,
         {"1", "C*", "-", "A", "-", "B", "-", "CANCEL_AUTOPAY", "-", "ADD_PAYMENT_METHOD", "-"}},
        {"two flagged keep their order", json::array({method("A"), method("B", true), method("C", true)}),
         std::nullopt, {"1", "B*", "-", "C", "-", "A", "-", "CANCEL_AUTOPAY", "-", "ADD_PAYMENT_METHOD", "-"}},
        {"a preset choice stays", json::array({method("A"), method("C", true)}), std::string("A"),
         {"1", "C", "-", "A*", "-", "CANCEL_AUTOPAY", "-", "ADD_PAYMENT_METHOD", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerMethods(c.methods);
        openList(c.preset);
        EXPECT_EQ(shape(), c.shape);
        // Back to the page without animation, so the next case opens its list over the same page
        // and not over the previous list.
        selectedStack()->popToViewController(page, false);
        loop->runUntilIdle();
    }
}

// The description warns when the primary method has expired (whichever
// method pays automatically) and reports it; otherwise it explains the list.
TEST_F(AutoPaySelectPaymentTest, AnExpiredPrimaryMethodChangesTheDescription) {
    struct Case {
        json methods;
        std::string key;
        int events;
    };
    // The first case has an expired primary A while B is the one paying, so the warning looks at
    // the primary flag. The second card is still good within its expiry month. The third has
    // expired but is not primary, so it raises neither the warning nor the event.
    for (const auto& c : std::vector<Case>{
             {json::array({method("A", false, true, "02/26"), method("B", true)}), "PaymentMethod.Expired.Description", 1},
             {json::array({method("A", false, true, "03/26")}), "PaymentMethod.autopay.Description", 0},
             {json::array({method("A", false, false, "02/26")}), "PaymentMethod.autopay.Description", 0}}) {
        SCOPED_TRACE(c.key);
        // Cleared for each case, so the event count covers this opening of the list alone.
        analytics->events.clear();
        answerMethods(c.methods);
        openList();
        ASSERT_TRUE(rows().at(0)->attributedTitle);
        EXPECT_EQ(rows().at(0)->attributedTitle->string(), veltro::getLocalizedString(c.key));
        EXPECT_EQ(pageEvents("Alert - Autopay Method Expired"), c.events);
        selectedStack()->popToViewController(page, false);
        loop->runUntilIdle();
    }
}

// Taps: a method goes back to the page by its id and the list leaves; the
// description is a note, which takes no tap and leaves the chosen method
// chosen; the add row opens the add screen for automatic payment, answering
// the page, in the list's place.
TEST_F(AutoPaySelectPaymentTest, TapsChooseAMethodOrOpenTheAddScreenInTheListsPlace) {
    answerMethods(json::array({method("A"), method("B", true)}));
    openList();
    // Remembered before the refused tap, to show that tapping the note does not move the choice.
    const auto chosen = presenter()->selectedId();
    EXPECT_FALSE(UIDriver::selectRow(list->tableView(), {0, rowIndex("1")}).ok());
    EXPECT_EQ(presenter()->selectedId(), chosen);
    EXPECT_TRUE(listInStack());
    EXPECT_EQ(pageEvents("Autopay Update Method"), 0);
    tapRow("A");
    EXPECT_EQ(page->chosen, std::vector<std::string>{"A"});
    EXPECT_FALSE(listInStack());
    EXPECT_EQ(pageEvents("Autopay Update Method"), 1);

    // The first list left the stack when A was chosen, so the add row needs a fresh one.
    openList();
    tapRow("ADD_PAYMENT_METHOD");
    auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(adding);
    EXPECT_TRUE(adding->addCardFromAutoPay);
    ASSERT_TRUE(adding->presenter());
    // The cast turns the page into its delegate base, so both sides are pointers of one type;
    // equality means the add screen answers this very page.
    EXPECT_EQ(adding->presenter()->delegate(), std::static_pointer_cast<veltro::AddPaymentDelegate>(page));
    EXPECT_FALSE(listInStack());
    // The entry just below the top. Finding the page there shows that the add screen replaced the
    // list and was not stacked over it.
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], page);
    // Still 1 from the earlier choice of A: opening the add screen is not reported as an update.
    EXPECT_EQ(pageEvents("Autopay Update Method"), 1);
}

// The warning fits the account: spending limit or not, a current discount
// (strictly above zero) or not; the amount in cents, the limit from the
// remote configuration (empty when it has none).
TEST_F(AutoPaySelectPaymentTest, TheWarningTextFollowsTheSpendingLimitAndTheCurrentDiscount) {
    answerMethods(json::array({method("A", true)}));
    openList();
    // Builds the expected text with the same localization and formatting helpers, so the cases pin
    // the key and the arguments, not the wording.
    const auto text = [](const std::string& key, const std::vector<std::string>& arguments) {
        std::vector<veltro::StringFormatting::FormatArgument> values(arguments.begin(), arguments.end());
        return veltro::StringFormatting::format(veltro::getLocalizedString(key), values);
    };
    struct Case {
        std::string name;
        bool asl;
        float discount;
        std::optional<std::string> limit;
        std::string expected;
    };
    // The text is picked on the raw discount, before rounding: 0.004 is above zero, so it takes
    // the discount text although it prints as "0.00". NaN compares false with zero and falls to
    // the plain warning, as a negative value does.
    const std::vector<Case> cases{
        {"limit and discount", true, 5.0f, std::string("$40"),
         text("AutoPay.ASL.Only.Current.Discount.Warning.Message", {"5.00", "$40"})},
        {"limit only", true, 0.0f, std::string("$40"), text("AutoPay.ASL.Only.Discount.Warning.Message", {"$40"})},
        {"limit not configured", true, 0.0f, std::nullopt, text("AutoPay.ASL.Only.Discount.Warning.Message", {""})},
        {"discount only", false, 2.5f, std::nullopt, text("AutoPay.Discount.Warning.Message", {"2.50"})},
        {"a tiny discount", false, 0.004f, std::nullopt, text("AutoPay.Discount.Warning.Message", {"0.00"})},
        {"no discount", false, 0.0f, std::nullopt, veltro::getLocalizedString("AutoPay.Warning.Message")},
        {"a negative discount", false, -1.0f, std::nullopt, veltro::getLocalizedString("AutoPay.Warning.Message")},
        {"not a number", false, std::numeric_limits<float>::quiet_NaN(), std::nullopt,
         veltro::getLocalizedString("AutoPay.Warning.Message")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = veltro::ConfigManager::configurationDict();
        // Erased first, so a limit set by an earlier case cannot reach one that expects none. The
        // other settings are read and written back unchanged.
        settings.erase("asl_value");
        if (c.limit) settings["asl_value"] = *c.limit;
        veltro::ConfigManager::setConfigurationDict(settings);
        // The two inputs are set on the presenter directly, so no bill or discount has to be
        // loaded for each case.
        presenter()->setIsASLCustomer(c.asl);
        presenter()->setCurrentDiscount(c.discount);
        // The call returns the text it picked, which is what is compared here.
        EXPECT_EQ(presenter()->setCancelAutopayAlertMessage(), c.expected);
    }
}

// Cancelling: the bill and the discount load, the warning carries the amount;
// its Cancel sends nothing, its OK switches automatic payment off for the
// current method (the body without an unknown ownership) and closes the list.
TEST_F(AutoPaySelectPaymentTest, CancellingWarnsWithTheDiscountThenSwitchesAutomaticPaymentOffAndCloses) {
    // B is the flagged method, so the switch-off must go to B's address. The 7.5 is the current
    // discount, expected in the warning as "7.50".
    answerMethods(json::array({method("A"), method("B", true)}), 7.5);
    fake->script(updateURL("B"), FakeTransport::Answer::respond(200, "{}"), "PUT");
    openList();
    tapRow("CANCEL_AUTOPAY");
    EXPECT_EQ(pageEvents("Warning - Autopay Cancel"), 1);
    // One bill request so far, counted from the start of the test, so the list and the
    // cancellation together load it once.
    EXPECT_EQ(requestsTo(summaryURL()), 1);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), veltro::StringFormatting::format(
                                    veltro::getLocalizedString("AutoPay.Discount.Warning.Message"), {std::string("7.50")}));
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{veltro::getLocalizedString("Cancel"),
                                                            veltro::getLocalizedString("OK")}));
    UIDriver::tapAlertAction(alert, veltro::getLocalizedString("Cancel"));
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(updateURL("B"), "PUT"), 0);
    EXPECT_TRUE(listInStack());

    // The row must work again after the warning was dismissed.
    tapRow("CANCEL_AUTOPAY");
    alert = shownAlert();
    ASSERT_TRUE(alert);
    UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK"));
    loop->runUntilIdle();
    // A hard assertion, because the loop below would check nothing if no update had been sent.
    ASSERT_EQ(requestsTo(updateURL("B"), "PUT"), 1);
    for (const auto& request : fake->requests()) {
        if (request.url != updateURL("B")) continue;
        // Compares the whole body, so the unknown ownership must be absent and not sent as
        // "undefined". A request without a body is read as an empty object and fails here.
        EXPECT_EQ(json::parse(request.body.value_or("{}")), (json{{"type", "CREDIT_CARD"}, {"isAutopay", false}}));
    }
    EXPECT_FALSE(listInStack());
    EXPECT_EQ(topScreen(), page);
    // Switching off is not a choice of method, so the page's delegate must hear nothing.
    EXPECT_TRUE(page->chosen.empty());
}

// A refused cancellation shows its error and keeps the list; the row can
// start again. A failed preparation shows the bill's error first and closes
// the list without a warning.
TEST_F(AutoPaySelectPaymentTest, FailuresKeepTheListOnARefusalAndCloseItOnAFailedPreparation) {
    // Ownership is known this time: the string "true" in the stored method must reach the update
    // body as a JSON boolean.
    json owned = method("B", true, false, "08/39", "true");
    answerMethods(json::array({owned}), 5);
    fake->script(updateURL("B"), FakeTransport::Answer::respond(500, R"({"errors":[{"code":"X","message":"no"}]})"),
                 "PUT");
    openList();
    tapRow("CANCEL_AUTOPAY");
    // Confirms the warning, which sends the update that is scripted to be refused.
    UIDriver::tapAlertAction(shownAlert(), veltro::getLocalizedString("OK"));
    loop->runUntilIdle();
    for (const auto& request : fake->requests()) {
        if (request.url == updateURL("B")) {
            EXPECT_EQ(json::parse(request.body.value_or("{}"))["isCardAOOwned"], true);
        }
    }
    auto error = shownAlert();
    ASSERT_TRUE(error);
    EXPECT_EQ(pageEvents("Warning - Autopay Cancel"), 2) << "the tap and the refusal";
    // Dismisses the error by its first button. The list has to survive this, unlike the failed
    // preparation at the end of the test.
    UIDriver::tapAlertAction(error, alertTitles(error).at(0));
    loop->runUntilIdle();
    EXPECT_TRUE(listInStack());
    tapRow("CANCEL_AUTOPAY");
    ASSERT_TRUE(shownAlert()) << "the warning again";
    UIDriver::tapAlertAction(shownAlert(), veltro::getLocalizedString("Cancel"));
    loop->runUntilIdle();

    // Both loads of the preparation now fail, with different codes and messages.
    fake->script(summaryURL(), FakeTransport::Answer::respond(500, R"({"errors":[{"code":"BILL","message":"b"}]})"));
    fake->script(methodsURL(), FakeTransport::Answer::respond(500, R"({"errors":[{"code":"DISC","message":"d"}]})"));
    // Without this, the bill and methods answered earlier could be served from the cache and the
    // failing scripts would not be reached.
    veltro::testing::ScreenTest::forgetCachedAnswers();
    tapRow("CANCEL_AUTOPAY");
    auto failed = shownAlert();
    ASSERT_TRUE(failed);
    // The one update is the refused one from the first part of the test.
    EXPECT_EQ(requestsTo(updateURL("B"), "PUT"), 1) << "no warning, nothing sent";
    // The list closes once this error is dismissed, so the check for it comes after the loop has
    // run.
    UIDriver::tapAlertAction(failed, alertTitles(failed).at(0));
    loop->runUntilIdle();
    EXPECT_FALSE(listInStack());
}

// The choice table: the cancel row is handed on and left unmarked; the add
// row is marked and whitened before the presenter acts; a method row is only
// handed on; the description, a note, is neither marked nor handed on.
TEST_F(AutoPaySelectPaymentTest, TheChoiceTableMarksPlainRowsButNeverTheCancelRow) {
    // The discount matters little here; what is needed is a flagged method, since without one the
    // list has no cancel row.
    answerMethods(json::array({method("A"), method("B", true)}), 5);
    openList();
    auto table = list->tableView();
    const int cancel = rowIndex("CANCEL_AUTOPAY");
    tapRow("CANCEL_AUTOPAY");
    auto cancelCell = table->cellForRow({0, cancel});
    ASSERT_TRUE(cancelCell);
    // Looked at while the warning is still up, so the row is unmarked from the tap on and not
    // merely cleaned up after the alert closes.
    EXPECT_EQ(cancelCell->accessoryType(), platform::TableViewCell::AccessoryType::none);
    EXPECT_FALSE(cancelCell->isCellSelected());
    EXPECT_EQ(pageEvents("Warning - Autopay Cancel"), 1);
    // The warning has to be dismissed before the list can take the next taps.
    UIDriver::tapAlertAction(shownAlert(), veltro::getLocalizedString("Cancel"));
    loop->runUntilIdle();

    const int description = rowIndex("1");
    EXPECT_FALSE(UIDriver::selectRow(table, {0, description}).ok());
    auto descriptionCell = table->cellForRow({0, description});
    ASSERT_TRUE(descriptionCell);
    EXPECT_EQ(descriptionCell->accessoryType(), platform::TableViewCell::AccessoryType::none);

    const int add = rowIndex("ADD_PAYMENT_METHOD");
    tapRow("ADD_PAYMENT_METHOD");
    // The table is still reachable through the test's own pointer, so the cell can be inspected
    // after the tap has opened the add screen.
    auto addCell = table->cellForRow({0, add});
    ASSERT_TRUE(addCell);
    EXPECT_EQ(addCell->accessoryType(), platform::TableViewCell::AccessoryType::checkmark);
    EXPECT_EQ(addCell->backgroundColor(), platform::Color::white());
}

// The automatic-payment list is titled as the automatic-payment page, but it
// reports the same page as every method list: "Select Payment Method" under
// "Billing", once each time it shows.
TEST_F(AutoPaySelectPaymentTest, TheListTakesTheAutomaticPaymentTitleAndReportsTheMethodListPage) {
    answerMethods(json::array({method("A"), method("B", true)}), 5);
    // Drops whatever the page below reported, leaving the events of this one opening.
    analytics->events.clear();
    openList();
    EXPECT_EQ(list->navigationItem().title(), veltro::getLocalizedString("Autopay.Title"));
    const auto reported = [this] {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            if (event.kind == "page") names.push_back(event.name);
        }
        return names;
    };
    // Comparing the whole list of page names, not just looking for one, also catches a second
    // report or a different page.
    EXPECT_EQ(reported(), std::vector<std::string>{"MyVeltroApp : Billing : Select Payment Method"});
}

} // namespace auto_pay_select_payment_presenter_tests

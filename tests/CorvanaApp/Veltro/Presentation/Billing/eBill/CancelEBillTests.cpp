/*
 * Runs the screen that returns an account to paper statements against scripted service answers.
 * The settings, summary and PUT answers are scripted before the screen opens; the tests then tap
 * rows and Save, let the loop run dry, and look at the recorded PUT bodies and at the screen now
 * on top. The failure and waiting cases script the PUT again after opening, so that the load
 * succeeds and just the save behaves differently. Failed loads bypass that path and open the
 * screen with one of its two loads refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillSubScreenTest.hpp"

namespace cancel_ebill_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using veltro::CancelEBillViewController;
using veltro::ConfirmationEBillViewController;
using veltroui::ListRowStyle;

// Adds to the shared sub-screen fixture what the cancel screen needs beyond it: a summary answer,
// a way to press Save and a reading of what was sent.
class CancelEBillTest : public veltro::testing::EBillSubScreenTest {
protected:
    // This override replaces the base set-up, so the base version has to be called by hand, and it
    // goes first because the text file is written into the fixture's resources folder.
    void SetUp() override {
        EBillSubScreenTest::SetUp();
        // The discount amount takes the place of %@, so a configured "7.50" turns the text into
        // "You lose the $7.50 discount." The temporary stream closes at the end of the statement,
        // which leaves the file complete before a screen asks for the text.
        std::ofstream(resources / "Localizable_en.json")
            << json{{"AutoPay.EBill.Discount.Warning.Message", "You lose the $%@ discount."}}.dump();
        // The confirmation's own scene when the application has one, else a stand-in.
        if (!platform::Storyboard::named("ConfirmationEBill")) {
            platform::Storyboard::registerScene(
                "ConfirmationEBill", "ConfirmationEBill",
                [] { return std::make_shared<ConfirmationEBillViewController>(); }, true);
        }
    }
    // The account flag is the one value that varies. With true, Save has to bring up the discount
    // warning first; with false it sends at once.
    void answerSummary(bool discount) {
        fake->script(summaryURL(), Answer::respond(200, json{{"aslAccount", discount},
                                                             {"totalDue", 80},
                                                             {"recentPaymentsTotal", 0},
                                                             {"dueDate", "2026-03-15"},
                                                             {"lastPayment", 0},
                                                             {"arBalance", 80.0},
                                                             {"recentBillSequenceNumber", 2}}
                                                            .dump()));
    }
    // Scripts everything a good load and a good save need before the screen opens. A test that
    // wants another save result scripts putURL() again after this call and before it taps Save.
    std::shared_ptr<CancelEBillViewController> openCancel(const json& ebill = settings("eBill"), bool discount = false) {
        answerSettings(ebill);
        answerSummary(discount);
        fake->script(putURL(), Answer::respond(200, "{}"), "PUT");
        return open<CancelEBillViewController>(CancelEBillViewController::kStoryboard);
    }
    std::shared_ptr<platform::Button> save(const CancelEBillViewController& screen) const {
        return screen.singleSelectManager()->rightButton();
    }
    // A failed ASSERT leaves this helper but not the test that called it. Running the loop until
    // idle lets the save and the screen change it causes finish, so callers can check the outcome
    // right away.
    void tapSave(const CancelEBillViewController& screen) {
        ASSERT_TRUE(platform::UIDriver::tapButton(save(screen)));
        loop->runUntilIdle();
    }
    std::vector<json> sentBodies() const {
        std::vector<json> bodies;
        for (const auto& request : fake->requests()) {
            // Requests are picked by address alone, not by method. One without a body is parsed as
            // "null" and still counts as an entry, whereas parsing an empty text would throw.
            if (request.url == putURL()) bodies.push_back(json::parse(request.body.value_or("null")));
        }
        return bodies;
    }
    ListRowStyle styleOf(const CancelEBillViewController& screen, const std::string& id) const {
        // Both lookups are dereferenced unchecked, so the id must belong to a listed row and that
        // row must have a style.
        return *itemAt(screen, *rowOf(screen, id))->style;
    }
    // The price row: the text row right after the last divider before the spacer.
    std::string priceShown(const CancelEBillViewController& screen) const {
        const auto rows = shownSections(screen)[0].listRowItems;
        // The index counts along the row order that the first test pins down: PAPER_BILL is at 5,
        // DETAILED_BILL at 7, the divider after it at 8 and the price text at 9. A row added or
        // removed above the price shifts this number.
        return rows[9]->displayTitle();
    }
};

// A new screen shows the plain paper statement as chosen, its price and Save
// enabled; each tap takes the chosen look and shows its price.
TEST_F(CancelEBillTest, APaperStatementIsChosenUntilTheOtherIsTapped) {
    auto screen = openCancel();
    EXPECT_EQ(rowIds(shownSections(*screen)),
              (std::vector<std::string>{"-", " ", "-", " ", "-", "PAPER_BILL", "-", "DETAILED_BILL", "-", " ", "~", "7"}));
    EXPECT_EQ(styleOf(*screen, "PAPER_BILL"), ListRowStyle::style4);
    EXPECT_EQ(styleOf(*screen, "DETAILED_BILL"), ListRowStyle::style6);
    EXPECT_EQ(priceShown(*screen), "Summary: free");
    ASSERT_TRUE(save(*screen));
    EXPECT_TRUE(save(*screen)->isEnabled());

    struct Step {
        const char* row;
        ListRowStyle paper;
        ListRowStyle detailed;
        const char* price;
    };
    // The steps run one after the other on the same screen. The first leaves the default choice
    // and the second returns to it, so each tap must also take the chosen look away from the other
    // row.
    const Step steps[] = {{"DETAILED_BILL", ListRowStyle::style6, ListRowStyle::style4, "Detailed: $2.00"},
                          {"PAPER_BILL", ListRowStyle::style4, ListRowStyle::style6, "Summary: free"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(tapRow(*screen, step.row)) << step.row;
        EXPECT_EQ(styleOf(*screen, "PAPER_BILL"), step.paper) << step.row;
        EXPECT_EQ(styleOf(*screen, "DETAILED_BILL"), step.detailed) << step.row;
        EXPECT_EQ(priceShown(*screen), step.price) << step.row;
        EXPECT_TRUE(save(*screen)->isEnabled()) << step.row;
    }
    // Changing the choice is local to the screen; before Save is tapped nothing may have gone to
    // the PUT address.
    EXPECT_TRUE(sentBodies().empty());
}

// Save sends the format shown as chosen (the plain paper statement before
// any tap), every paperless delivery off, the loaded format type, language
// and targets; then the cancel confirmation shows.
TEST_F(CancelEBillTest, SendsTheShownChoiceAndConfirms) {
    // A null row means Save is tapped without touching a row. The body is compared as a whole, so
    // a key too many fails the case just as a missing one does.
    struct Case {
        const char* row;
        json ebill;
        json body;
    };
    // The tapped row decides optedForMail: true for DETAILED_BILL, false for PAPER_BILL and for no
    // tap. The format type is taken from the loaded settings instead, so CONSUMER there comes back
    // as CONSUMER. With eBillOptions null, the emailId and phoneNumber keys are left out
    // altogether rather than sent empty.
    const Case cases[] = {
        {"DETAILED_BILL", settings("eBill"),
         {{"billFormatType", "BUSINESS"}, {"enrolledInEBill", false}, {"enrolledInEMail", false},
          {"enrolledInText", false}, {"emailId", "pat@example.com"}, {"phoneNumber", "4255550177"},
          {"optedForMail", true}, {"billLanguage", "SPANISH"}}},
        {"PAPER_BILL", settings("eBill", {{"eBillOptions", nullptr}, {"billFormatType", "CONSUMER"}}),
         {{"billFormatType", "CONSUMER"}, {"enrolledInEBill", false}, {"enrolledInEMail", false},
          {"enrolledInText", false}, {"optedForMail", false}, {"billLanguage", "SPANISH"}}},
        {nullptr, settings("eBill"),
         {{"billFormatType", "BUSINESS"}, {"enrolledInEBill", false}, {"enrolledInEMail", false},
          {"enrolledInText", false}, {"emailId", "pat@example.com"}, {"phoneNumber", "4255550177"},
          {"optedForMail", false}, {"billLanguage", "SPANISH"}}},
    };
    for (const auto& c : cases) {
        // All cases share one fake service. Without this, the second case would find the first
        // case's body in sentBodies() as well and the comparison with a single body would fail.
        fake->clearRequests();
        const std::string what = c.row ? c.row : "no tap";
        auto screen = openCancel(c.ebill);
        if (c.row) {
            ASSERT_TRUE(tapRow(*screen, c.row)) << what;
        }
        tapSave(*screen);
        ASSERT_EQ(sentBodies(), std::vector<json>{c.body}) << what;
        auto confirmation = std::dynamic_pointer_cast<ConfirmationEBillViewController>(topScreen());
        ASSERT_TRUE(confirmation) << what;
        // The flag picks the cancellation wording on the confirmation page, and there is no
        // delivery target to name once the bill goes back to paper.
        EXPECT_EQ(confirmation->isCancelConfirmation(), true);
        EXPECT_EQ(confirmation->selectedEBillMethod(), std::nullopt);
    }
}

// While the request is out Save is disabled and a second save sends nothing more.
TEST_F(CancelEBillTest, OneSaveAtATime) {
    auto screen = openCancel();
    // This takes the place of the immediate answer scripted by openCancel and keeps the PUT
    // pending until releaseAll, which gives the test time to try a second save.
    fake->script(putURL(), Answer::hold(Answer::respond(200, "{}")), "PUT");
    ASSERT_TRUE(tapRow(*screen, "PAPER_BILL"));
    tapSave(*screen);
    EXPECT_FALSE(save(*screen)->isEnabled());
    // The presenter is called directly because a disabled button cannot be tapped. This shows that
    // the presenter itself refuses a second save and does not rely on the button's state.
    screen->presenter()->saveClicked();
    loop->runUntilIdle();
    EXPECT_EQ(sentBodies().size(), 1u);
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ConfirmationEBillViewController>(topScreen()));
    // Counting again after the release shows that the second save was dropped, not queued to go
    // out once the first was answered.
    EXPECT_EQ(sentBodies().size(), 1u);
}

// A discount account is warned first, with the configured discount: Cancel
// leaves the screen without sending, Continue sends.
TEST_F(CancelEBillTest, WarnsADiscountAccountFirst) {
    // The whole configuration is read, one key is changed and everything is written back, so the
    // other settings stay as they were. It happens before a screen opens.
    auto config = veltro::ConfigManager::configurationDict();
    config["asl_value"] = "7.50";
    veltro::ConfigManager::setConfigurationDict(config);
    // The order matters because the recorded requests are not cleared between the passes. "Cancel"
    // sends nothing, so the second pass still starts from an empty list and can expect exactly one
    // body after "Continue".
    for (const char* answer : {"Cancel", "Continue"}) {
        const auto below = topScreen();
        auto screen = openCancel(settings("eBill"), true);
        ASSERT_TRUE(tapRow(*screen, "PAPER_BILL"));
        tapSave(*screen);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << answer;
        EXPECT_NE(alert->message().value_or("").find("$7.50"), std::string::npos) << answer;
        EXPECT_TRUE(sentBodies().empty()) << answer;
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, veltro::getLocalizedString(answer)));
        loop->runUntilIdle();
        if (std::string(answer) == "Cancel") {
            EXPECT_EQ(topScreen(), below);
            EXPECT_TRUE(sentBodies().empty());
        } else {
            EXPECT_EQ(sentBodies().size(), 1u);
            EXPECT_TRUE(std::dynamic_pointer_cast<ConfirmationEBillViewController>(topScreen()));
        }
    }
}

// A refused cancellation is shown over the screen, which keeps its choice
// and lets the user save again; the error page is reported.
TEST_F(CancelEBillTest, AFailedSaveKeepsTheScreenAndTheChoice) {
    auto screen = openCancel();
    fake->script(putURL(), Answer::respond(500, R"({"code":"P","message":"no"})"), "PUT");
    ASSERT_TRUE(tapRow(*screen, "DETAILED_BILL"));
    tapSave(*screen);
    // After a failed load the same dismissal closes the screen; after a failed save the screen has
    // to stay on top, with the row still chosen and Save enabled again.
    dismissAlert();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(styleOf(*screen, "DETAILED_BILL"), ListRowStyle::style4);
    EXPECT_TRUE(save(*screen)->isEnabled());
    EXPECT_TRUE(reportedPage("Manage eBill"));
}

// Either load failing shows the error and closes the screen; only the
// settings' failure is reported.
TEST_F(CancelEBillTest, AFailedLoadShowsTheErrorAndCloses) {
    for (bool settingsFail : {true, false}) {
        // The first pass reports "Manage eBill" and the second must not. Events left over from the
        // first would make the second pass look as if it had reported too.
        analytics->events.clear();
        const auto below = topScreen();
        if (settingsFail) {
            failSettings();
            // The other load still succeeds in each pass, so the error comes from one known
            // source.
            answerSummary(false);
        } else {
            answerSettings(settings("eBill"));
            fake->script(summaryURL(), Answer::respond(500, R"({"code":"S","message":"down"})"));
        }
        auto screen = open<CancelEBillViewController>(CancelEBillViewController::kStoryboard);
        // One good answer is not enough to build the list: both loads have to succeed before a
        // section appears.
        EXPECT_TRUE(shownSections(*screen).empty()) << settingsFail;
        dismissAlert();
        EXPECT_EQ(topScreen(), below) << settingsFail;
        EXPECT_EQ(reportedPage("Manage eBill"), settingsFail);
    }
}

} // namespace cancel_ebill_tests

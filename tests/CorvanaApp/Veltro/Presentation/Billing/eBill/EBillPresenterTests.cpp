#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreenTest.hpp"

namespace ebill_presenter_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using platform::UIDriver;
using veltro::ConfirmationEBillViewController;
using veltro::EBillViewController;

class EBillPresenterTest : public veltro::testing::EBillScreenTest {
protected:
    // Opens the paperless screen as the Billing tab's row does and lets it load.
    std::shared_ptr<EBillViewController> open() {
        auto screen = std::dynamic_pointer_cast<EBillViewController>(
            veltro::Utils::getStoryboardInitialViewController("EBill"));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        return screen;
    }
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows(const std::shared_ptr<EBillViewController>& screen) const {
        auto sections = screen->tableViewManager()->data();
        return sections.empty() ? std::vector<std::shared_ptr<veltroui::ListRowItem>>{} : sections.front().listRowItems;
    }
    std::shared_ptr<veltroui::ListRowItem> row(const std::shared_ptr<EBillViewController>& screen,
                                               const std::string& id) const {
        for (const auto& item : rows(screen)) {
            if (item->id == id) return item;
        }
        return nullptr;
    }
    // The ids of the rows that have one, in order.
    std::vector<std::string> namedRows(const std::shared_ptr<EBillViewController>& screen) const {
        std::vector<std::string> ids;
        for (const auto& item : rows(screen)) {
            if (!item->id.empty() && !item->id.starts_with("LIST_ROW_")) ids.push_back(item->id);
        }
        return ids;
    }
    bool saveEnabled(const std::shared_ptr<EBillViewController>& screen) const {
        return screen->tableViewManager()->rightButtonEnabled();
    }
    // The pages reported for this screen (an error page names it as the page with the message).
    int ebillPages() const {
        int count = 0;
        for (const auto& event : analytics->events) {
            if (event.kind != "page") continue;
            bool named = event.name.find("eBill Enrollment") != std::string::npos;
            for (const auto& [key, value] : event.data) named = named || value.find("eBill Enrollment") != std::string::npos;
            count += named;
        }
        return count;
    }
    // A person taps Save.
    void tapSave() {
        (void)UIDriver::tapText(window, "Save");
        loop->runUntilIdle();
    }
    // Chooses a delivery target on the delivery options screen and comes back.
    void chooseTarget(const std::optional<std::string>& target) {
        ASSERT_TRUE(UIDriver::tapText(window, "Deliver to").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto options = std::dynamic_pointer_cast<veltro::EBillOptionsViewController>(topScreen());
        ASSERT_TRUE(options);
        ASSERT_TRUE(options->presenter()->delegate());
        options->presenter()->delegate()->selectedEBillMethod(target);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
};

// The delivery kind decides the page: an e-bill is managed, every other kind enrols.
TEST_F(EBillPresenterTest, TheDeliveryKindChoosesTheEnrolmentOrTheManagementPage) {
    struct Case {
        std::string delivery;
        std::string title;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> enrol = {"EBILL_METHOD", "LANGUAGE", "7"};
    const std::vector<Case> cases = {
        {"eBill", "Manage", {"EBILL_METHOD", "CANCEL_EBILL", "LANGUAGE", "7"}},
        {"Paper", "Enrol", enrol},
        {"Check-Free", "Enrol", enrol},
        {"Fax", "Enrol", enrol},
        {"Email", "Enrol", enrol},
        {"Other", "Enrol", enrol},
    };
    for (const auto& c : cases) {
        answer(settings(c.delivery, {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}}));
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), c.title) << c.delivery;
        EXPECT_EQ(namedRows(screen), c.rows) << c.delivery;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The target shown: the address on file, else the number on file, else the
// primary line (the last one marked), each number with dashes.
TEST_F(EBillPresenterTest, TheTargetShownIsTheAddressTheNumberOrThePrimaryLine) {
    struct Case {
        const char* what;
        json options;
        json lines;
        std::optional<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"address and number",
         {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}, {"phoneNumber", "2065550199"}},
         json::array({line("2065550100", true)}),
         "sam@example.com"},
        {"number only", {{"eBillDeliveryMethod", "SMS"}, {"phoneNumber", "2065550199"}},
         json::array({line("2065550100", true)}), "206-555-0199"},
        {"neither: the primary line", nullptr, json::array({line("2065550101", false), line("2065550100", true)}),
         "206-555-0100"},
        {"two primary lines: the later one", nullptr,
         json::array({line("2065550100", true), line("2065550101", false), line("2065550102", true)}),
         "206-555-0102"},
        {"no primary line", nullptr, json::array({line("2065550101", false)}), std::nullopt},
    };
    for (const auto& c : cases) {
        answer(settings("Paper", c.options), c.lines);
        auto screen = open();
        ASSERT_TRUE(screen) << c.what;
        auto target = row(screen, "EBILL_METHOD");
        ASSERT_TRUE(target) << c.what;
        EXPECT_EQ(target->subTitle, c.shown) << c.what;
        EXPECT_EQ(screen->presenter()->selectedValue(), c.shown) << c.what;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// An account with no address, no number and no primary line has nowhere to
// send the bill: Save stays disabled and nothing is sent, until a target is chosen.
TEST_F(EBillPresenterTest, EnrolmentWithoutATargetKeepsSaveDisabledUntilOneIsChosen) {
    answer(settings("Paper"), json::array({line("2065550101", false)}));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(saveEnabled(screen));
    tapSave();
    screen->presenter()->checkFreeAlertAndProceed();
    loop->runUntilIdle();
    EXPECT_TRUE(sentChanges().empty()) << sentChanges().front().dump();
    EXPECT_EQ(topScreen(), screen);

    chooseTarget("206-555-0101");
    EXPECT_TRUE(saveEnabled(screen));
    tapSave();
    ASSERT_EQ(sentChanges().size(), 1u);
    EXPECT_EQ(sentChanges().front(), (json{{"billFormatType", "BUSINESS"},
                                           {"enrolledInEBill", true},
                                           {"enrolledInEMail", false},
                                           {"enrolledInText", true},
                                           {"phoneNumber", "2065550101"},
                                           {"billLanguage", "ENGLISH"}}));
}

// A choice that brings no target does not enable Save either.
TEST_F(EBillPresenterTest, AChoiceWithoutATargetLeavesSaveDisabled) {
    answer(settings("eBill"), json::array({line("2065550101", false)}));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(saveEnabled(screen));
    screen->presenter()->spanishLanguageSelected();
    screen->presenter()->enteredEmail(std::string());
    EXPECT_FALSE(saveEnabled(screen));
    screen->presenter()->saveBillInfo();
    loop->runUntilIdle();
    EXPECT_TRUE(sentChanges().empty());
}

// The request follows the target: a number enrols by text with its digits
// alone, an address by e-mail; after a failed save the next one sends the
// target then chosen. A saved change shows the confirmation with the target.
TEST_F(EBillPresenterTest, SaveSendsATextOrAnEmailEnrolmentAndShowsTheConfirmation) {
    answer(settings("Paper", {{"eBillDeliveryMethod", "SMS"}, {"phoneNumber", "2065550199"}}, "SPANISH"));
    fake->script(putURL(), Answer::respond(500, R"({"code":"X","message":"down"})"), "PUT");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(saveEnabled(screen));
    tapSave();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the failed save shows its error";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "the page stays after a failed save";

    fake->script(putURL(), Answer::respond(200, "{}"), "PUT");
    chooseTarget("sam@example.com");
    tapSave();
    const auto sent = sentChanges();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (json{{"billFormatType", "BUSINESS"},
                             {"enrolledInEBill", true},
                             {"enrolledInEMail", false},
                             {"enrolledInText", true},
                             {"phoneNumber", "2065550199"},
                             {"billLanguage", "SPANISH"}}));
    EXPECT_EQ(sent[1], (json{{"billFormatType", "BUSINESS"},
                             {"enrolledInEBill", true},
                             {"enrolledInEMail", true},
                             {"enrolledInText", false},
                             {"emailId", "sam@example.com"},
                             {"billLanguage", "SPANISH"}}));
    auto confirmation = std::dynamic_pointer_cast<ConfirmationEBillViewController>(topScreen());
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->selectedEBillMethod(), std::optional<std::string>("sam@example.com"));
    EXPECT_EQ(confirmation->isCancelConfirmation(), std::optional<bool>(false));
    EXPECT_EQ(ebillPages(), 1) << "the failed save is reported once";
}

// A bill that goes to a check-paying service asks first on the enrolment
// page, in the person's language: Cancel sends nothing, Confirm saves. The
// management page never asks.
TEST_F(EBillPresenterTest, EnrolmentFromACheckPayingServiceAsksBeforeSaving) {
    answer(settings("Check-Free", {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}}));
    auto screen = open();
    ASSERT_TRUE(screen);
    tapSave();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("Stop the service?"));
    // Both answers are in the person's language.
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{"Leave", "Confirm"}));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "Leave"));
    loop->runUntilIdle();
    EXPECT_TRUE(sentChanges().empty());
    tapSave();
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "Confirm"));
    loop->runUntilIdle();
    EXPECT_EQ(sentChanges().size(), 1u);

    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();
    fake->clearRequests();
    answer(settings("eBill", {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}}));
    auto managed = open();
    managed->presenter()->selectedLanguage();
    tapSave();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(sentChanges().size(), 1u);
}

// The management page enables Save on the first choice; the Spanish choice
// shows on the rebuilt page although English was loaded, and the language
// screen is handed English only while English is chosen.
TEST_F(EBillPresenterTest, ChoicesSurviveTheReloadAndTheLanguageScreenGetsEnglishOnly) {
    answer(settings("eBill", {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}}));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(saveEnabled(screen));

    ASSERT_TRUE(UIDriver::tapText(window, "Bill language").ok());
    loop->runUntilIdle();
    auto language = std::dynamic_pointer_cast<veltro::EBillLanguageViewController>(topScreen());
    ASSERT_TRUE(language);
    EXPECT_EQ(language->currentLanguage(), rizirara::EBillEntity::Language::english);
    ASSERT_TRUE(language->spanishInvoiceDelegate());
    language->spanishInvoiceDelegate()->spanishLanguageSelected();
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(row(screen, "LANGUAGE")->subTitle, std::optional<std::string>("EBill.Language.Spanish"));
    EXPECT_EQ(row(screen, "EBILL_METHOD")->subTitle, std::optional<std::string>("sam@example.com"));
    EXPECT_TRUE(saveEnabled(screen));

    ASSERT_TRUE(UIDriver::tapText(window, "Bill language").ok());
    loop->runUntilIdle();
    language = std::dynamic_pointer_cast<veltro::EBillLanguageViewController>(topScreen());
    ASSERT_TRUE(language);
    EXPECT_EQ(language->currentLanguage(), std::nullopt);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    ASSERT_TRUE(UIDriver::tapText(window, "Back to paper").ok());
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::CancelEBillViewController>(topScreen()));
}

// Leave closes the page without sending anything.
TEST_F(EBillPresenterTest, LeaveClosesThePageWithoutSaving) {
    answer(settings("Paper", {{"eBillDeliveryMethod", "Email"}, {"emailId", "sam@example.com"}}));
    auto screen = open();
    ASSERT_TRUE(UIDriver::tapText(window, "Leave").ok());
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
    EXPECT_TRUE(sentChanges().empty());
}

// A failed load shows the error and closes the screen; the e-bill and line
// failures are reported to analytics, the bill summary's is not.
TEST_F(EBillPresenterTest, AFailedLoadClosesTheScreenAndReportsOnlyTheSettingsAndLines) {
    struct Case {
        const char* what;
        int failing;  // 0 summary, 1 settings, 2 lines
        int reported;
    };
    for (const auto& c : std::vector<Case>{{"summary", 0, 0}, {"settings", 1, 1}, {"lines", 2, 1}}) {
        answer(settings("Paper"));
        const std::string urls[] = {summaryURL(), ebillURL(), linesURL()};
        fake->script(urls[c.failing], Answer::respond(500, R"({"code":"X","message":"down"})"));
        analytics->events.clear();
        const auto depth = selectedStack()->viewControllers().size();
        auto screen = open();
        ASSERT_TRUE(screen) << c.what;
        EXPECT_TRUE(rows(screen).empty()) << c.what;
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << c.what;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), depth) << c.what;
        EXPECT_EQ(ebillPages(), c.reported) << c.what;
    }
}

} // namespace ebill_presenter_tests

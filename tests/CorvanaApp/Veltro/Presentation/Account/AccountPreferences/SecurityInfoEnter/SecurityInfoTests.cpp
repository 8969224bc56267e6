/*
 * Drives the security-question form against a test server and checks which rows it shows, when
 * Save is enabled, what it sends and which analytics events it leaves. A test first sets up the
 * server's question, the cached profile or the device line, because the form reads them while it
 * opens. The fixture then pushes the form, runs the event loop until idle and works through the
 * form's presenter and rows. Picking a question goes through the picker screen, which hands the
 * choice back to the same form. Results are read from the request log, the server's stored
 * question, the alert on screen and the recorded events, and those counts add up over a whole
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestionScreenTest.hpp"

namespace veltro::testing {
namespace security_info_tests {

constexpr const char* kProfilePrefix = "/profile";

// Holds one open form at a time. The helpers that read form or presenter need open() to have run
// first; holdDevice, profileLoads, lastChange and the event counters work without it.
class SecurityInfoTest : public SecurityQuestionScreenTest {
protected:
    // Returns nothing because the ASSERT macros need a void function; the opened screen is handed
    // over through form and presenter instead.
    void open() {
        form = std::dynamic_pointer_cast<SecurityInfoViewController>(
            Utils::getStoryboardInitialViewController(SecurityInfoViewController::kStoryboard));
        ASSERT_TRUE(form);
        push(form);
        // The loop runs before the fields are looked up, since with no cached profile the form is
        // built only after the profile request has been answered.
        loop->runUntilIdle();
        presenter = form->presenter();
        ASSERT_TRUE(presenter && presenter->newAnswerField() && presenter->saveButton());
    }
    // Puts account data with this line number into the shared session. Call it before open(), as
    // the text-me row is decided from it; nullopt gives the "line not found" case.
    static void holdDevice(std::optional<std::string> number) {
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(
            kAccount, std::nullopt, "I", "R", 1, AccountRoleType::account_owner, AccountRoleType::account_owner,
            std::move(number), std::nullopt, std::nullopt, std::nullopt));
    }
    // A row counts as shown when its content view is among the stack's arranged subviews, compared
    // by pointer. A null row is simply not shown, so callers need no check of their own.
    bool shows(const std::shared_ptr<veltroui::ListRowTableViewCell01>& row) const {
        const auto arranged = form->stackView()->arrangedSubviews();
        return row && std::find(arranged.begin(), arranged.end(), row->contentView()) != arranged.end();
    }
    // The picker opened from the new-question row, the question tapped and saved.
    void pick(const std::string& code) {
        // The tap lands on the row's content view, and the loop must run before the picker can be
        // found on top of the stack.
        ASSERT_TRUE(platform::UIDriver::tap(presenter->viewManager()->newQuestion()->contentView()));
        loop->runUntilIdle();
        auto picker = std::dynamic_pointer_cast<SecurityQstnViewController>(topScreen());
        ASSERT_TRUE(picker) << "the picker is shown";
        tapQuestion(*picker, code);
        tapSave(*picker);
        ASSERT_EQ(topScreen(), form);
    }
    void answer(const std::string& current, const std::string& fresh) {
        // The current-answer field is null when the form knows of no question; the first argument
        // is then ignored, as in answer("", "springfield-7").
        if (auto field = presenter->oldAnswerField()) {
            ASSERT_TRUE(platform::UIDriver::replaceText(field, current));
        }
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newAnswerField(), fresh));
        platform::UIDriver::endEditing(presenter->newAnswerField());
    }
    // A missing label, a hidden one and an empty one all give nullopt, so comparing with nullopt
    // means that no message is visible under the new answer.
    std::optional<std::string> repeatShown() const {
        auto label = presenter->viewManager()->newAnswer()->errorLabelHolder();
        if (!label || label->isHidden() || label->text().empty()) return std::nullopt;
        return label->text();
    }
    // Sums the server's request counters whose key holds both GET and the profile prefix. The
    // counters run on through the test, so take a value before the step and compare it with the
    // one after.
    int profileLoads() const {
        int n = 0;
        for (const auto& [key, count] : server->counters()) {
            if (key.find("GET") != std::string::npos && key.find(kProfilePrefix) != std::string::npos) n += count;
        }
        return n;
    }
    // Each matching PUT overwrites the previous one, which leaves the body of the latest change.
    // It is nullopt when no change with a body was sent.
    std::optional<nlohmann::json> lastChange() const {
        std::optional<nlohmann::json> body;
        for (const auto& request : transport->requests()) {
            if (request.method == "PUT" && request.url.ends_with(kSecurityPath) && request.body) {
                body = nlohmann::json::parse(*request.body);
            }
        }
        return body;
    }

    // This screen's page views of `page` in the sub-section "Profile" that hold
    // `key` = "1" (any when `key` is empty); the picker reports pages of its own.
    std::size_t pageViews(const std::string& page, const std::string& key = {}) const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            const auto url = event.data.find("app.pageURL");
            // The page URL separates this form from the picker: both report a page named "Select
            // Security Question", so the name alone would count the picker's views too.
            if (url == event.data.end() || url->second.find("SecurityInfo") == std::string::npos) return false;
            const auto subsection = event.data.find("app.siteSubSection");
            const auto flag = event.data.find(key);
            const auto type = event.data.find("app.selfServiceType");
            return event.kind == "page" && event.name.ends_with(page) && subsection != event.data.end() &&
                   subsection->second == "Profile" &&
                   (key.empty() || (flag != event.data.end() && flag->second == "1" && type != event.data.end() &&
                                    type->second == "Security Question"));
        }));
    }
    // Matches on the event name's ending and on the page named inside the event data. Unlike
    // pageViews it looks at neither the event kind nor the URL.
    std::size_t errorPages(const std::string& page) const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            const auto named = event.data.find("app.channelPageName");
            return event.name.ends_with("Error") && named != event.data.end() &&
                   named->second.find(page) != std::string::npos;
        }));
    }
    std::size_t actions(const std::string& action) const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            return event.kind == "action" && event.name.find(action) != std::string::npos;
        }));
    }
    // The picker opened from the new-question row, left again without a choice.
    std::optional<std::string> pickerOpensOn() {
        // Failure comes back as the text "no picker", because ASSERT cannot be used in a function
        // that returns a value. It stays distinct from nullopt, which means that the picker opened
        // with no question chosen.
        if (!platform::UIDriver::tap(presenter->viewManager()->newQuestion()->contentView())) return "no picker";
        loop->runUntilIdle();
        auto picker = std::dynamic_pointer_cast<SecurityQstnViewController>(topScreen());
        if (!picker || !picker->presenter()) return "no picker";
        // The code is read before the pop, while the picker is still on the stack. Nothing is
        // tapped in it, so the form's own choice stays as it was.
        auto code = picker->presenter()->questionCode();
        picker->navigationController()->popViewController(false);
        loop->runUntilIdle();
        return code;
    }

    // Set by open(), except in the failed-load test, which fills form itself and leaves presenter
    // null.
    std::shared_ptr<SecurityInfoViewController> form;
    std::shared_ptr<SecurityInfoPresenter> presenter;
};

// The current question and its answer show when the account has a question;
// the text-me row only then and only on a phone (or a line not found).
TEST_F(SecurityInfoTest, TheFormFollowsTheCurrentQuestionAndTheLine) {
    struct Case {
        const char* name;
        bool hasQuestion;
        std::optional<std::string> device;
        bool textRow;
    };
    const Case cases[] = {
        {"phone", true, std::string("5555550100"), true},
        {"line not found", true, std::nullopt, true},
        {"tablet", true, std::string("5555550101"), false},
        {"no question", false, std::string("5555550100"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null JSON value stands for an account without a question. Server, cache and device
        // must be in place before open().
        serverQuestion(c.hasQuestion ? nlohmann::json{{"type", "FIRST_PET"}, {"content", kFirstPet}, {"answer", kCurrentAnswer}}
                                     : nlohmann::json());
        // Without this the form could be built from the profile cached in the previous case and
        // show that case's question.
        forgetCachedAnswers();
        holdDevice(c.device);
        open();
        auto rows = presenter->viewManager();
        EXPECT_EQ(presenter->isOldQuestionRequired(), c.hasQuestion);
        EXPECT_EQ(presenter->oldAnswerField() != nullptr, c.hasQuestion);
        EXPECT_EQ(shows(rows->oldQuestion()), c.hasQuestion);
        if (c.hasQuestion) {
            EXPECT_EQ(rows->oldQuestion()->titleLabel()->text(), kFirstPet);
        }
        EXPECT_EQ(shows(rows->textAnswer()), c.textRow);
        EXPECT_EQ(rows->newQuestion()->titleLabel()->text(), getLocalizedString("Edit.InitialText"));
        EXPECT_TRUE(presenter->newAnswerField()->isSecureTextEntry());
        if (c.hasQuestion) {
            ASSERT_TRUE(presenter->oldAnswerField());
            EXPECT_TRUE(presenter->oldAnswerField()->isSecureTextEntry()) << "the current answer is hidden too";
        }
        // From the top: the header, then each row below a divider of its own.
        std::vector<std::shared_ptr<platform::View>> order;
        // The expected rows from top to bottom. The text-me row can appear only inside the
        // current-question block, which is why the "no question" case has none even on a phone.
        if (c.hasQuestion) {
            order = {rows->oldQuestion()->contentView(), rows->oldAnswer()->contentView()};
            if (c.textRow) order.push_back(rows->textAnswer()->contentView());
        }
        for (const auto& row : {rows->newQuestion()->contentView(), rows->newAnswer()->contentView(),
                                rows->buttons()->contentView()}) {
            order.push_back(row);
        }
        const auto arranged = form->stackView()->arrangedSubviews();
        // One header plus a divider and a row for each entry. The phone case has six rows, so 13
        // views; the tablet has five, so 11; without a question three rows give 7.
        ASSERT_EQ(arranged.size(), 2 * order.size() + 1);
        for (std::size_t at = 0; at < order.size(); ++at) {
            const auto found = std::find(arranged.begin(), arranged.end(), order[at]);
            // The header is at index 0 and the first divider at 1, so row 0 stands at 2, row 1 at
            // 4 and the phone's last row at 12. A row that is missing yields the index past the
            // end, 13 there, which never equals an expected place.
            EXPECT_EQ(found - arranged.begin(), static_cast<std::ptrdiff_t>(2 * at + 2)) << "where row " << at << " stands";
        }
        EXPECT_FALSE(presenter->saveButton()->isEnabled());
        // The form is taken off again so that the next case opens its own on the same stack.
        form->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// With no profile cached the profile is loaded first, so the current question
// is known; a question picked on the picker with both answers is sent with
// the current question and answer, the server takes it, and the alert leaves.
TEST_F(SecurityInfoTest, APickedQuestionIsSentWithTheCurrentAnswer) {
    forgetCachedAnswers();
    // Taken before open(), because the load happens while the form opens.
    const int loads = profileLoads();
    open();
    EXPECT_GT(profileLoads(), loads);
    ASSERT_EQ(presenter->oldQuestionCode(), "FIRST_PET");
    pick("FIRST_CAR");
    EXPECT_EQ(presenter->viewManager()->newQuestion()->titleLabel()->text(), "What was the make of your first car?");
    EXPECT_FALSE(presenter->saveButton()->isEnabled()) << "no answers yet";
    answer(kCurrentAnswer, "red-hatchback-9");
    ASSERT_TRUE(presenter->saveButton()->isEnabled());
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    // A second save before the loop has run, so the first request is still unanswered. The single
    // PUT counted below shows that a double press sends one change.
    presenter->saveClicked();
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    const auto sent = lastChange();
    ASSERT_TRUE(sent);
    // The whole body is compared, so an extra or missing field fails too. The question goes out as
    // its code; its wording is not part of the request.
    EXPECT_EQ(*sent, (nlohmann::json{{"question",
                                      {{"type", "FIRST_CAR"},
                                       {"answer", "red-hatchback-9"},
                                       {"currentQuestionType", "FIRST_PET"},
                                       {"currentAnswer", kCurrentAnswer}}}}));
    EXPECT_EQ(storedQuestion()["type"], "FIRST_CAR");
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), getLocalizedString("AccountPreferences.SecurityQuestionUpdated"));
    closeAlert();
    EXPECT_EQ(topScreen(), below);
}

// The profile does not load: the current question is unknown, and a change
// sent without it would be refused. The error shows, no form is offered, and
// the screen closes after it.
TEST_F(SecurityInfoTest, AProfileThatDoesNotLoadIsShownAndTheFormCloses) {
    // A cached profile would let the form open without the request that the fault below is meant
    // to fail.
    forgetCachedAnswers();
    server->addFault({.method = "GET",
                      .path = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriptionId}/profile",
                      .status = 500,
                      .times = 1});
    // The form is opened by hand because open() asserts that a save button exists, and here there
    // must be none.
    form = std::dynamic_pointer_cast<SecurityInfoViewController>(
        Utils::getStoryboardInitialViewController(SecurityInfoViewController::kStoryboard));
    ASSERT_TRUE(form);
    push(form);
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert()) << "the failed load is told";
    ASSERT_TRUE(form->presenter());
    EXPECT_FALSE(form->presenter()->saveButton()) << "no form to send from";
    closeAlert();
    EXPECT_EQ(topScreen(), below) << "the screen closes after the error";
    EXPECT_EQ(puts(), 0);
}

// Save needs a picked question and both answers, and never the same question
// with the same answer (told under the new answer); answers are compared
// exactly, letter case included.
TEST_F(SecurityInfoTest, SaveRefusesTheSameQuestionWithTheSameAnswer) {
    open();
    const std::string repeat = getLocalizedString("AccountPreferences.SecurityQuestionAnswerMessage");
    answer(kCurrentAnswer, "fresh-answer");
    EXPECT_FALSE(presenter->saveButton()->isEnabled()) << "no question picked";
    struct Case {
        const char* code;
        const char* current;
        const char* fresh;
        bool enabled;
        bool repeatTold;
    };
    // The first row repeats question and answer and is refused with the message. Changing either
    // one is enough: FIRST_PET with another answer and FIRST_CAR with the old answer both enable
    // Save. An empty answer disables Save without the message, since nothing is repeated.
    const Case cases[] = {
        {"FIRST_PET", kCurrentAnswer, kCurrentAnswer, false, true},
        {"FIRST_PET", kCurrentAnswer, "Biscuit-owl-1", true, false},
        {"FIRST_PET", kCurrentAnswer, "fresh-answer", true, false},
        {"FIRST_CAR", kCurrentAnswer, kCurrentAnswer, true, false},
        {"FIRST_CAR", "", "fresh-answer", false, false},
        {"FIRST_CAR", kCurrentAnswer, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.current + " / " + c.fresh);
        // Calls the method through which the picker hands back its choice, without opening the
        // picker. The code also serves as the wording, which these checks do not look at.
        presenter->getSecurityQstnDetail(c.code, c.code);
        // Both fields are replaced in every case, so no text is carried over from the one before.
        answer(c.current, c.fresh);
        EXPECT_EQ(presenter->saveButton()->isEnabled(), c.enabled);
        EXPECT_EQ(repeatShown(), c.repeatTold ? std::optional(repeat) : std::nullopt);
    }
    // Save is never tapped in this test, so any PUT would have come from typing or picking alone.
    EXPECT_EQ(puts(), 0);
}

// The form knew of no question (the cached profile is older than the
// account's question): the change goes without a current answer, the server
// refuses it, the error shows and the screen keeps what was typed. Opened
// with the account's profile loaded afresh, a wrong current answer is refused
// the same way.
TEST_F(SecurityInfoTest, ARefusedChangeShowsTheServersErrorAndStays) {
    // The order makes the cache stale: the profile is fetched while the account has no question,
    // and the question is added on the server afterwards. Opening then uses the cached profile.
    serverQuestion(nlohmann::json());
    forgetCachedAnswers();
    bool cached = false;
    rizirara::ProfileInteractorImpl().getProfileInfo([&cached](std::shared_ptr<rizirara::ProfileEntity>) { cached = true; },
                                                     [](std::shared_ptr<ErrorEntity>) {}, nullptr);
    // The callback writes to a local variable by reference, so the request has to finish here,
    // while that variable is alive.
    loop->runUntilIdle();
    ASSERT_TRUE(cached);
    serverQuestion({{"type", "FIRST_PET"}, {"content", kFirstPet}, {"answer", kCurrentAnswer}});
    open();
    ASSERT_FALSE(presenter->isOldQuestionRequired());
    pick("BIRTH_CITY");
    answer("", "springfield-7");
    // Save is enabled with no current answer because the form does not ask for one when it knows
    // of no question.
    ASSERT_TRUE(presenter->saveButton()->isEnabled());
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the server's refusal is shown";
    closeAlert();
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(presenter->newAnswerField()->text(), "springfield-7");
    EXPECT_EQ(storedQuestion()["type"], "FIRST_PET");

    // The second half needs a new form and an empty cache; only then does the form learn of
    // FIRST_PET and ask for the current answer.
    form->navigationController()->popViewController(false);
    loop->runUntilIdle();
    forgetCachedAnswers();
    open();
    ASSERT_TRUE(presenter->isOldQuestionRequired());
    pick("BIRTH_CITY");
    answer("wrong-answer", "springfield-7");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    // The count includes the refused change from the first half, so 2 means one more request.
    EXPECT_EQ(puts(), 2);
    ASSERT_TRUE(shownAlert());
    closeAlert();
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(storedQuestion()["type"], "FIRST_PET");
}

// The screen's reports: its page once the form is built, the text-me tap, the
// completion page once for a saved change (before its alert is closed), and
// the failure page with the error for a refused one; the picker opens on the
// current question, then on the last one picked.
TEST_F(SecurityInfoTest, TheScreenReportsItsPagesAndThePickerOpensOnTheLastChoice) {
    constexpr const char* kChange = "Change Security Question";
    constexpr const char* kSelect = "Select Security Question";
    open();
    EXPECT_EQ(pageViews(kChange, "app.selfServiceInitiation"), 1u);
    // Nothing has been picked yet, so the picker starts from the account's current question.
    EXPECT_EQ(pickerOpensOn(), "FIRST_PET");
    EXPECT_EQ(actions("Text me my SQA"), 0u);
    ASSERT_TRUE(platform::UIDriver::tap(presenter->viewManager()->textAnswer()->contentView()));
    loop->runUntilIdle();
    EXPECT_EQ(actions("Text me my SQA"), 1u);
    // The text-me request raises an alert of its own, which has to go before the form is used
    // again.
    closeAlert();

    pick("FIRST_CAR");
    EXPECT_EQ(pickerOpensOn(), "FIRST_CAR");
    answer("wrong-answer", "red-hatchback-9");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(errorPages(kSelect), 1u) << "the refused change is reported with its error";
    // A refused change must not count as completed; it appears as an error page alone.
    EXPECT_EQ(pageViews(kSelect, "app.selfServiceComplete"), 0u);
    closeAlert();

    // The form is still the same one, so FIRST_CAR stays picked and only the answers are typed
    // again.
    answer(kCurrentAnswer, "red-hatchback-9");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    // Checked while the alert is still up, which shows that completion is reported on the server's
    // reply and not on closing. The same count after the alert closes rules out a second report.
    EXPECT_EQ(pageViews(kSelect, "app.selfServiceComplete"), 1u);
    // By now the picker has covered the form three times, so coming back into view does not count
    // as a new page view.
    EXPECT_EQ(pageViews(kChange), 1u) << "the screen's own page is not reported again";
    closeAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(pageViews(kSelect, "app.selfServiceComplete"), 1u);
    EXPECT_EQ(errorPages(kSelect), 1u);
}

// The text-me row sends one request however often it is tapped; Cancel sends nothing.
TEST_F(SecurityInfoTest, TextMeMyAnswerSendsOneRequestAndCancelSendsNothing) {
    open();
    auto row = presenter->viewManager()->textAnswer();
    ASSERT_TRUE(shows(row));
    ASSERT_TRUE(platform::UIDriver::tap(row->contentView()));
    // The second tap comes before the loop runs, while the first request is pending. Its result is
    // not asserted, because a row that refuses the tap is as good as one that ignores it.
    platform::UIDriver::tap(row->contentView());
    loop->runUntilIdle();
    EXPECT_EQ(server->requestCount("POST", "/api/digital/accounts/100000001/notification"), 1);
    auto sent = shownAlert();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->message(), getLocalizedString("Security.TextAnswer.Alert"));
    closeAlert();
    ASSERT_EQ(topScreen(), form);
    // An answer the server could not text is said so in the answer's own words, not the PIN's.
    server->addFault({.method = "POST",
                      .path = "/api/digital/accounts/100000001/notification",
                      .status = 200,
                      .body = std::string(R"({"sendnotificationresponse":{"status":"FAILURE"}})"),
                      .times = 1});
    // The reply has status 200 and tells of the failure in its body, so the status alone cannot
    // decide the outcome. This tap also shows that the row works again once the first request is
    // done.
    ASSERT_TRUE(platform::UIDriver::tap(row->contentView()));
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), getLocalizedString("Security.TextAnswer.Error"));
    closeAlert();
    ASSERT_EQ(topScreen(), form);
    // The left button is Cancel: it closes the form with no alert in between, and no PUT has been
    // sent.
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->viewManager()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
}

} // namespace security_info_tests
} // namespace veltro::testing

/*
 * Drives the three login recovery screens (forgot password, reset password, forgot user name)
 * through simulated user input and checks what they send, show and report. A test scripts the fake
 * server's answers first, opens a screen from its storyboard, acts through UIDriver or the
 * presenter, and runs the loop until idle before it looks at the outcome. Outcomes are read from
 * the recorded requests, the shown alert, the navigation stack and the collected analytics events.
 * The fixture scripts default content texts, which a test replaces by scripting the same URL again
 * before it opens its screen. Requests and events add up within a test, so the table-driven tests
 * clear the events, take a baseline count or go back to the root between rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewManager.hpp"
#include "Platform/Dispatch/DispatchContext.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace recovery_screens_tests {

using platform::UIDriver;
using rizirara::testing::Answer;
using veltro::testing::ScreenTest;

// The reset tests search the window for the words of the list item, without the tags, so a change
// to that sentence has to be made in those searches too.
constexpr const char* kRules = "<p>Your password must:</p><ul><li>be 8 to 20 characters long</li></ul>";
constexpr const char* kDeviceUserText = "Ask the account owner";

// Builds the body of a refused call, such as
// {"error":{"errors":[{"errorCode":"REFUSED","errorDescription":"The user is locked."}]}}. With
// nullopt the errorDescription key is left out altogether, not set to null, which is the case
// where the screens fall back on their generic message.
nlohmann::json refusal(const std::optional<std::string>& message) {
    nlohmann::json entry = {{"errorCode", "REFUSED"}};
    if (message) entry["errorDescription"] = *message;
    // The explicit json::array keeps the list an array of one entry; nested braces alone leave
    // nlohmann to decide between an array and an object.
    return {{"error", {{"errors", nlohmann::json::array({entry})}}}};
}

// Fixture shared by all the tests here: it adds the recovery endpoints, the default texts and ways
// to open the screens to what ScreenTest offers. A texts answer scripted in SetUp stands until a
// test scripts another for the same URL.
class RecoveryScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The application's own texts, so messages built from them can be read.
        unsetenv("VELTRO_RESOURCES");
        // The path is taken between the unset and the set, so that VELTRO_RESOURCES cannot steer
        // it. Only afterwards does the variable point to the test's own directory, where the copy
        // is put.
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Localizable_en.json";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        // Without overwrite_existing, copy_file reports an error when the target is already there,
        // and SetUp would fail.
        std::filesystem::copy_file(bundled, resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Both keys are needed by default: the reset screen builds no form without the rules, and
        // the forgot user name screen builds none without the device user's text.
        fake->script(content("/content/app/i18n/veltro/ios/en_us.json"),
                     Answer::respond(200, nlohmann::json{{"MYV_password_rules", kRules},
                                                         {"forgotusername_duprofile", kDeviceUserText}}
                                              .dump()));
    }

    std::string forgotPasswordURL() const {
        return gateway(std::string("/api/digital/mobile/v1/credentialmgmt/accounts/") + kAccount + "/forgot/password");
    }
    // Unlike the two forgot URLs, this path carries no account. The reset is tied to its request
    // by the transactionId in the body.
    std::string resetPasswordURL() const {
        return gateway("/api/digital/mobile/v1/credentialmgmt/accounts/reset/password");
    }
    std::string forgotUsernameURL() const {
        return gateway(std::string("/api/digital/mobile/v1/credentialmgmt/accounts/") + kAccount + "/forgot/username");
    }

    // An empty scene name opens the storyboard's initial screen, any other name the scene of that
    // name. The screen is pushed only if it has the expected type; otherwise the result is null
    // and the expectation has already failed with the storyboard and scene names.
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& storyboard, const std::string& scene = {}) {
        auto board = platform::Storyboard::named(storyboard);
        auto made = scene.empty() ? board->instantiateInitialViewController() : board->instantiateViewController(scene);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(screen) << storyboard << " " << scene;
        if (screen) push(screen);
        return screen;
    }

    // Stands in for the forgot password step, which normally hands over the transaction ID. The ID
    // is set before the push, so it is in place by the time the screen appears.
    std::shared_ptr<veltro::ResetPasswordVC> openReset(const std::string& transactionID = "TX-1") {
        auto screen = std::dynamic_pointer_cast<veltro::ResetPasswordVC>(
            platform::Storyboard::named("ForgotPassword")->instantiateViewController("ResetPassword"));
        screen->setTransactionID(transactionID);
        push(screen);
        return screen;
    }

    // Later requests overwrite earlier ones, so in a table-driven test this is the current row's
    // body. With no request to the URL the result stays a JSON null, which differs from an
    // expected object and fails the comparison.
    nlohmann::json lastBodyTo(const std::string& url) const {
        nlohmann::json body;
        for (const auto& request : fake->requests()) {
            // The last argument turns exceptions off: a missing or malformed body gives a
            // discarded value and a failed comparison in the test, not a throw from here.
            if (request.url == url) body = nlohmann::json::parse(request.body.value_or(""), nullptr, false);
        }
        return body;
    }

    // A screen that could not build its form tells the error; its OK leaves the screen.
    void expectToldAndLeft(const std::shared_ptr<platform::ViewController>& screen) {
        auto alert = shownAlert();
        // A failed ASSERT leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
        loop->runUntilIdle();
        // Checks only that the screen is no longer on top. What lies below it is up to the caller,
        // which is why the callers push a plain screen first and pop to the root afterwards.
        EXPECT_NE(topScreen(), screen) << "the screen is left";
    }

    // Another screen over the recovery screen and back: the recovery screen appears again.
    void coverAndReturn() {
        push(std::make_shared<veltro::AppBaseViewController>());
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }

    bool hasPage(const std::string& name) const {
        // The page name reaches analytics behind its section and subsection ("... : Login : Reset Password").
        const std::string ending = " : " + name;
        for (const auto& event : analytics->events) {
            // The size check comes first because the subtraction is unsigned and would wrap for a
            // name shorter than the ending. For "Reset Password" the ending is " : Reset
            // Password", 17 characters, so a longer last part such as "Forgot Reset Password" does
            // not match.
            if (event.kind == "page" && event.name.size() >= ending.size() &&
                event.name.compare(event.name.size() - ending.size(), ending.size(), ending) == 0) {
                return true;
            }
        }
        return false;
    }
};

// --- Forgot password ------------------------------------------------------------

TEST_F(RecoveryScreensTest, ForgotPasswordNextNeedsMoreThanWhiteSpaceAndSendsNothingForSpaces) {
    auto screen = open<veltro::ForgotPasswordVC>("ForgotPassword");
    auto presenter = screen->presenter();
    auto next = presenter->continueButton();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->isEnabled());

    ASSERT_TRUE(UIDriver::typeText(presenter->userNameField(), "   "));
    EXPECT_FALSE(next->isEnabled());
    // Calls the handler directly, past the disabled button, so the presenter itself has to turn
    // down a name of spaces.
    presenter->nextButtonTapped();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(forgotPasswordURL()), 0);

    ASSERT_TRUE(UIDriver::typeText(presenter->userNameField(), "a"));
    EXPECT_TRUE(next->isEnabled());
}

TEST_F(RecoveryScreensTest, ForgotPasswordSendsOnceAndReplacesItselfWithTheResetScreen) {
    // The held answer keeps the request in flight until releaseAll, which gives the test time to
    // look at the screen while it waits.
    fake->script(forgotPasswordURL(), Answer::hold(Answer::respond(200, R"({"transactionId":"TX-42"})")));
    auto screen = open<veltro::ForgotPasswordVC>("ForgotPassword");
    auto presenter = screen->presenter();
    ASSERT_TRUE(UIDriver::typeText(presenter->userNameField(), "pat.owner"));
    ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()));
    loop->runUntilIdle();

    // In flight: "Next" is disabled and the loading screen blocks the screen.
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    // The driver refuses the tap, so this alone would not show what a second call does. The direct
    // call after it does: the request count has to stay at one.
    EXPECT_FALSE(UIDriver::tapButton(presenter->continueButton()));
    presenter->nextButtonTapped();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(forgotPasswordURL()), 1);
    EXPECT_EQ(lastBodyTo(forgotPasswordURL()), (nlohmann::json{{"username", "pat.owner"}}));

    fake->releaseAll();
    loop->runUntilIdle();
    auto stack = selectedStack()->viewControllers();
    // Landing screen plus reset screen. If the reset screen were pushed on top of the forgot
    // password screen instead of replacing it, there would be three.
    ASSERT_EQ(stack.size(), 2u);
    auto reset = std::dynamic_pointer_cast<veltro::ResetPasswordVC>(stack.back());
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->transactionID(), "TX-42");
    EXPECT_TRUE(hasPage("Reset Password"));
}

TEST_F(RecoveryScreensTest, ARefusalShowsTheServersMessageOrAGenericOneAndKeepsTheScreen) {
    struct Case {
        const char* name;
        std::optional<std::string> message;
        std::string shown;
    };
    // The generic text is looked up here, in the test body, after SetUp has put the application's
    // texts in place.
    const Case cases[] = {
        {"with message", std::string("The user is locked."), "The user is locked."},
        {"without message", std::nullopt, veltro::getLocalizedString("UnknownError")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->script(forgotPasswordURL(), Answer::respond(403, refusal(c.message).dump()));
        auto screen = open<veltro::ForgotPasswordVC>("ForgotPassword");
        auto presenter = screen->presenter();
        ASSERT_TRUE(UIDriver::typeText(presenter->userNameField(), "pat.owner"));
        ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()));
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), veltro::getLocalizedString("ForgotPassword.Alert.Title"));
        EXPECT_EQ(alert->message().value_or(""), c.shown);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
        loop->runUntilIdle();
        // Compares the object, not just its type: the same screen has to be on top, still holding
        // the typed name and with Next on again for another try.
        EXPECT_EQ(topScreen(), screen);
        EXPECT_EQ(presenter->userNameField()->text(), "pat.owner");
        EXPECT_TRUE(presenter->continueButton()->isEnabled());
        // Back to the landing screen, so the next row starts from the same stack with a screen of
        // its own.
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }
}

TEST_F(RecoveryScreensTest, CancelLeavesEachFlowSendingNothingAndReportsItsAction) {
    struct Case {
        const char* name;
        // Opening is kept as a function and run inside the loop, after the events are cleared.
        // Opened while the table is built, all three screens would be on the stack at once.
        std::function<std::shared_ptr<platform::Button>()> open;
        std::string action;
    };
    const Case cases[] = {
        {"forgot password",
         [this] {
             auto screen = open<veltro::ForgotPasswordVC>("ForgotPassword");
             return screen->presenter()->viewManager()->buttons()->leftButton();
         },
         "Forgot Password Cancel Clicked"},
        {"reset password",
         [this] {
             // Makes the stack three deep: landing, plain screen, reset. A Cancel that went back
             // one screen would leave two and fail the check for one; the other two flows start
             // two deep.
             push(std::make_shared<veltro::AppBaseViewController>());
             return openReset()->presenter()->viewManager()->buttons()->leftButton();
         },
         "Reset Password Cancel Clicked"},
        {"forgot user name",
         [this] {
             auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
             return screen->presenter()->viewManager()->buttons()->leftButton();
         },
         "Forgot Username Cancel Clicked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        auto cancel = c.open();
        ASSERT_TRUE(UIDriver::tapButton(cancel));
        loop->runUntilIdle();
        // Back to the tab's landing screen: the reset screen returns to the root past the screen below it.
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
        ASSERT_FALSE(analytics->events.empty());
        // The Cancel action has to be the last event reported. Its name is searched for as a part,
        // since names reach analytics with more text around them.
        EXPECT_EQ(analytics->events.back().kind, "action");
        EXPECT_NE(analytics->events.back().name.find(c.action), std::string::npos) << analytics->events.back().name;
    }
    // Counted once after the loop, over all three flows. Counts are not negative, so a sum of 0
    // means that each of them is 0.
    EXPECT_EQ(requestsTo(forgotPasswordURL()) + requestsTo(resetPasswordURL()) + requestsTo(forgotUsernameURL()), 0);
}

// --- Reset password ---------------------------------------------------------------

TEST_F(RecoveryScreensTest, ResetPasswordShowsTheRulesAndEnablesSaveOnlyForEqualNonBlankPasswords) {
    auto screen = openReset();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->newPassword());
    EXPECT_TRUE(presenter->newPassword()->isSecureTextEntry());
    EXPECT_TRUE(presenter->confirmNewPassword()->isSecureTextEntry());
    // The words stand inside a list item of the scripted HTML, so finding them shows that the
    // rules were turned into visible text.
    EXPECT_TRUE(UIDriver::findText(window, "be 8 to 20 characters long", platform::TextMatch::contains));

    struct Case {
        const char* password;
        const char* confirmation;
        bool enabled;
    };
    // Equality is exact and case counts: "Secret1" and "secret1" keep Save off, and so do three
    // spaces typed twice, though they are equal. "x" twice turns Save on although the displayed
    // rules ask for 8 to 20 characters, so the button does not check length.
    const Case cases[] = {
        {"abc", "", false}, {"abc", "abc", true}, {"abc", "abcd", false},
        {"   ", "   ", false}, {"Secret1", "secret1", false}, {"x", "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.confirmation);
        ASSERT_TRUE(UIDriver::replaceText(presenter->newPassword(), c.password));
        ASSERT_TRUE(UIDriver::replaceText(presenter->confirmNewPassword(), c.confirmation));
        // With an empty confirmation the password is entered once more, so that the last edit is
        // in the password field and Save is judged after an edit there as well.
        if (std::string(c.confirmation).empty()) {
            ASSERT_TRUE(UIDriver::replaceText(presenter->newPassword(), c.password));
        }
        EXPECT_EQ(presenter->continueButton()->isEnabled(), c.enabled);
    }
}

// The new password's Next moves on to the confirmation; the confirmation's
// Done only closes the keyboard, equal passwords or not: the reset is sent by
// Save alone.
TEST_F(RecoveryScreensTest, ResetPasswordNextMovesToTheConfirmationAndDoneSendsNothing) {
    auto screen = openReset();
    auto presenter = screen->presenter();
    auto password = presenter->newPassword();
    auto confirmation = presenter->confirmNewPassword();
    EXPECT_EQ(password->returnKeyType(), platform::ReturnKeyType::next);
    EXPECT_EQ(confirmation->returnKeyType(), platform::ReturnKeyType::done);
    ASSERT_TRUE(UIDriver::typeText(password, "Bright-Lake-42"));
    // Return is pressed through the driver, so the move of the focus comes from the field's own
    // return handling. Both fields are checked: the confirmation gains the editing state and the
    // password loses it.
    ASSERT_TRUE(UIDriver::pressReturn(password).ok());
    EXPECT_TRUE(confirmation->isEditing());
    EXPECT_FALSE(password->isEditing());
    ASSERT_TRUE(UIDriver::typeText(confirmation, "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::pressReturn(confirmation).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(confirmation->isEditing());
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(requestsTo(resetPasswordURL()), 0);
}

// Without its rules, or without the texts that hold them, the reset screen
// builds no form: it tells the error and leaves once the error is read.
TEST_F(RecoveryScreensTest, ResetPasswordWithoutItsRulesBuildsNoFormAndLeaves) {
    struct Case {
        const char* name;
        Answer answer;
    };
    const Case cases[] = {
        // The failure first: a failed load keeps nothing, and the next screen asks again.
        {"the texts cannot be had", Answer::respond(500, "{}")},
        {"no rules among the texts", Answer::respond(200, nlohmann::json{{"forgotusername_duprofile", "x"}}.dump())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = content("/content/app/i18n/veltro/ios/en_us.json");
        fake->script(texts, c.answer);
        // Requests add up over the rows, so the count before opening is the baseline. One more
        // than that means this screen asked exactly once, which for the second row also shows that
        // the failed load before it was not kept.
        const int asked = requestsTo(texts);
        push(std::make_shared<veltro::AppBaseViewController>());
        auto screen = openReset();
        loop->runUntilIdle();
        EXPECT_EQ(requestsTo(texts), asked + 1) << "the texts are asked for";
        EXPECT_FALSE(screen->presenter()->newPassword()) << "no form";
        expectToldAndLeft(screen);
        EXPECT_EQ(requestsTo(resetPasswordURL()), 0);
        // Clears the plain screen pushed for this row, which is still there if leaving took only
        // one step back.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A queue that keeps its items until the test runs them, each reporting the
// queue as current, as a global queue's items do.
class HeldQueue final : public platform::DispatchQueue {
public:
    void async(Work work) override { held_.push_back(std::move(work)); }
    // The delay is dropped and the item joins the same list, so delayed and immediate work run in
    // the order they arrived, and only when runAll is called.
    void asyncAfter(double, Work work) override { held_.push_back(std::move(work)); }
    const std::string& label() const override { return label_; }

    std::size_t heldCount() const { return held_.size(); }
    // The items are moved out before the first one runs. Work queued by a running item lands in
    // the emptied held_ and waits for the next runAll, and the vector being looped over is not
    // changed underneath the loop.
    void runAll() {
        auto items = std::move(held_);
        // A moved-from vector is valid but its contents are unspecified; clear makes it surely
        // empty.
        held_.clear();
        for (auto& item : items) {
            platform::DispatchContext::QueueScope scope(this);
            item();
        }
    }

private:
    std::vector<Work> held_;
    // Kept as a member because label() returns a reference, which has to stay valid as long as the
    // queue does.
    const std::string label_ = "held";
};

// The rules are the content server's HTML: they are read on the HTML reading
// queue, never on the main queue. While that queue holds the reading, the
// main queue runs dry without the form; once the reading has run there, the
// form comes on a later turn of the main queue.
TEST_F(RecoveryScreensTest, ResetPasswordReadsTheRulesOffTheMainQueue) {
    // This first screen loads the texts before the queue is swapped. The second screen then needs
    // no request, which is why the count at the end is 1 for two screens, and what is held back is
    // the reading of the HTML.
    openReset("TX-1");
    auto reading = std::make_shared<HeldQueue>();
    // The setter is static, so the queue belongs to no single screen and stays in use until
    // another call replaces it. It has to be set before the second screen appears, or that reading
    // would go to the usual queue.
    veltro::StyledText::setHTMLReadingQueue(reading);
    auto screen = std::dynamic_pointer_cast<veltro::ResetPasswordVC>(
        platform::Storyboard::named("ForgotPassword")->instantiateViewController("ResetPassword"));
    screen->setTransactionID("TX-2");
    selectedStack()->pushViewController(screen, false);
    loop->runUntilIdle();
    // Exactly one item: the reading was handed over, and not twice.
    EXPECT_EQ(reading->heldCount(), 1u);
    EXPECT_FALSE(screen->presenter()->passwordRules()) << "the rules were read on the main queue";

    reading->runAll();
    EXPECT_FALSE(screen->presenter()->passwordRules()) << "the form comes on a turn of the main queue";
    loop->runUntilIdle();
    ASSERT_TRUE(screen->presenter()->passwordRules());
    EXPECT_TRUE(UIDriver::findText(window, "be 8 to 20 characters long", platform::TextMatch::contains));
    EXPECT_EQ(requestsTo(content("/content/app/i18n/veltro/ios/en_us.json")), 1);
    veltro::StyledText::setHTMLReadingQueue(nullptr);
}

TEST_F(RecoveryScreensTest, ResetPasswordAppearingAgainKeepsTheFormAndWhatWasTyped) {
    auto screen = openReset();
    auto presenter = screen->presenter();
    auto field = presenter->newPassword();
    // Taken before the screen is covered. If the form were built again on return, the row count
    // would grow or the field would be a different object.
    const auto rows = screen->stackView()->arrangedSubviews().size();
    ASSERT_TRUE(UIDriver::typeText(presenter->newPassword(), "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::typeText(presenter->confirmNewPassword(), "Bright-Lake-42"));

    coverAndReturn();

    EXPECT_EQ(presenter->newPassword(), field);
    EXPECT_EQ(presenter->newPassword()->text(), "Bright-Lake-42");
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
    // One request for two appearances: coming back does not load the texts again.
    EXPECT_EQ(requestsTo(content("/content/app/i18n/veltro/ios/en_us.json")), 1);
}

TEST_F(RecoveryScreensTest, ResetPasswordSavesOnceThenConfirmsAndReturnsToTheRoot) {
    fake->script(resetPasswordURL(), Answer::hold(Answer::respond(200, "{}")));
    auto screen = openReset("TX-7");
    auto presenter = screen->presenter();
    ASSERT_TRUE(UIDriver::typeText(presenter->newPassword(), "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::typeText(presenter->confirmNewPassword(), "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()));
    loop->runUntilIdle();

    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    // The field still exists but the loading screen lies over it, so the driver names the overlay
    // as its reason for refusing.
    EXPECT_EQ(UIDriver::reach(*presenter->newPassword()).refusal(), platform::Refusal::coveredByOverlay);
    // Calls save directly while the first request is in flight; the count below has to stay at
    // one.
    presenter->save();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(resetPasswordURL()), 1);
    EXPECT_EQ(lastBodyTo(resetPasswordURL()),
              (nlohmann::json{{"transactionId", "TX-7"}, {"newPassword", "Bright-Lake-42"}}));

    fake->releaseAll();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), veltro::getLocalizedString("PasswordInfo.Updated"));
    // The reset screen is still on the stack while the confirmation shows. Only the OK takes the
    // stack from 2 to 1.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    // Searched through all the events and not just the last, so reports made before or after the
    // save do not matter.
    const auto saved = std::find_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
        return event.kind == "action" && event.name.find("Reset Password Save Clicked") != std::string::npos;
    });
    ASSERT_NE(saved, analytics->events.end()) << "a completed reset is reported";
    // at() throws when the key is missing, so a report without this entry fails the test and does
    // not compare an empty value.
    EXPECT_EQ(saved->data.at("app.selfServiceComplete"), "1");
    EXPECT_EQ(saved->data.at("app.selfServiceType"), "In-App Forgot Password");
}

// A refused reset is reported as the page's error, never as a saved one; the
// screen stays with both passwords as typed and Save on, to try again.
TEST_F(RecoveryScreensTest, ARefusedResetReportsItsErrorAndKeepsWhatWasTyped) {
    fake->script(resetPasswordURL(), Answer::respond(403, refusal(std::string("The link has expired.")).dump()));
    auto screen = openReset("TX-8");
    auto presenter = screen->presenter();
    ASSERT_TRUE(UIDriver::typeText(presenter->newPassword(), "Bright-Lake-42"));
    ASSERT_TRUE(UIDriver::typeText(presenter->confirmNewPassword(), "Bright-Lake-42"));
    // Cleared after typing and just before Save, so that the page event found below comes from the
    // refusal and not from opening the screen.
    analytics->events.clear();
    ASSERT_TRUE(UIDriver::tapButton(presenter->continueButton()));
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(presenter->newPassword()->text(), "Bright-Lake-42");
    EXPECT_EQ(presenter->confirmNewPassword()->text(), "Bright-Lake-42");
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
    // The page's error view: a refusal the server explained is reported as
    // the error page with the server's words.
    const auto page = std::find_if(analytics->events.begin(), analytics->events.end(),
                                   [](const auto& event) { return event.kind == "page"; });
    ASSERT_NE(page, analytics->events.end()) << "the error page";
    EXPECT_EQ(page->data.at("app.message"), "The link has expired.");
    for (const auto& event : analytics->events) {
        EXPECT_EQ(event.name.find("Save Clicked"), std::string::npos) << event.name;
    }
}

// --- Forgot user name -----------------------------------------------------------

TEST_F(RecoveryScreensTest, ForgotUsernameSendsAPhoneNumberAsDigitsAndAnAddressAsTyped) {
    struct Case {
        const char* typed;
        nlohmann::json body;
        const char* channel;
        const char* page;
    };
    // Phone numbers lose their punctuation in the body: "425-555-0101" and "(425)5550102" go out
    // as ten digits under ptn, while an address goes out unchanged under emailId. The page names
    // differ in case ("Sent via Text", "sent via Email") and hasPage compares exactly, so they
    // must stay as written.
    const Case cases[] = {
        {"425-555-0101", {{"ptn", "4255550101"}}, "Text", "Forgot Username Sent via Text"},
        {"(425)5550102", {{"ptn", "4255550102"}}, "Text", "Forgot Username Sent via Text"},
        {"pat@example.com", {{"emailId", "pat@example.com"}}, "E-mail", "Forgot Username sent via Email"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fake->script(forgotUsernameURL(), Answer::respond(200, "{}"));
        // The first two rows expect the same page name. Without the clear, the second would pass
        // on the event left by the first.
        analytics->events.clear();
        auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
        auto presenter = screen->presenter();
        ASSERT_TRUE(presenter->sendButton());
        EXPECT_FALSE(presenter->sendButton()->isEnabled());
        ASSERT_TRUE(UIDriver::typeText(presenter->phoneOrEmailField(), c.typed));
        ASSERT_TRUE(UIDriver::tapButton(presenter->sendButton()));
        loop->runUntilIdle();
        EXPECT_EQ(lastBodyTo(forgotUsernameURL()), c.body);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // The message repeats the text as typed, not the digits that were sent: the first row
        // reads "Your user name was sent by Text to 425-555-0101."
        EXPECT_EQ(alert->message().value_or(""), "Your user name was sent by " + std::string(c.channel) + " to " +
                                                      c.typed + ".");
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
        EXPECT_TRUE(hasPage(c.page));
    }
}

TEST_F(RecoveryScreensTest, ForgotUsernameSendsOnceAndARefusalWithoutMessageIsStillShown) {
    // Combines two cases: the held answer allows the check for a second send, and once released it
    // is a refusal without errorDescription, so the generic text is expected.
    fake->script(forgotUsernameURL(), Answer::hold(Answer::respond(403, refusal(std::nullopt).dump())));
    auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
    auto presenter = screen->presenter();
    ASSERT_TRUE(UIDriver::typeText(presenter->phoneOrEmailField(), "pat@example.com"));
    ASSERT_TRUE(UIDriver::tapButton(presenter->sendButton()));
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->sendButton()->isEnabled());
    EXPECT_EQ(UIDriver::reach(*presenter->phoneOrEmailField()).refusal(), platform::Refusal::coveredByOverlay);
    presenter->sendClicked();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(forgotUsernameURL()), 1);

    fake->releaseAll();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), veltro::getLocalizedString("UnknownError"));
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("OK")));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(presenter->sendButton()->isEnabled());
}

// What the field holds decides, after each edit, whether Send is on and where
// the user name goes; a text that is neither leaves the last choice as it was.
TEST_F(RecoveryScreensTest, ForgotUsernameSendIsOnForAPhoneNumberOrAnAddressOnly) {
    struct Case {
        const char* typed;
        bool sendable;
        std::optional<std::string> phone;
        std::optional<std::string> email;
    };
    // One field, its whole text replaced in turn: each row follows the rows above it.
    const Case cases[] = {
        {"+14255550101", false, std::nullopt, std::nullopt},  // eleven digits once "+" is gone
        {"+425555-0101", true, "+425555-0101", std::nullopt},
        {"pat@example", false, "+425555-0101", std::nullopt},  // the last valid text still counts
        {"pat@example.com", true, std::nullopt, "pat@example.com"},
        {"425555010", false, std::nullopt, "pat@example.com"},
    };
    auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->sendButton());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One edit each (a paste), so no text on the way to it is classified.
        ASSERT_TRUE(UIDriver::replaceText(presenter->phoneOrEmailField(), c.typed));
        EXPECT_EQ(presenter->sendButton()->isEnabled(), c.sendable);
        EXPECT_EQ(presenter->phoneNumber(), c.phone);
        EXPECT_EQ(presenter->emailID(), c.email);
    }
}

// The card's text for a device user comes from the content server's texts:
// without it (or when it is not a text) the screen builds no form, tells the
// error and leaves.
TEST_F(RecoveryScreensTest, ForgotUsernameWithoutTheDeviceUsersTextBuildsNoFormAndLeaves) {
    struct Case {
        const char* name;
        Answer answer;
    };
    // The second row answers 200 with the number 5 under the right key, so it is not enough for
    // the key to be there: its value has to be a string.
    const Case cases[] = {
        // The failure first: a failed load keeps nothing, and the next screen asks again.
        {"the texts cannot be had", Answer::respond(500, "{}")},
        {"not a text", Answer::respond(200, nlohmann::json{{"forgotusername_duprofile", 5}}.dump())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->script(content("/content/app/i18n/veltro/ios/en_us.json"), c.answer);
        push(std::make_shared<veltro::AppBaseViewController>());
        auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
        loop->runUntilIdle();
        EXPECT_FALSE(screen->presenter()->phoneOrEmailField()) << "no form";
        expectToldAndLeft(screen);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// An empty text is a text: the form is built, and a device user's card shows it as it is.
TEST_F(RecoveryScreensTest, ForgotUsernameTakesAnEmptyDeviceUsersText) {
    fake->script(content("/content/app/i18n/veltro/ios/en_us.json"),
                 Answer::respond(200, nlohmann::json{{"forgotusername_duprofile", ""}}.dump()));
    // The session is shared through a single instance and is set before the screen opens, so that
    // the card is built for a device user.
    veltro::SessionRepository::sharedInstance()->setMagAccountData(
        veltro::AccountData(kAccount, std::nullopt, "I", "R", 1, veltro::AccountRoleType::device_user,
                            veltro::AccountRoleType::device_user, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
    loop->runUntilIdle();
    EXPECT_TRUE(screen->presenter()->phoneOrEmailField());
    EXPECT_EQ(screen->presenter()->username(), "");
    // No alert is the other half of the check: an empty text must not be taken for a missing one,
    // which would tell the error and leave.
    EXPECT_FALSE(shownAlert());
}

TEST_F(RecoveryScreensTest, ForgotUsernameAppearingAgainKeepsOneFormAndTheTypedText) {
    auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
    auto presenter = screen->presenter();
    const auto rows = screen->stackView()->arrangedSubviews().size();
    // Guards the comparison further down: with no form at all, 0 rows before and 0 after would
    // count as equal.
    ASSERT_GT(rows, 0u);
    ASSERT_TRUE(UIDriver::typeText(presenter->phoneOrEmailField(), "pat@example.com"));

    coverAndReturn();

    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
    EXPECT_EQ(presenter->phoneOrEmailField()->text(), "pat@example.com");
    EXPECT_TRUE(presenter->sendButton()->isEnabled());
}

TEST_F(RecoveryScreensTest, ForgotUsernameCardShowsTheDeviceUsersTextOrTheNoUserNameMessage) {
    struct Case {
        veltro::AccountRoleType role;
        std::string shown;
    };
    // The role alone picks the text: a device user gets the content server's words scripted in
    // SetUp, the account owner the application's own message.
    const Case cases[] = {
        {veltro::AccountRoleType::device_user, kDeviceUserText},
        {veltro::AccountRoleType::account_owner, veltro::getLocalizedString("No.Username.Created.Message")},
    };
    for (const auto& c : cases) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::nullopt, "I", "R", 1, c.role, c.role, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        auto screen = open<veltro::ForgotUsernameViewController>("ForgotUsername");
        EXPECT_EQ(screen->presenter()->username(), c.shown);
        EXPECT_TRUE(UIDriver::findText(window, c.shown));
        // Leaves the screen before the next role is set, so that the next row's text search meets
        // a newly built card and not this one.
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }
}

} // namespace recovery_screens_tests

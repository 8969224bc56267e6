/*
 * Drives the change-password screen through its own controls against the sandbox server, and
 * checks what the user sees, what is sent and what is reported. The fixture signs in, pushes the
 * form and keeps its presenter; the tests then type through `enter`, tap a button and run the loop
 * until idle before reading alerts, request counts or the top screen. Leaving the loop unrun
 * between two steps is how a save is kept under way. Request counts and analytics events add up
 * over a test, so expected numbers are totals since its start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace edit_password_tests {

// Request counts and prepared answers are both looked up by this path, so it has to match the one
// the screen's save uses for the signed-in user.
constexpr const char* kOwnerPath = "/api/digital/usr/users/u-owner1";

// The change-password screen of "owner1", pushed on the Account tab.
class EditPasswordTest : public SandboxScreenTest {
protected:
    // `below` has to be read before the push, while the Account tab's screen is still on top. The
    // presenter's fields are checked after the loop has run, and a failed assertion here keeps the
    // test body from running on null controls.
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        below = topScreen();
        form = std::dynamic_pointer_cast<EditPasswordViewController>(
            Utils::getStoryboardInitialViewController(EditPasswordViewController::kStoryboard));
        ASSERT_TRUE(form);
        push(form);
        loop->runUntilIdle();
        presenter = form->presenter();
        ASSERT_TRUE(presenter->newPassword() && presenter->confirmNewPassword() && presenter->saveButton());
    }
    // Both fields typed, then the confirmation left.
    void enter(const std::string& password, const std::string& confirmation) {
        // A failed assertion in this helper returns from the helper alone; the calling test goes
        // on, with the failure recorded.
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newPassword(), password));
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->confirmNewPassword(), confirmation));
        // Leaving the field is told to the presenter by a direct call, because replacing the text
        // is an edit and not the end of one, and the mismatch is due once a field is left.
        presenter->carrierTextFieldDidEndEditing(*presenter->confirmNewPassword());
    }
    // Gives the text under the confirmation as the user would see it. A missing row or label, a
    // hidden label and an empty text all come back as nullopt, so a test expecting no mismatch
    // can't tell these apart.
    std::optional<std::string> mismatchShown() const {
        auto row = presenter->viewManager()->confirmPassword();
        auto label = row ? row->errorLabelHolder() : nullptr;
        if (!label || label->isHidden() || label->text().empty()) return std::nullopt;
        return label->text();
    }
    int puts() const { return server->requestCount("PUT", kOwnerPath); }
    // The callback writes to a local by reference, so the loop must run to idle before this
    // returns. A refused sign-in is not a test failure here: it leaves the flag false, which lets
    // a test assert that a password does not work.
    bool signsInWith(const std::string& password) {
        bool signedIn = false;
        rizirara::AuthenticationInteractorImpl().login(
            "owner1", password, [&signedIn](std::shared_ptr<rizirara::UserEntity>) { signedIn = true; },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        return signedIn;
    }
    std::shared_ptr<platform::ViewController> below;
    std::shared_ptr<EditPasswordViewController> form;
    std::shared_ptr<EditPasswordPresenter> presenter;
};

// Save needs two equal usable texts; a mismatch shows under the confirmation
// once a field is left, and goes when the texts agree or one is emptied.
TEST_F(EditPasswordTest, SaveAndTheMismatchFollowTheTwoFields) {
    EXPECT_FALSE(presenter->saveButton()->isEnabled());
    EXPECT_TRUE(presenter->newPassword()->isSecureTextEntry());
    const std::string mismatch = getLocalizedString("Password.Requirements.Mismatch.Title");
    struct Case {
        const char* password;
        const char* confirmation;
        bool enabled;
        bool mismatch;
    };
    // The rows run on one screen, so each starts from what the last one left: the third, with
    // equal texts, also proves that the mismatch of the second goes away. Equality respects case
    // ("Secret12" and "secret12" differ), one character is enough for Save, and equal texts can
    // still be unusable: three spaces, or a name ending in a four-byte UTF-8 character, keep Save
    // off without showing a mismatch.
    const Case cases[] = {{"Secret12", "Secret13", false, true},  {"Secret12", "secret12", false, true},
                          {"Secret12", "Secret12", true, false},  {"x", "x", true, false},
                          {"   ", "   ", false, false},            {"Secret12", "", false, false},
                          {"Secret12\xF0\x9F\x98\x80", "Secret12\xF0\x9F\x98\x80", false, false}};
    for (const auto& c : cases) {
        enter(c.password, c.confirmation);
        EXPECT_EQ(presenter->saveButton()->isEnabled(), c.enabled) << c.password << " / " << c.confirmation;
        EXPECT_EQ(mismatchShown(), c.mismatch ? std::optional(mismatch) : std::nullopt)
            << c.password << " / " << c.confirmation;
    }
    EXPECT_EQ(puts(), 0);
}

// A refused password shows the password error and keeps the screen; a good
// one is sent once, confirmed, and the next sign-in takes it.
TEST_F(EditPasswordTest, ARefusedPasswordStaysAGoodOneIsSavedOnce) {
    enter("MyPassword1", "MyPassword1");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    // One request shows that this password passed the form's own check and was refused by the
    // server.
    EXPECT_EQ(puts(), 1);
    auto refusal = shownAlert();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), getLocalizedString("AccountPreference.Password.Error"));
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(refusal, alertTitles(refusal).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), form);
    EXPECT_TRUE(presenter->saveButton()->isEnabled());

    enter("Harbour7lights", "Harbour7lights");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    // The direct call goes past the button, so it tests the presenter's own guard against a second
    // save while the first is unanswered.
    presenter->saveClicked();
    loop->runUntilIdle();
    // The refused save and the good one make two; a third would mean the repeated call was sent.
    EXPECT_EQ(puts(), 2);
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), getLocalizedString("PasswordInfo.Updated"));
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(confirmation, alertTitles(confirmation).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(signsInWith("Harbour7lights"));
}

// The server refuses a password by either of its two codes: each is the
// password error under an empty title, the screen stays with Save on.
TEST_F(EditPasswordTest, EitherRefusalCodeIsThePasswordError) {
    for (const char* code : {"409", "PASSWORD_NOT_ALLOWED"}) {
        SCOPED_TRACE(code);
        // The nested braces build an object whose "errors" is an array of one object, as in
        // {"errors":[{"code":"409","message":"Refused."}]}.
        const nlohmann::json errors{{"errors", nlohmann::json::array({{{"code", code}, {"message", "Refused."}}})}};
        // The HTTP status is 400 in both passes, so "409" is recognised from the body's code and
        // not from the status.
        answerNextRequest("PUT", kOwnerPath, 400, errors.dump());
        enter("Harbour7lights", "Harbour7lights");
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
        loop->runUntilIdle();
        auto refusal = shownAlert();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->title(), "");
        EXPECT_EQ(refusal->message(), getLocalizedString("AccountPreference.Password.Error"));
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(refusal, alertTitles(refusal).front()));
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), form);
        EXPECT_TRUE(presenter->saveButton()->isEnabled());
    }
}

// A failure other than a refused password is shown as the server told it,
// the screen stays and the error page is reported; the save is reported
// only once its confirmation has been acknowledged.
TEST_F(EditPasswordTest, AnotherFailureIsShownAndTheSaveIsReportedOnceConfirmed) {
    // Counts page events by the end of their name, over everything recorded so far in the test.
    const auto pages = [this](const std::string& suffix) {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&suffix](const auto& event) {
            return event.kind == "page" && event.name.ends_with(suffix);
        });
    };
    failNextSaying("PUT", kOwnerPath, "The profile service is resting.");
    enter("Harbour7lights", "Harbour7lights");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    auto failure = shownAlert();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->message(), getLocalizedString("AccountPreference.Password.Error"));
    // Title and message are searched together, so the server's words may stand in either; a
    // missing message counts as empty.
    EXPECT_NE((failure->title() + " " + failure->message().value_or("")).find("The profile service is resting."), std::string::npos);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(failure, alertTitles(failure).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(pages(" : Error"), 1);

    // The fields are not typed again: the prepared failure was used up by the first save, and the
    // texts kept on the screen are sent as they are.
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(pages("Account Profile Saved"), 0) << "reported before the confirmation was read";
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(confirmation, alertTitles(confirmation).front()));
    loop->runUntilIdle();
    EXPECT_EQ(pages("Account Profile Saved"), 1);
    EXPECT_EQ(topScreen(), below);
}

// While a new password is on its way, another one typed and saved is not
// sent: the account keeps the one the confirmation is about.
TEST_F(EditPasswordTest, ASecondPasswordSavedWhileTheFirstIsOnItsWayIsNotSent) {
    enter("Harbour7lights", "Harbour7lights");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    // The loop has not run since the tap, so the first save is still unanswered while the fields
    // change.
    enter("Lantern9ships", "Lantern9ships");
    // The tap's result is left unchecked, since the button may rightly refuse it; the direct call
    // below tries the save in either case.
    platform::UIDriver::tapButton(presenter->saveButton());
    presenter->saveClicked();
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(confirmation, alertTitles(confirmation).front()));
    loop->runUntilIdle();
    // The request count tells that one password was sent; the two sign-ins tell which one the
    // account took.
    EXPECT_FALSE(signsInWith("Lantern9ships"));
    EXPECT_TRUE(signsInWith("Harbour7lights"));
}

// Cancel leaves without a request.
TEST_F(EditPasswordTest, CancelSendsNothing) {
    // Two equal valid texts are entered first, so the zero count at the end covers a form that was
    // ready to save.
    enter("Harbour7lights", "Harbour7lights");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->viewManager()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
}

// The screen's page is reported each time it comes into view, also when a
// screen over it goes, with the self-service start of a password change.
TEST_F(EditPasswordTest, ThePageIsReportedOnEveryAppearance) {
    // An event counts when its name holds "Change Password", it carries the initiation key and its
    // type is "Password". The iterator is compared with the end before it is read, as other events
    // may lack that key.
    const auto pageViews = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto type = event.data.find("app.selfServiceType");
            return event.kind == "page" && event.name.find("Change Password") != std::string::npos &&
                   event.data.count("app.selfServiceInitiation") && type != event.data.end() &&
                   type->second == "Password";
        });
    };
    // This first view comes from the push in `SetUp`.
    EXPECT_EQ(pageViews(), 1);
    push(std::make_shared<platform::ViewController>());
    loop->runUntilIdle();
    form->navigationController()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), form);
    // The total goes from 1 to 2: covering the form adds nothing, and uncovering it adds one.
    EXPECT_EQ(pageViews(), 2);
}

} // namespace edit_password_tests
} // namespace veltro::testing

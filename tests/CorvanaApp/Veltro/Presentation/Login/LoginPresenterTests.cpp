/*
 * Exercises what the sign-in presenter does around a sign-in: cleaning the typed name, checking
 * the accounts afterwards, offering biometrics and handling a refused biometric sign-in. Most
 * tests push a sign-in screen for a protected row, open a session, script the user list and call
 * handleLogin directly, so no real credentials request is needed. The outcome is read from the
 * alert shown, the screens left on the selected stack and the session. The simulated sensor and
 * the TouchIDManager settings are static state shared by presenter and screen, so they are set
 * before the screen is pushed and the sensor is reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace login_presenter_tests {

using platform::BiometricDevice;
using platform::UIDriver;
using rizirara::testing::Answer;
using Role = AccountRoleType;

// A type of its own, so that a cast of the top screen proves the row's action ran and not just
// that some plain screen is showing.
class RowScreen : public PlainScreen {};

// One account of the signed-in user's list.
nlohmann::json accountContext(const std::string& id, const std::string& role, bool supported) {
    // The one role fills both role fields, and each account is marked primary, so cases differ
    // only in id, role and support.
    return {{"accountId", id}, {"role", role}, {"actualRole", role}, {"isSupportedATST", supported}, {"primary", true}};
}

class LoginPresenterTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Without a sensor there is no biometric offer, so tests that are not about it go straight
        // from the account check to the row. Those that need a sensor simulate one themselves.
        BiometricDevice::simulate(platform::BiometryType::none);
        platform::Storyboard::registerScene("RowScreen", "RowScreen", [] { return std::make_shared<RowScreen>(); },
                                            true);
        platform::Storyboard::registerScene(
            "TouchIDSplash", "TouchIDSplash", [] { return std::make_shared<TouchIDSplashViewController>(); }, true);
    }
    void TearDown() override {
        // The simulated sensor is static and would carry over into the next test.
        BiometricDevice::reset();
        ScreenTest::TearDown();
    }

    // The user list the primary-account check reads.
    void answerUsers(const std::vector<nlohmann::json>& contexts) {
        // One user in an array, as the gateway lists users. The accounts given here, not those of
        // the entity passed to handleLogin, decide the outcome of the check.
        nlohmann::json user = {{"id", "u-1"}, {"username", "owner1"}, {"accountSecurityContexts", contexts}};
        fake->script(gateway("/api/digital/usr/users"), Answer::respond(200, nlohmann::json::array({user}).dump()));
    }
    // The sign-in screen pushed for a protected row, with its presenter.
    std::shared_ptr<LoginVC> pushLogin(std::optional<bool> pop = std::nullopt, std::function<void()> completion = {}) {
        // The action URI equals the scene name registered in SetUp, so running the row after the
        // sign-in puts a RowScreen on top.
        auto row = veltroui::ListRowItem::make(
            {.id = "row", .action = rizirara::Action::NAV, .actionURI = "RowScreen", .type = SecurityType::login_intercept});
        ActionHandler::showLogin(row, topScreen(), pop, std::move(completion));
        loop->runUntilIdle();
        // Null when the top screen is not a sign-in screen, for instance when the push did not
        // happen.
        return std::dynamic_pointer_cast<LoginVC>(topScreen());
    }
    // Builds the entity handed to handleLogin. The number is appended to a fixed prefix:
    // userWith(2) holds 100000001 and 100000002, both owned and both supported.
    static std::shared_ptr<rizirara::UserEntity> userWith(int accounts) {
        nlohmann::json contexts = nlohmann::json::array();
        for (int i = 0; i < accounts; ++i) {
            contexts.push_back(accountContext("10000000" + std::to_string(i + 1), "ACCOUNT_OWNER", true));
        }
        return rizirara::UserEntity::fromData({{"id", "u-1"}, {"username", "owner1"}, {"accountSecurityContexts", contexts}});
    }
    std::string alertMessage() const {
        auto alert = shownAlert();
        // No alert and an alert without a message both give an empty string, so tests that expect
        // silence look at shownAlert() itself.
        return alert ? alert->message().value_or("") : std::string();
    }
    // Looks for the very same object at any depth of the selected tab's stack, so a covered screen
    // still counts as present.
    bool onStack(const std::shared_ptr<platform::ViewController>& screen) const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
};

// --- The user name that is sent ---

TEST_F(LoginPresenterTest, TheUserNameIsTrimmedAPhoneNumberGoesAsDigitsAndBlankIsNothing) {
    struct Case {
        const char* typed;
        std::optional<std::string> sent;
    };
    // "(555) 555-0100" leaves ten digits once its punctuation is dropped and goes as 5555550100,
    // while "555-0100" has only seven and stays as typed. Inner spaces survive, as in "jane doe";
    // only the ends are trimmed. A name with nothing left gives no value, not an empty string.
    const Case cases[] = {
        {"owner1", "owner1"},
        {"  owner1\t", "owner1"},
        {"(555) 555-0100", "5555550100"},
        {"555.555.0100", "5555550100"},
        {"+1 555 555 0100", "+1 555 555 0100"},  // eleven digits: not a phone number of this carrier
        {"555-0100", "555-0100"},
        {"jane doe", "jane doe"},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LoginPresenter::usernameToSend(c.typed), c.sent) << c.typed;
}

TEST_F(LoginPresenterTest, ABlankUserNameIsRefusedBeforeAnyRequest) {
    auto login = pushLogin();
    ASSERT_TRUE(login);
    // Counted after the screen has settled, so requests made by its opening are not blamed on the
    // sign-in.
    const auto before = fake->requestCount();
    login->presenter()->login("    ", "secret-pass-1");
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), before) << "nothing is sent for a blank name";
    EXPECT_EQ(alertMessage(), "Login.Username.Required");
    // The refusal comes before the name is stored for biometrics as well.
    EXPECT_EQ(TouchIDManager::username(), "");
}

// --- After a sign-in: the account check ---

TEST_F(LoginPresenterTest, AnUnsupportedAccountIsSignedOutAtOnceWithOrWithoutAScreen) {
    auto login = pushLogin();
    ASSERT_TRUE(login);
    // The session is opened only after the push: a sign-in screen shown with a valid session takes
    // itself off the stack.
    signIn();
    // Unsupported beats several accounts.
    answerUsers({accountContext("100000009", "ACCOUNT_OWNER", false), accountContext("100000010", "ACCOUNT_OWNER", true)});
    // Both accounts of this entity are supported while the scripted list has one that is not, so
    // the refusal can only come from the list.
    login->presenter()->handleLogin(userWith(2));
    loop->runUntilIdle();
    EXPECT_EQ(alertMessage(), "User.Not.Supported.Atst");
    EXPECT_EQ(shownAlert()->title(), "Alert.Warning.Title");
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn()) << "signed out before anything is tapped";
    EXPECT_EQ(login->presenter()->accountId(), "");
    // Read while the alert is still up: the sign-out has already happened by then, and the reset
    // must come from the tap on OK.
    const int resets = tabs->resets();
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(tabs->resets(), resets + 1) << "OK brings the tabs back signed out";

    // The screen is gone before the answer: still signed out.
    signIn();
    // A presenter with no screen attached: there is nobody to show an alert to, yet the session
    // must still end.
    auto alone = std::make_shared<LoginPresenter>();
    alone->handleLogin(userWith(1));
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

TEST_F(LoginPresenterTest, SeveralAccountsAreWarnedAboutThenTheSignInGoesOnToTheRow) {
    auto login = pushLogin();
    ASSERT_TRUE(login);
    signIn();
    // Two supported accounts, so the only thing to object to is their number. Unlike an
    // unsupported account, this is a warning: the session stays and the sign-in continues after
    // OK.
    answerUsers({accountContext("100000004", "ACCOUNT_OWNER", true), accountContext("100000005", "ACCOUNT_OWNER", true)});
    login->presenter()->handleLogin(userWith(2));
    loop->runUntilIdle();
    EXPECT_EQ(alertMessage(), "Account.Multiple.Ban.Error");
    EXPECT_TRUE(onStack(login)) << "nothing runs before OK";
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
    EXPECT_FALSE(onStack(login));
    EXPECT_EQ(login->presenter()->accountId(), "") << "the account id is not kept on this road";
    EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
}

TEST_F(LoginPresenterTest, AFailedAccountCheckShowsTheErrorAndRunsNothing) {
    auto login = pushLogin();
    signIn();
    // The list cannot be read, so neither the support nor the number of accounts is known. The
    // sign-in screen stays and the row is not opened.
    fake->script(gateway("/api/digital/usr/users"), Answer::respond(500, "{}"));
    login->presenter()->handleLogin(userWith(1));
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert());
    EXPECT_TRUE(onStack(login));
    EXPECT_FALSE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
}

// --- After a sign-in: the biometric offer ---

struct OfferCase {
    // Also the suffix of the generated test's name, so it must be unique and made of letters and
    // digits only.
    const char* name;
    platform::BiometryType sensor;
    bool enabled;
    std::optional<bool> active;  // none: never stored
    // The biometric user name from an earlier sign-in; empty when there was none.
    std::string storedName;
    // Put into the user-name field, from where the presenter takes the name it compares and passes
    // on.
    std::string typedName;
    // True when the enrolment page is expected, false when the row runs straight away.
    bool offered;
};

// Found by GoogleTest through the namespace of the type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// An offer needs a sensor and the setting turned on, and is left out if biometrics are already
// active for the same name. "Owner1" and "OWNER1" count as the same, so no offer follows; "owner1"
// and "device1" differ, so it is made again although biometrics are active.
const OfferCase kOffers[] = {
    {"NoSensor", platform::BiometryType::none, true, std::nullopt, "", "owner1", false},
    {"SettingOff", platform::BiometryType::touchID, false, std::nullopt, "", "owner1", false},
    {"FirstSignIn", platform::BiometryType::touchID, true, std::nullopt, "", "owner1", true},
    {"NotActive", platform::BiometryType::touchID, true, false, "owner1", "owner1", true},
    {"SameUserOtherCase", platform::BiometryType::faceID, true, true, "Owner1", "OWNER1", false},
    {"OtherUser", platform::BiometryType::touchID, true, true, "owner1", "device1", true},
};

class BiometricOfferTest : public LoginPresenterTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BiometricOfferTest, TheEnrolmentPageTakesOverOrTheRowRuns) {
    const auto& c = GetParam();
    BiometricDevice::simulate(c.sensor);
    TouchIDManager::setIsTouchIDEnabled(c.enabled);
    // An empty value leaves the flag unset, which is a state of its own: never asked, as opposed
    // to stored as false.
    if (c.active) TouchIDManager::setIsTouchIDActive(*c.active);
    TouchIDManager::setUsername(c.storedName);
    int completions = 0;
    // Counts its runs, to tell a completion that was run from one that was only handed on to the
    // enrolment page.
    auto login = pushLogin(std::nullopt, [&completions] { ++completions; });
    ASSERT_TRUE(login);
    login->usernameField()->setText(c.typedName);
    signIn();
    answerUsers({accountContext("100000001", "ACCOUNT_OWNER", true)});
    login->presenter()->handleLogin(userWith(1));
    loop->runUntilIdle();

    EXPECT_FALSE(onStack(login));
    EXPECT_FALSE(login->completionBlock()) << "handed on or run";
    if (c.offered) {
        auto splash = std::dynamic_pointer_cast<TouchIDSplashViewController>(topScreen());
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->userRole(), Role::account_owner);
        // The entity is named owner1 in each case, so in the OtherUser case the "device1" expected
        // here must come from the typed field.
        EXPECT_EQ(splash->username(), c.typedName);
        EXPECT_EQ(splash->loginIntercept(), login->loginInterceptItem());
        EXPECT_TRUE(splash->completionBlock()) << "the page runs the completion";
        EXPECT_EQ(completions, 0);
        // The offer itself stores the flag if it was unset, as false: a first sign-in goes from no
        // value to false, while a stored true stays true.
        EXPECT_TRUE(TouchIDManager::isTouchIDActiveSet());
        EXPECT_EQ(TouchIDManager::isTouchIDActive(), c.active.value_or(false));
    } else {
        EXPECT_TRUE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(TouchIDManager::isTouchIDActiveSet(), c.active.has_value()) << "nothing stored on this road";
    }
    // A single supported account is remembered on both roads, offered or not.
    EXPECT_EQ(login->presenter()->accountId(), "100000001");
    EXPECT_EQ(login->passwordField()->text(), "");
}

// Each row of the table becomes a test named after it, such as
// Offers/BiometricOfferTest.TheEnrolmentPageTakesOverOrTheRowRuns/FirstSignIn.
INSTANTIATE_TEST_SUITE_P(Offers, BiometricOfferTest, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A refused biometric sign-in ---

TEST_F(LoginPresenterTest, ARefusedBiometricSignInResetsRefreshesOrExplainsByItsKindAndCode) {
    struct Case {
        const char* name;
        ErrorConstants kind;
        std::optional<std::string> code;
        // Whether the stored biometric flag is expected to be cleared.
        bool reset;
        bool alert;
        bool generic;  // the base error handling instead
    };
    // The kind is looked at first, then the code. An external error resets unless its code is one
    // of the first three listed, so an unlisted code and no code at all end alike. Token is the
    // odd one: it explains itself but keeps the setting.
    const Case cases[] = {
        {"AuthFail", ErrorConstants::error_AUTH_FAIL, std::nullopt, true, true, false},
        {"Canceled", ErrorConstants::error_EXTERNAL, "ERROR_BIOMETRICS_CANCELED", false, false, false},
        {"Lockout", ErrorConstants::error_EXTERNAL, "ERROR_BIOMETRICS_LOCKOUT", false, false, false},
        {"Token", ErrorConstants::error_EXTERNAL, "ERROR_BIOMETRICS_TOKEN", false, true, false},
        {"OtherExternal", ErrorConstants::error_EXTERNAL, "ERROR_BIOMETRICS_MODIFIED", true, true, false},
        {"NoCode", ErrorConstants::error_EXTERNAL, std::nullopt, true, true, false},
        {"NoConnection", ErrorConstants::error_NO_CONNECTIVITY, std::nullopt, false, false, true},
    };
    BiometricDevice::simulate(platform::BiometryType::touchID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored again in each round, because the rounds that reset clear it.
        TouchIDManager::setIsTouchIDActive(true);
        TouchIDManager::setUsername("owner1");
        auto login = pushLogin();
        ASSERT_TRUE(login);
        login->usernameField()->setText("owner1");
        // Works out the button again now that the typed name matches the stored one. It must be
        // visible at the start, or finding it hidden after the failure would prove nothing.
        login->manageTouchIDButton();
        ASSERT_FALSE(login->touchIDButton()->isHidden());
        // The button comes back only for a refresh after a reset (or a sensor that locked out).
        if (std::string(c.name) == "Lockout") BiometricDevice::setLockedOut(true);

        login->presenter()->handleBiometricFailure(std::make_shared<ErrorEntity>(c.kind, c.code));
        loop->runUntilIdle();
        EXPECT_EQ(TouchIDManager::isTouchIDActiveSet(), !c.reset);
        // Refreshed after a reset or a lock-out; otherwise left as it was.
        const bool refreshedAway = c.reset || std::string(c.name) == "Lockout";
        EXPECT_EQ(login->touchIDButton()->isHidden(), refreshedAway);
        if (c.alert) {
            ASSERT_TRUE(shownAlert());
            // The expected text comes from the presenter's own lookup, so the check is that the
            // alert carries the message for this error, not what the message says.
            EXPECT_EQ(alertMessage(), LoginPresenter::getBiometricsErrorMessage(std::make_shared<ErrorEntity>(c.kind, c.code)));
        } else if (!c.generic) {
            EXPECT_FALSE(shownAlert());
        }
        if (c.generic) {
            EXPECT_TRUE(shownAlert()) << "the base presenter explains it";
        }
        // An alert left open would cover the next round's screen, so it is closed with its first
        // action before the stack is emptied.
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        // The lock-out is static too; left on, it would hide the button at the start of the Token
        // round that follows.
        BiometricDevice::setLockedOut(false);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace login_presenter_tests
} // namespace veltro::testing

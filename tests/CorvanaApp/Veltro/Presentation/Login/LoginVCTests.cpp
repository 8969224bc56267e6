/*
 * Checks the sign-in screen itself: its fields and buttons, the biometric start, how it leaves the
 * stack, the message over the form and the tab bar under it. A recording presenter usually stands
 * in for the real one, so a tap or a Return ends in a counted call and not in a request. The
 * screen does part of its work after short waits, so the tests advance the loop by the screen's
 * own delay constants before they read a result. A valid session makes a shown sign-in screen
 * remove itself, which is why tests push first and sign in afterwards. The simulated sensor and
 * the stored biometric name are static and must be set before the screen appears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace login_vc_tests {

using platform::BiometricDevice;
using platform::UIDriver;

// A presenter that records the sign-ins the screen asks for.
class RecordingLoginPresenter : public LoginPresenter {
public:
    // Does not call the base class, so nothing is sent and no session starts: the screen stays up
    // and a test can sign in several times in a row.
    void login(const std::string& username, const std::string& password) override {
        logins.push_back({username, password});
    }
    void biometricLogin() override { ++biometricLogins; }
    // User name and password as the screen passed them, in the order of the calls.
    std::vector<std::pair<std::string, std::string>> logins;
    int biometricLogins = 0;
};

// A type of its own, so a cast of the top screen shows that the row's scene was opened.
class ForgotScreen : public PlainScreen {};
// Adds nothing; exists because an exact class check must tell it from its base, which a dynamic
// cast would not.
class BillingLandingSubclass : public BillingLandingViewController {};
class TabLandingSubclass : public TabLandingViewController {};

class LoginVCTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // No sensor by default, so no biometric sign-in starts by itself in tests about something
        // else.
        BiometricDevice::simulate(platform::BiometryType::none);
    }
    void TearDown() override {
        BiometricDevice::reset();
        ScreenTest::TearDown();
    }
    // The sign-in screen pushed on the selected tab with a recording presenter.
    std::shared_ptr<LoginVC> showLogin() {
        auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
        presenter = std::make_shared<RecordingLoginPresenter>();
        // Set before the push, so the screen already has the recorder when it appears and its
        // first calls are counted.
        login->setPresenterObject(presenter);
        push(login);
        // Runs out the wait after which the screen decides on a biometric sign-in. On return that
        // decision has been made, and later counts start from a known state.
        loop->advance(LoginVC::kBiometricDecisionDelay);
        return login;
    }
    // The sign-in button is re-evaluated a little after a change, so this has to run between
    // typing and reading its state.
    void settle() { loop->advance(LoginVC::kButtonCheckDelay); }

    std::shared_ptr<RecordingLoginPresenter> presenter;
};

TEST_F(LoginVCTest, TheSignInButtonWaitsForBothFieldsAndTheReturnKeyWalksThemToASignIn) {
    auto login = showLogin();
    auto user = login->usernameField();
    auto password = login->passwordField();
    settle();
    EXPECT_FALSE(login->loginButton()->isEnabled());

    // Spaces count as content for the button, but the password is still empty, so it stays
    // disabled.
    ASSERT_TRUE(UIDriver::typeText(user, "   "));
    settle();
    EXPECT_FALSE(login->loginButton()->isEnabled());
    // Return in the user-name field moves on without signing in.
    ASSERT_TRUE(UIDriver::pressReturn(user).refusal() == platform::Refusal::declined);
    EXPECT_TRUE(password->isEditing());
    // Return with an empty password does nothing.
    EXPECT_TRUE(UIDriver::pressReturn(password).refusal() == platform::Refusal::declined);
    EXPECT_TRUE(presenter->logins.empty());

    ASSERT_TRUE(UIDriver::typeText(password, "p4ss-word"));
    settle();
    EXPECT_TRUE(login->loginButton()->isEnabled()) << "spaces are the presenter's to refuse";
    // Now that both fields hold something, Return in the password field does what the button does.
    ASSERT_TRUE(UIDriver::pressReturn(password));
    ASSERT_EQ(presenter->logins.size(), 1u);
    EXPECT_EQ(presenter->logins[0], (std::pair<std::string, std::string>{"   ", "p4ss-word"}));
    EXPECT_EQ(password->text(), "") << "the password does not stay in the field";

    // The spaces are replaced, not added to, and the password has to be typed again because the
    // first sign-in emptied it.
    ASSERT_TRUE(UIDriver::replaceText(user, "owner1"));
    ASSERT_TRUE(UIDriver::typeText(password, "again"));
    ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
    ASSERT_EQ(presenter->logins.size(), 2u);
    EXPECT_EQ(presenter->logins[1].first, "owner1");
}

// Each field takes at most 255 characters: a longer name typed stops at the
// limit, and the key past it is refused (the field does not take it whole).
TEST_F(LoginVCTest, BothFieldsStopAtTheirLengthLimit) {
    auto login = showLogin();
    // One loop for both fields, so the user name and the password are held to the same limit.
    for (const auto& field : {login->usernameField(), login->passwordField()}) {
        SCOPED_TRACE(field->accessibilityIdentifier());
        // Of the 300 keys, 255 are taken and the next one is refused, which makes the whole typing
        // report a failure although the text before it stays.
        const auto typed = UIDriver::typeText(field, std::string(300, 'a'));
        EXPECT_FALSE(typed.ok());
        EXPECT_EQ(field->text().size(), 255u);
        // One deletion leaves 254 characters, so exactly one more key fits: the "b" brings it back
        // to 255 and is found at the end.
        ASSERT_TRUE(UIDriver::deleteBackward(field));
        EXPECT_TRUE(UIDriver::typeText(field, "b").ok()) << "a key within the limit is taken";
        EXPECT_EQ(field->text().size(), 255u);
        EXPECT_EQ(field->text().back(), 'b');
    }
}

TEST_F(LoginVCTest, AFieldLeftEmptyIsMarkedUntilItIsEditedAgain) {
    auto login = showLogin();
    auto user = login->usernameField();
    // Typed and deleted again, so the field is empty after an edit; the mark is expected once the
    // editing ends.
    ASSERT_TRUE(UIDriver::typeText(user, "a"));
    ASSERT_TRUE(UIDriver::deleteBackward(user));
    ASSERT_TRUE(UIDriver::endEditing(user));
    EXPECT_FALSE(user->valid());
    ASSERT_TRUE(UIDriver::tap(user));
    EXPECT_TRUE(user->valid()) << "editing again takes the mark away";
}

TEST_F(LoginVCTest, BothFieldsRefusePasteCopyAndCutAndThePasswordShowsOnlyWithTheSwitch) {
    auto login = showLogin();
    auto user = login->usernameField();
    auto password = login->passwordField();
    ASSERT_TRUE(UIDriver::typeText(user, "owner1"));
    ASSERT_TRUE(UIDriver::typeText(password, "hunter22"));
    for (const auto& field : {user, password}) {
        // Declared inside the loop so each field starts with an empty one; a refused copy or cut
        // must leave it untouched.
        std::string copied;
        EXPECT_TRUE(UIDriver::pasteText(field, "pasted").refusal() == platform::Refusal::declined);
        EXPECT_TRUE(UIDriver::copyText(field, &copied).refusal() == platform::Refusal::declined);
        EXPECT_TRUE(UIDriver::cutText(field, &copied).refusal() == platform::Refusal::declined);
        EXPECT_EQ(copied, "");
    }
    // A refused paste adds nothing and a refused cut removes nothing.
    EXPECT_EQ(user->text(), "owner1");
    EXPECT_EQ(password->text(), "hunter22");

    // Hidden until the switch shows it; the foreground hides it again.
    EXPECT_TRUE(password->isSecureTextEntry());
    // The masked text is searched for the password instead of being compared with a fixed row of
    // bullets, so the look of the mask may change.
    EXPECT_EQ(password->displayText().find("hunter22"), std::string::npos);
    // A screen reader hears the caption and the switch's state as one element.
    const auto spoken = [&login] { return login->showPasswordContainerView()->spokenText(); };
    const auto caption = getLocalizedString("Login.Password.Visibility.Label");
    const auto off = NSLocalizedAccessibilityString("Accessibility.SwitchControlOFF.Lbl");
    const auto on = NSLocalizedAccessibilityString("Accessibility.SwitchControlON.Lbl");
    EXPECT_EQ(spoken(), caption + ", " + off);
    ASSERT_TRUE(UIDriver::toggle(login->switch_passwordVisibility()));
    EXPECT_FALSE(password->isSecureTextEntry());
    EXPECT_EQ(password->displayText(), "hunter22");
    EXPECT_EQ(password->text(), "hunter22");
    EXPECT_EQ(spoken(), caption + ", " + on);
    // Posted straight to the notification centre, which is enough for a screen that observes it;
    // the app does not have to be sent to the background first. Password and switch must go back
    // together, or the switch would say "on" over a hidden password.
    platform::NotificationCenter::defaultCenter()->post(platform::Notification{platform::Application::kWillEnterForegroundNotification, {}, nullptr});
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_FALSE(login->switch_passwordVisibility()->isOn());
    EXPECT_EQ(spoken(), caption + ", " + off);
}

TEST_F(LoginVCTest, TheBiometricButtonFollowsTheTypedNameAndTheStoredNameStartsABiometricSignIn) {
    BiometricDevice::simulate(platform::BiometryType::touchID);
    TouchIDManager::setIsTouchIDActive(true);
    // Stored with a capital letter on purpose, so that the lower-case names typed below test a
    // comparison that ignores case.
    TouchIDManager::setUsername("Owner1");
    auto login = showLogin();
    EXPECT_EQ(login->usernameField()->text(), "Owner1") << "pre-filled with the biometric user name";
    EXPECT_FALSE(login->touchIDButton()->isHidden());
    EXPECT_EQ(presenter->biometricLogins, 1) << "started by itself once shown";

    // With "Owner1" stored, "owner" is too short and hides the button, "owner1" matches and shows
    // it, and "owner12" hides it again. The button follows each change at once, with no settle()
    // in between.
    ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), "owner"));
    EXPECT_TRUE(login->touchIDButton()->isHidden());
    ASSERT_TRUE(UIDriver::typeText(login->usernameField(), "1"));
    EXPECT_FALSE(login->touchIDButton()->isHidden()) << "any letter case";
    ASSERT_TRUE(UIDriver::typeText(login->usernameField(), "2"));
    EXPECT_TRUE(login->touchIDButton()->isHidden());

    ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), "owner1"));
    ASSERT_TRUE(UIDriver::tapButton(login->touchIDButton()));
    // One from the automatic start and one from the tap: the name became a match twice in between
    // without starting a sign-in.
    EXPECT_EQ(presenter->biometricLogins, 2);
}

// The sign-in screen taken off its stack before its short wait ends (a sign-in
// finished elsewhere, a tap on back) starts no biometric sign-in of its own;
// one shown again asks again.
TEST_F(LoginVCTest, AScreenGoneBeforeItsWaitEndsStartsNoBiometricSignIn) {
    BiometricDevice::simulate(platform::BiometryType::touchID);
    TouchIDManager::setIsTouchIDActive(true);
    TouchIDManager::setUsername("owner1");
    // Built by hand, since showLogin() would run out the very wait that has to be cut short here.
    auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
    presenter = std::make_shared<RecordingLoginPresenter>();
    login->setPresenterObject(presenter);
    push(login);
    // The screen is still alive, as the test holds it, so the wait really does end on a screen
    // that is off the stack.
    selectedStack()->popViewController(false);
    loop->advance(LoginVC::kBiometricDecisionDelay);
    EXPECT_EQ(presenter->biometricLogins, 0);

    // The same object again: the pop must cancel only that one wait, not the automatic sign-in for
    // good.
    push(login);
    loop->advance(LoginVC::kBiometricDecisionDelay);
    EXPECT_EQ(presenter->biometricLogins, 1);
}

TEST_F(LoginVCTest, ASensorThatCannotCheckHidesTheButtonYetTheMatchingNameStillAsks) {
    // The sensor type is known but it cannot check anyone. The button depends on that ability,
    // while the automatic start depends on the stored flag and name, so the two part ways here.
    BiometricDevice::simulate(platform::BiometryType::touchID, false);
    TouchIDManager::setIsTouchIDActive(true);
    TouchIDManager::setUsername("owner1");
    auto login = showLogin();
    EXPECT_TRUE(login->touchIDButton()->isHidden());
    EXPECT_EQ(presenter->biometricLogins, 1);
}

TEST_F(LoginVCTest, AfterASignInTheScreenPopsOrResetsTheTabsOrRunsTheRowAndLeaves) {
    platform::Storyboard::registerScene("Forgot", "Forgot", [] { return std::make_shared<ForgotScreen>(); }, true);
    // Each screen is pushed before the sign-in (a screen shown with a valid
    // session takes itself away), then told the sign-in is done.
    const auto signedInAfterPush = [] { signIn(); };
    // Pop flag: only this screen goes.
    auto base = push(std::make_shared<PlainScreen>());
    auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
    // With this flag set, the end of the sign-in pops one screen and the one below is back on top.
    login->setShouldPopVC(true);
    selectedStack()->pushViewController(login, false);
    signedInAfterPush();
    login->launchLoginInterceptItem();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), base);

    // No row: the tabs are rebuilt.
    auto plain = AppBaseViewController::fromInterfaceFile<LoginVC>();
    plain->setPresenterObject(std::make_shared<RecordingLoginPresenter>());
    // The session from the part before is still valid and would make the next screen take itself
    // away as soon as it is shown, so it is ended first. The row part below does the same.
    SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    selectedStack()->pushViewController(plain, false);
    signedInAfterPush();
    // Other steps may have reset the tabs already, so only the difference counts.
    const int resets = tabs->resets();
    plain->launchLoginInterceptItem();
    loop->runUntilIdle();
    EXPECT_EQ(tabs->resets(), resets + 1);

    // A row: it opens and the sign-in screen leaves the stack.
    auto row = veltroui::ListRowItem::make({.id = "f", .action = rizirara::Action::NAV, .actionURI = "Forgot"});
    auto withRow = AppBaseViewController::fromInterfaceFile<LoginVC>();
    withRow->setLoginInterceptItem(row);
    SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    selectedStack()->pushViewController(withRow, false);
    signedInAfterPush();
    withRow->launchLoginInterceptItem();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ForgotScreen>(topScreen()));
    // Looks through the whole stack: the sign-in screen must be gone, not just covered, or Back
    // from the opened row would lead to it.
    for (const auto& shown : selectedStack()->viewControllers()) EXPECT_NE(shown, withRow);
}

TEST_F(LoginVCTest, AScreenThatComesBackWithAValidSessionTakesItselfOffTheStack) {
    auto login = showLogin();
    // Covers the sign-in screen, so the session begins while it is out of sight and it can notice
    // only when Back shows it again.
    auto next = push(std::make_shared<PlainScreen>());
    signIn();
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    for (const auto& shown : selectedStack()->viewControllers()) EXPECT_NE(shown, login);
}

// Only a sign-in screen that was presented (in the stack launchLogin
// presents) has a close button, and it closes that presentation; a pushed
// step-up sign-in goes back with its Back arrow instead.
TEST_F(LoginVCTest, OnlyAPresentedSignInScreenOffersItsCloseButton) {
    auto pushed = showLogin();
    EXPECT_TRUE(pushed->navigationItem().leftBarButtonItems().empty()) << "pushed";

    auto presented = AppBaseViewController::fromInterfaceFile<LoginVC>();
    presented->setPresenterObject(std::make_shared<RecordingLoginPresenter>());
    auto stack = platform::NavigationController::make(presented);
    // Presented from the root and not from the tab's stack, so the root's presented screen tells
    // whether the close button ended the presentation.
    root->present(stack, false);
    loop->runUntilIdle();
    const auto& left = presented->navigationItem().leftBarButtonItems();
    // The next step takes the first button, so the list must not be empty.
    ASSERT_EQ(left.size(), 1u) << "presented in its own stack";
    const auto closed = UIDriver::tapBarButton(left.front(), presented);
    EXPECT_TRUE(closed.ok()) << closed.reason();
    loop->runUntilIdle();
    EXPECT_FALSE(root->presentedViewController()) << "the close button ends the presentation";
}

// The message over the form follows the primary account and the opener: a
// device user is told so, a sign-in a row asked for says why, anyone else
// sees no message; an account that cannot be read leaves the message out and
// is reported as the page's error.
TEST_F(LoginVCTest, TheMessageOverTheFormFollowsThePrimaryAccountAndTheOpener) {
    struct Case {
        const char* name;
        // The gateway's status. Anything but 200 means that the account cannot be read, whatever
        // the role says.
        int status;
        const char* role;
        // True when a row asked for the sign-in.
        bool stepUp;
        // The expected text; no value means that the label stays hidden.
        std::optional<std::string> message;
    };
    // The role wins over the opener: a device user gets the same message with or without a row.
    // The last case has an owner and a row, which would give the setup message, and only the
    // failed answer suppresses it.
    const Case cases[] = {
        {"device user", 200, "DEVICE_USER", false, getLocalizedString("Login.DU.User")},
        {"device user asked by a row", 200, "DEVICE_USER", true, getLocalizedString("Login.DU.User")},
        {"owner asked by a row", 200, "ACCOUNT_OWNER", true, getLocalizedString("Login.Setup.Message")},
        {"owner", 200, "ACCOUNT_OWNER", false, std::nullopt},
        {"no account", 500, "ACCOUNT_OWNER", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user list is cached. Without this the second round would be answered from the first
        // one's list and the newly scripted role would not be seen.
        rizirara::GatewayCache::clear(CacheNames::allUsers, "");
        fake->script(gateway("/api/digital/usr/users"),
                     rizirara::testing::Answer::respond(
                         c.status, std::string(R"([{"id":"u1","username":"owner1","accountSecurityContexts":[)") +
                                       R"({"accountId":")" + kAccount + R"(","role":")" + c.role + R"("}]}])"));
        // Events pile up over the rounds, so only those recorded from here on belong to this case.
        const auto pagesBefore = analytics->events.size();
        auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
        presenter = std::make_shared<RecordingLoginPresenter>();
        login->setPresenterObject(presenter);
        // Set before the push, as the message is worked out while the screen appears.
        login->setIsStepUpLogin(c.stepUp);
        push(login);
        loop->advance(LoginVC::kBiometricDecisionDelay);
        EXPECT_EQ(!login->loginStepUp()->isHidden(), c.message.has_value());
        if (c.message) {
            EXPECT_EQ(login->loginStepUp()->text(), *c.message);
        }
        int loginPages = 0;
        for (auto i = pagesBefore; i < analytics->events.size(); ++i) {
            const auto& event = analytics->events[i];
            // The comparison adds 1 for a page event whose name ends in "Login" and 0 for any
            // other. The error is reported as a page event too, so a failed account gives 2.
            loginPages += event.kind == "page" && event.name.ends_with("Login");
        }
        EXPECT_EQ(loginPages, c.status == 200 ? 1 : 2) << "the page, and its error when the account cannot be read";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// On an iPad the keyboard would cover the password field: while it is edited
// the form may scroll 300 points further, and back once it is left. A phone's
// form keeps its insets.
TEST_F(LoginVCTest, OnAnIPadThePasswordFieldMakesRoomForTheKeyboard) {
    for (const char* model : {"iPad", "iPhone"}) {
        SCOPED_TRACE(model);
        // Changed before the screen is built, so its layout and its keyboard handling see the same
        // model.
        changeDevice([model](platform::DeviceInfo& info) { info.model = model; });
        auto login = showLogin();
        // Taken per device before the field is touched; it is the value the phone must keep
        // throughout.
        const double before = login->scrollView()->contentInset().bottom;
        ASSERT_TRUE(UIDriver::tap(login->passwordField()));
        const bool iPad = std::string(model) == "iPad";
        // On the iPad the inset is set to the keyboard's height and not added to what was there,
        // and it goes to 0 when the field is left, not back to the earlier value.
        EXPECT_EQ(login->scrollView()->contentInset().bottom, iPad ? keyboardHeight : before);
        EXPECT_EQ(login->scrollView()->contentOffset().y, 0) << "a field in sight is not scrolled to";
        ASSERT_TRUE(UIDriver::endEditing(login->passwordField()));
        EXPECT_EQ(login->scrollView()->contentInset().bottom, iPad ? 0 : before);
        // Takes this model's screen away, so the next round starts from the tab's root.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The sign-in screen hides the tab bar unless the stack under it starts on a
// tab's landing screen or the Billing tab's own, of exactly that class (the
// placeholder standing in for its scene counts; a subclass does not).
TEST_F(LoginVCTest, TheTabBarStaysOnlyOverExactlyALandingScreen) {
    struct Case {
        const char* name;
        // A factory and not a finished screen, so each one is created only when its round puts it
        // on the stack.
        std::function<std::shared_ptr<platform::ViewController>()> root;
        // The expected value of the screen's flag: true when the tab bar goes away.
        bool hides;
    };
    // The two subclasses pass any "is a" test yet must hide the bar, and the two placeholders are
    // of another class yet must keep it. Only a check for the exact class that also knows
    // placeholders satisfies all seven cases.
    const Case cases[] = {
        {"billing landing", [] { return std::make_shared<BillingLandingViewController>(); }, false},
        {"billing placeholder",
         [] { return PlaceholderScreen<BillingLandingViewController>::make("Tab.Billing"); }, false},
        {"billing subclass", [] { return std::make_shared<BillingLandingSubclass>(); }, true},
        {"tab landing", [] { return std::make_shared<TabLandingViewController>(); }, false},
        {"tab placeholder", [] { return PlaceholderScreen<TabLandingViewController>::make("Tab.Shop"); }, false},
        {"tab subclass", [] { return std::make_shared<TabLandingSubclass>(); }, true},
        {"other screen", [] { return std::make_shared<PlainScreen>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole stack, so the case's screen is the first one in it and the sign-in
        // screen is pushed right on top.
        selectedStack()->setViewControllers({c.root()}, false);
        loop->runUntilIdle();
        auto login = AppBaseViewController::fromInterfaceFile<LoginVC>();
        presenter = std::make_shared<RecordingLoginPresenter>();
        login->setPresenterObject(presenter);
        selectedStack()->pushViewController(login, false);
        loop->advance(LoginVC::kBiometricDecisionDelay);
        // Read after the push, once the screen has had a stack under it to look at.
        EXPECT_EQ(login->hidesBottomBarWhenPushed(), c.hides);
    }
}

} // namespace login_vc_tests
} // namespace veltro::testing

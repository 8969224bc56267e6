/*
 * Shows errors through ErrorPresenter and AuthErrorPresenter over real screens and checks what the
 * user ends up with: a dialog, a maintenance page, an alert, a banner or just a line in the log. A
 * table of error kinds, codes, display types and sign-in states drives the main test, which reads
 * the outcome from the screen, the root, the tabs and the log. The other tests cover how codes are
 * recognised, how a session ends when no screen can show a dialog, and how the sign-in presenter
 * differs from the general one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Error/AuthErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace error_presenter_tests {

using platform::UIDriver;

// Code and message are absent unless given, so a case that leaves them out also tests the
// presenter without them.
std::shared_ptr<ErrorEntity> error(ErrorConstants kind, std::optional<std::string> code = std::nullopt,
                                   std::optional<std::string> message = std::nullopt) {
    return std::make_shared<ErrorEntity>(kind, std::move(code), std::move(message));
}

// A screen that records the message alerts it is asked for (text, pops afterwards).
class RecordingScreen : public PlainScreen {
public:
    // The request is noted and then passed on, so the real alert still comes up and the tests can
    // check both the request and its effect.
    void showMessageAlert(const std::string& message, std::optional<bool> navigateBackOnCompletion) override {
        // An unset flag is recorded as false, the same as an explicit request to stay.
        asked.emplace_back(message, navigateBackOnCompletion.value_or(false));
        PlainScreen::showMessageAlert(message, navigateBackOnCompletion);
    }
    std::vector<std::pair<std::string, bool>> asked;
};

// What the user sees of one error.
enum class Sees { terminationDialog, sessionReset, maintenance, alert, banner, logLine };

// One row gives the error, the way it is shown and the outcome. The last flag is separate from the
// outcome: an invalid cart brings up its own alert, and the display type still decides what else
// happens.
struct ErrorKindCase {
    const char* name;
    ErrorConstants kind;
    std::optional<std::string> code;
    std::optional<std::string> message;
    ErrorDisplayType type;
    bool signedIn;
    Sees sees;
    bool invalidCartAlertFirst = false;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Failures then print the case's name and not its raw bytes.
void PrintTo(const ErrorKindCase& c, std::ostream* os) { *os << c.name; }

using E = ErrorConstants;
using T = ErrorDisplayType;
// For authentication failures the sign-in state decides and the display type does not matter.
// Maintenance needs both error_SYSTEM and code "999": the same code under error_EXTERNAL ends in
// an ordinary alert. For the other errors the display type decides, and a local notification ends
// like a log.
const ErrorKindCase kErrorKinds[] = {
    {"AuthSignedInAlert", E::error_AUTH_FAIL, "401", "Expired", T::alert, true, Sees::terminationDialog},
    {"AuthSignedInWarning", E::error_AUTH_FAIL, std::nullopt, std::nullopt, T::warning, true, Sees::terminationDialog},
    {"AuthSignedInLog", E::error_AUTH_FAIL, std::nullopt, std::nullopt, T::log, true, Sees::terminationDialog},
    {"AuthSignedOutAlert", E::error_AUTH_FAIL, std::nullopt, "Expired", T::alert, false, Sees::sessionReset},
    {"AuthSignedOutNotification", E::error_AUTH_FAIL, std::nullopt, std::nullopt, T::localNotification, false,
     Sees::sessionReset},
    {"MaintenanceAlert", E::error_SYSTEM, "999", "Back at 2 am", T::alert, false, Sees::maintenance},
    {"MaintenanceWarning", E::error_SYSTEM, "999", "Back at 2 am", T::warning, true, Sees::maintenance},
    {"MaintenanceCodeOfAnotherKind", E::error_EXTERNAL, "999", "Oops", T::alert, false, Sees::alert},
    {"InvalidCartAlert", E::error_EXTERNAL, "INVALID_ORDER_ID", "Cart gone", T::alert, false, Sees::alert, true},
    {"InvalidCartWarning", E::error_EXTERNAL, "INVALID_ORDER_ID", "Cart gone", T::warning, false, Sees::banner, true},
    {"InvalidCartLog", E::error_EXTERNAL, "INVALID_ORDER_ID", "Cart gone", T::log, false, Sees::logLine, true},
    {"OtherAlert", E::error_EXTERNAL, "PAY-7", "Card declined", T::alert, true, Sees::alert},
    {"OtherAlertWithoutMessage", E::error_PARSER, std::nullopt, std::nullopt, T::alert, false, Sees::alert},
    {"OtherWarning", E::error_EXTERNAL, "PAY-7", "Card declined", T::warning, false, Sees::banner},
    {"OtherWarningWithoutMessage", E::error_EXTERNAL, "PAY-7", std::nullopt, T::warning, false, Sees::banner},
    {"OtherLog", E::error_EXTERNAL, "PAY-7", "Card declined", T::log, false, Sees::logLine},
    {"OtherNotification", E::error_EXTERNAL, "PAY-7", "Card declined", T::localNotification, false, Sees::logLine},
};

class ErrorKindTest : public ScreenTest, public ::testing::WithParamInterface<ErrorKindCase> {};

TEST_P(ErrorKindTest, EachErrorKindEndsInWhatTheUserSees) {
    const auto& c = GetParam();
    // Capturing starts before the error is shown, so that the line looked for below is in the log
    // when it is read.
    captureDebugLog();
    if (c.signedIn) signIn();
    auto screen = std::make_shared<RecordingScreen>();
    auto presenter = std::make_shared<CountingPresenter>();
    screen->setPresenterObject(presenter);
    push(screen);
    // Resets are counted from here, so those caused by the sign-in or the push do not affect the
    // checks below.
    const int resets = tabs->resets();
    auto entity = error(c.kind, c.code, c.message);

    ErrorPresenter::make(entity)->show(c.type, screen);

    // Taken before the loop runs, so this is the alert that show put up at once. For an invalid
    // cart it is the cart's alert, although the error's own message may be asked for as well.
    auto alert = shownAlert();
    if (c.invalidCartAlertFirst) {
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "Sales.Invalid.Cart.Id");
    }
    // The loop runs to idle before the log is read. The checks in the switch therefore see the
    // settled screen, while the alert above was taken before that.
    const bool logged = [&] {
        loop->runUntilIdle();
        return joinedLog().find("Error Message: ") != std::string::npos;
    }();
    switch (c.sees) {
        case Sees::terminationDialog:
            // The user is only asked here: nothing is logged, and the tabs are not reset while the
            // dialog waits for its answer.
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), "Login.Session.Termination.Message");
            EXPECT_FALSE(logged);
            EXPECT_TRUE(screen->asked.empty());
            break;
        case Sees::sessionReset:
            // Without a signed-in user there is nothing to ask: no alert comes up, the stored
            // session is gone and the tabs are reset exactly once.
            EXPECT_FALSE(alert);
            EXPECT_FALSE(logged);
            EXPECT_FALSE(SessionRepository::sharedInstance()->currentSession());
            EXPECT_EQ(tabs->resets(), resets + 1);
            break;
        case Sees::maintenance: {
            // Maintenance is presented from the root and not from the screen that was passed in.
            auto emergency = std::dynamic_pointer_cast<EmergencyMessageViewController>(root->presentedViewController());
            ASSERT_TRUE(emergency);
            EXPECT_EQ(emergency->messageType(), EmergencyMessageType::maintenance);
            // Dereferencing the message requires each maintenance row of the table to have one.
            EXPECT_EQ(emergency->subtitleLabel()->text(), *c.message);
            EXPECT_FALSE(logged);
            EXPECT_TRUE(screen->asked.empty());
            break;
        }
        case Sees::alert:
            EXPECT_TRUE(logged);
            ASSERT_EQ(screen->asked.size(), 1u);
            // This holds with or without a message of the error's own; a given message must
            // moreover be shown unchanged, which the next check adds.
            EXPECT_EQ(screen->asked[0].first, veltroui::ErrorMessages::getErrorMessage(entity));
            if (c.message) {
                EXPECT_EQ(screen->asked[0].first, *c.message);
            }
            EXPECT_TRUE(screen->asked[0].second) << "the screen goes back after OK";
            break;
        case Sees::banner: {
            EXPECT_FALSE(logged);
            EXPECT_TRUE(screen->asked.empty());
            auto banner = screen->view()->viewWithAccessibilityIdentifier("warningBanner");
            ASSERT_TRUE(banner);
            auto label = std::dynamic_pointer_cast<platform::Label>(banner->subviews().front());
            // A warning without a message still gets a banner, with "UnknownError" as its text.
            EXPECT_EQ(label->text(), c.message.value_or("UnknownError"));
            EXPECT_EQ(banner->frame().y, -44) << "its lower half, with the text, over the top of the screen";
            // The two steps enclose the banner's lifetime: after 4.5 s it is still attached, and
            // after 4.8 s in all it has gone.
            loop->advance(4.5);
            EXPECT_TRUE(banner->superview()) << "held for about 4.7 s";
            loop->advance(0.3);
            EXPECT_FALSE(banner->superview());
            break;
        }
        case Sees::logLine:
            EXPECT_TRUE(logged);
            EXPECT_TRUE(screen->asked.empty());
            EXPECT_FALSE(screen->view()->viewWithAccessibilityIdentifier("warningBanner"));
            break;
    }
    // A final check that no stray alert is up. Invalid cart rows are left out even when they end
    // in a banner or a log line, because the cart's alert is up beside those.
    if (c.sees != Sees::terminationDialog && c.sees != Sees::alert && !c.invalidCartAlertFirst) {
        EXPECT_FALSE(shownAlert());
    }
    // Of all the outcomes only the session reset may touch the tabs.
    if (c.sees != Sees::sessionReset) {
        EXPECT_EQ(tabs->resets(), resets);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ErrorKinds, ErrorKindTest, ::testing::ValuesIn(kErrorKinds),
                         [](const auto& info) { return std::string(info.param.name); });

using ErrorPresenterTest = ScreenTest;

TEST_F(ErrorPresenterTest, CodesAreRecognisedExactlyAndNeverWithoutACode) {
    struct Case {
        ErrorConstants kind;
        std::optional<std::string> code;
        bool maintenance, invalidCart, invalidCredentials, accessDenied, notSupported;
    };
    // Codes are compared with case, so "invalid_order_id" is no invalid cart. "999" counts only
    // under error_SYSTEM, while "MULE-108" means wrong credentials under error_EXTERNAL and
    // error_AUTH_FAIL alike. A missing code matches none of them.
    const Case cases[] = {
        {E::error_SYSTEM, "999", true, false, false, false, false},
        {E::error_UNKNOWN, "999", false, false, false, false, false},
        {E::error_EXTERNAL, "INVALID_ORDER_ID", false, true, false, false, false},
        {E::error_EXTERNAL, "invalid_order_id", false, false, false, false, false},
        {E::error_EXTERNAL, "MULE-108", false, false, true, false, false},
        {E::error_EXTERNAL, "403_ACCESS_DENIED", false, false, false, true, false},
        {E::error_EXTERNAL, "MYVELTRO-1001", false, false, false, false, true},
        {E::error_SYSTEM, std::nullopt, false, false, false, false, false},
        {E::error_AUTH_FAIL, "MULE-108", false, false, true, false, false},
    };
    for (const auto& c : cases) {
        auto presenter = ErrorPresenter::make(error(c.kind, c.code));
        const std::string label = c.code.value_or("(none)");
        EXPECT_EQ(presenter->isMaintenanceError(), c.maintenance) << label;
        EXPECT_EQ(presenter->isInvalidCart(), c.invalidCart) << label;
        EXPECT_EQ(presenter->isInvalidCredentials(), c.invalidCredentials) << label;
        EXPECT_EQ(presenter->isMAGAccessDenied(), c.accessDenied) << label;
        EXPECT_EQ(presenter->isCarrierNotSupported(), c.notSupported) << label;
        // This one goes by the kind alone, so the authentication row is both an authentication
        // error and one of wrong credentials.
        EXPECT_EQ(presenter->isAuthError(), c.kind == E::error_AUTH_FAIL) << label;
    }
    // The title comes from the caller and the message from the error; the code has to turn up in
    // the debug text.
    auto titled = ErrorPresenter::make(error(E::error_EXTERNAL, "PAY-7", "Card declined"), "Payment");
    const auto view = titled->createErrorViewEntity();
    EXPECT_EQ(view.message, "Card declined");
    EXPECT_EQ(view.title, "Payment");
    EXPECT_NE(view.debugMessage.find("PAY-7"), std::string::npos) << view.debugMessage;
}

TEST_F(ErrorPresenterTest, AnAuthenticationFailureEndsTheSessionAlsoWhenTheScreenIsGone) {
    // The failure arrives after the screen that asked was popped and freed:
    // the dialog comes up over the root, and "Cancel" ends the session.
    signIn();
    auto [screen, presenter] = makeScreen<PlainScreen>();
    push(screen);
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    std::weak_ptr<PlainScreen> weakScreen = screen;
    // Gives up the test's own reference, the last one once the stack has let go of the screen. The
    // presenter lives on because it is held separately.
    screen.reset();
    ASSERT_TRUE(weakScreen.expired());
    // lock() on the expired pointer yields null, so the presenter handles the failure with no
    // screen at all.
    presenter->handleError(error(E::error_AUTH_FAIL), weakScreen.lock());
    auto dialog = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
    ASSERT_TRUE(dialog) << "presented from the root";
    EXPECT_EQ(dialog->message(), "Login.Session.Termination.Message");
    EXPECT_TRUE(UIDriver::tapAlertAction(dialog, "Cancel"));
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());

    // A screen still held but out of the window: the root too; "Login.Title"
    // then opens the sign-in screen from there.
    signIn();
    auto [left, leftPresenter] = makeScreen<PlainScreen>();
    push(left);
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();
    // Unlike before, the pointer is valid here, so a null check alone would not be enough to pick
    // the root.
    leftPresenter->handleError(error(E::error_AUTH_FAIL), left);
    dialog = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(UIDriver::tapAlertAction(dialog, "Login.Title"));
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    // The dialog has closed by now, so the topmost controller is what its button opened.
    auto presented = topMost();
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginVC>(presented)) << presented->className();

    // The root already shows something (the maintenance screen): no dialog
    // can come up, and the session ends without one.
    signIn();
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance);
    loop->runUntilIdle();
    ASSERT_TRUE(root->presentedViewController());
    // No screen is passed and the root's one place for a presented controller is taken, so waiting
    // for an answer would keep the session alive.
    ErrorPresenter::make(error(E::error_AUTH_FAIL))->show(ErrorDisplayType::alert, nullptr);
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    // Takes the maintenance screen away, so the last part does not start with the root still
    // occupied.
    root->presentedViewController()->dismiss(false);
    loop->runUntilIdle();

    // No window at all: nothing can ask, and the session still ends.
    signIn();
    AppDelegate::setShared(nullptr);
    // Even the log type, the quietest one, has to end the session.
    ErrorPresenter::make(error(E::error_AUTH_FAIL))->show(ErrorDisplayType::log, nullptr);
    loop->runUntilIdle();
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

TEST_F(ErrorPresenterTest, TheSignInScreensPresenterUsesItsWordingNeverPopsAndLeavesTheSession) {
    signIn();
    struct Case {
        std::shared_ptr<ErrorEntity> entity;
    };
    // The first two would bring up the termination dialog and the cart alert with the general
    // presenter while signed in. The third has the code for wrong credentials. Each has a message,
    // which the failure text below dereferences.
    const Case cases[] = {
        {error(E::error_AUTH_FAIL, std::nullopt, "Wrong password")},
        {error(E::error_EXTERNAL, "INVALID_ORDER_ID", "Cart gone")},
        {error(E::error_EXTERNAL, "MULE-108", "Bad credentials")},
    };
    for (const auto& c : cases) {
        auto screen = std::make_shared<RecordingScreen>();
        push(screen);
        AuthErrorPresenter::make(c.entity, std::nullopt, true)->show(ErrorDisplayType::alert, screen);
        ASSERT_EQ(screen->asked.size(), 1u) << *c.entity->message;
        // The expected wording comes from getAuthErrorMessage, not from the getErrorMessage used
        // for the general presenter.
        EXPECT_EQ(screen->asked[0].first, veltroui::ErrorMessages::getAuthErrorMessage(c.entity));
        EXPECT_FALSE(screen->asked[0].second) << "never pops";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_NE(alert->message(), "Sales.Invalid.Cart.Id");
        EXPECT_NE(alert->message(), "Login.Session.Termination.Message");
        // The alert is answered first, because a pop would come only after OK; the screen must
        // still be on top once the loop has settled.
        EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), screen);
        EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    }
    // Maintenance keeps its screen.
    AuthErrorPresenter::make(error(E::error_SYSTEM, "999", "Back soon"))->show(ErrorDisplayType::alert);
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<EmergencyMessageViewController>(root->presentedViewController()));
}

} // namespace error_presenter_tests
} // namespace veltro::testing

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/LocationRecords.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace sign_in_session_roads_tests {

using platform::UIDriver;

// The Sandbox's owner of account 100000001, whose phone is the default line.
constexpr const char* kOwnerSubscriber = "SSID-SUB-100000001-01";

// The application over the Sandbox in this process: the roads on which the
// person using it changes, through its screens.
class SignInSessionRoads : public SandboxScreenTest {
public:
    void choose(const std::shared_ptr<platform::AlertController>& alert, const std::string& key) {
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, getLocalizedString(key)))
            << key << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::shared_ptr<AppBasePresenter> presenter() const {
        auto screen = std::dynamic_pointer_cast<AppBaseViewController>(topScreen());
        return screen ? screen->appBasePresenter() : nullptr;
    }
    // The overflow menu of the screen on top of the selected tab.
    void openMenu() {
        auto screen = std::dynamic_pointer_cast<AppBaseViewController>(topScreen());
        ASSERT_TRUE(screen);
        screen->ShowOverflowMenu();
        loop->runUntilIdle();
    }
    // Signed out: the menu's "sign in", the user's name and password, "Sign in".
    void signInThroughTheScreen(const std::string& user) {
        openMenu();
        choose(shownAlert(), "Overflow.Login");
        auto login = std::dynamic_pointer_cast<LoginVC>(topMost());
        ASSERT_TRUE(login);
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), user));
        ASSERT_TRUE(UIDriver::typeText(login->passwordField(), "test-" + user + "-pass"));
        loop->advance(LoginVC::kButtonCheckDelay);
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton())) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
};

// One way the person using the application changes.
struct Road {
    std::string name;
    bool ownerSignedIn;  // else only the device session of the owner's phone
    std::function<void(SignInSessionRoads&)> change;
    bool signedInAfter;
};

std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.name; }

const Road kRoads[] = {
    {"SignOut", true, [](SignInSessionRoads& t) { t.presenter()->logOut(); }, false},
    {"TerminationDialogSignIn", true,
     [](SignInSessionRoads& t) {
         t.presenter()->showLoginTerminationDialog();
         t.loop->runUntilIdle();
         t.choose(t.shownAlert(), "Login.Title");
     },
     false},
    {"OverflowMenuSignOut", true,
     [](SignInSessionRoads& t) {
         t.openMenu();
         t.choose(t.shownAlert(), "Overflow.Logout");
         t.choose(t.shownAlert(), "Overflow.Logout");  // the confirmation
     },
     false},
    {"UnsupportedUserAlert", false,
     [](SignInSessionRoads& t) {
         t.signInThroughTheScreen("device2");
         auto alert = t.shownAlert();
         ASSERT_TRUE(alert);
         EXPECT_EQ(alert->message().value_or(""), getLocalizedString("User.Not.Supported.Atst"));
         t.choose(alert, "OK");
     },
     false},
    {"AnotherUserSignsIn", false, [](SignInSessionRoads& t) { t.signInThroughTheScreen("device1"); }, true},
};

class EveryChangeOfUser : public SignInSessionRoads, public ::testing::WithParamInterface<Road> {};

// However the person changes (a sign-out, the session's end dialog, a
// sign-out from the menu, a sign-in refused
// for an account kind the application does not support, another user signing
// in), nothing the location framework collected for the previous one stays,
// nor its subscriber id.
TEST_P(EveryChangeOfUser, NothingTheLocationFrameworkCollectedForThePreviousUserStays) {
    const Road& road = GetParam();
    if (road.ownerSignedIn) signInUser("owner1");
    rebuildTabs();
    shareLocationAs(kOwnerSubscriber);
    loop->runUntilIdle();
    ASSERT_TRUE(holdsRecordOf(kOwnerSubscriber));

    road.change(*this);
    ASSERT_FALSE(HasFatalFailure());
    loop->runUntilIdle();
    EXPECT_EQ(SessionRepository::sharedInstance()->isLoggedIn(), road.signedInAfter);
    EXPECT_FALSE(holdsRecordOf(kOwnerSubscriber));
    EXPECT_NE(platform::UserDefaults::standard()->stringForKey(kzq::KZQLocation::kSubscriberIdKey),
              std::optional<std::string>(kOwnerSubscriber));
}

INSTANTIATE_TEST_SUITE_P(SignInSession, EveryChangeOfUser, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.name; });

} // namespace sign_in_session_roads_tests
} // namespace veltro::testing

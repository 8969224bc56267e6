/*
 * Shows the page that offers biometric sign-in after a login, answers it with a button or a
 * scripted sensor result, and checks which screen follows and which settings are left. pushPage()
 * prepares the page with an optional follow-up row, a pop flag and a completion that counts its
 * runs; these decide where the page leads. The simulated device and the enabled and active flags
 * are static state, so each case sets the values it depends on before it pushes the page. After
 * every tap the run loop is drained, since the result is read from the navigation stack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"

namespace veltro::testing {
namespace touch_id_splash_presenter_tests {

using platform::UIDriver;

// A type of its own, so that a cast can tell the screen opened by the row from the PlainScreen
// lying below the page.
class RowScreen : public PlainScreen {};

// Supplies a signed-in app with a simulated fingerprint sensor and a scene for the follow-up row
// to open. Tests that need another sensor simulate it themselves before pushing the page.
class TouchIDSplashTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        // The scene name has to equal the row's actionURI in pushPage(), since that is how opening
        // the row finds this screen.
        platform::Storyboard::registerScene("RowScreen", "RowScreen", [] { return std::make_shared<RowScreen>(); },
                                            true);
        signIn();
    }
    void TearDown() override {
        // The simulated device is static and would otherwise carry over into the tests that run
        // next.
        platform::BiometricDevice::reset();
        ScreenTest::TearDown();
    }
    // The page as the sign-in screen leaves it, pushed over `below`.
    std::shared_ptr<TouchIDSplashViewController> pushPage(bool withRow, std::optional<bool> pop = std::nullopt) {
        auto page = std::dynamic_pointer_cast<TouchIDSplashViewController>(
            platform::Storyboard::named("TouchIDSplash")->instantiateInitialViewController());
        page->setUserRole(AccountRoleType::account_owner);
        page->setUsername(std::string("owner1"));
        // Left as nullopt, the page goes on to its row or its completion; set to true, it just
        // pops and ignores both.
        page->setShouldPopVC(pop);
        // Without an intercept the page has no row to open, which is the case where the completion
        // block runs.
        if (withRow) {
            page->setLoginIntercept(
                veltroui::ListRowItem::make({.id = "row", .action = rizirara::Action::NAV, .actionURI = "RowScreen"}));
        }
        page->setCompletionBlock([count = completionCount] { ++*count; });
        return push(page);
    }
    // Compares by identity over the whole selected stack, so it also finds a page that is covered
    // by another screen.
    bool onStack(const std::shared_ptr<platform::ViewController>& screen) const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
    static std::string notNow() { return getLocalizedString("TouchID.Button.NotNow"); }
    // Shared with the completion blocks handed out, which may outlive the fixture.
    std::shared_ptr<int> completionCount = std::make_shared<int>(0);
};

// "Not now" clears the enabled flag only while biometric sign-in is inactive. With active false,
// enabled goes from true to false; with active true it stays true. The expected value therefore
// equals active in both rounds.
TEST_F(TouchIDSplashTest, NotNowTurnsTheSettingOffUnlessBiometricSignInIsActiveThenTheRowOpens) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active for another user" : "not active");
        // Set again in each round, because the first round ends with the flag turned off.
        TouchIDManager::setIsTouchIDEnabled(true);
        TouchIDManager::setIsTouchIDActive(active);
        auto below = push(std::make_shared<PlainScreen>());
        auto page = pushPage(true);
        ASSERT_TRUE(UIDriver::tapText(window, notNow()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(TouchIDManager::isTouchIDEnabled(), active);
        EXPECT_TRUE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
        // The row's screen takes the place of the page, so going back from it does not return to
        // the splash.
        EXPECT_FALSE(onStack(page));
        EXPECT_EQ(*completionCount, 0) << "the row, not the completion";
        // Clears the screens of this round, so that the next one starts from the same stack.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Checks the order of precedence. With the pop flag set, the page returns to the screen below
// although a row is given, and the completion count stays 0. With neither flag nor row, the
// completion runs exactly once.
TEST_F(TouchIDSplashTest, ThePopFlagOnlyPopsAndWithoutARowTheCompletionRuns) {
    auto below = push(std::make_shared<PlainScreen>());
    auto page = pushPage(true, true);
    ASSERT_TRUE(UIDriver::tapText(window, notNow()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(*completionCount, 0);

    auto alone = pushPage(false);
    ASSERT_TRUE(UIDriver::tapText(window, notNow()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(*completionCount, 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<RowScreen>(topScreen()));
}

// The page is one section of the kit's rows, in the device's biometry: room,
// the red symbol, the heading, the explanation, the note, then the two buttons;
// tapping the right one asks the sensor.
TEST_F(TouchIDSplashTest, ThePageIsOneSectionOfRowsInTheDevicesBiometry) {
    // One expected page per sensor: the kind's display name, the symbol's image name and the key
    // of the note.
    struct Case {
        platform::BiometryType device;
        const char* kind;
        const char* image;
        const char* note;
    };
    for (const Case& c : {Case{platform::BiometryType::touchID, "Touch ID", "ios_touch_id_red", "Settings.TouchID.Text"},
                          Case{platform::BiometryType::faceID, "Face ID", "ios_face_id_red", "Settings.FaceID.Text"}}) {
        SCOPED_TRACE(c.kind);
        // Simulated before the page is pushed, because the texts and the symbol follow the
        // biometry found when the rows are built.
        platform::BiometricDevice::simulate(c.device);
        auto page = pushPage(false);
        loop->runUntilIdle();
        auto manager = page->tableViewManager();
        ASSERT_TRUE(manager && manager->dataManager());
        const auto& shown = *manager->dataManager();
        ASSERT_EQ(shown.numberOfSections(), 1);
        std::vector<SpacerRow> room;
        std::vector<std::string> texts;
        std::shared_ptr<TwoButtonsDetailItem> buttons;
        std::optional<std::string> image;
        // Sorts the rows by what they carry. The two special row types are tested first, then the
        // image, then the text, so a row lands in one group only. Order is kept within the spacers
        // and within the texts, which is what the comparisons below rely on.
        for (int row = 0; row < shown.numberOfRows(0); ++row) {
            auto item = shown.item({0, row});
            if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) {
                room.push_back({spacer->height, spacer->showSeparator});
            } else if (auto pair = std::dynamic_pointer_cast<TwoButtonsDetailItem>(item)) {
                buttons = pair;
            } else if (item->imageName) {
                image = item->imageName;
            } else if (item->attributedTitle) {
                texts.push_back(item->attributedTitle->string());
            }
        }
        // Every gap keeps the separator line under it.
        EXPECT_EQ(room, (std::vector<SpacerRow>{{100, true}, {35, true}, {15, true}, {30, true}, {50, true}}));
        EXPECT_EQ(image, std::optional<std::string>(c.image));
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(TouchIDManager::getBiometricTypeText(), c.kind);
        EXPECT_EQ(texts[0], TouchIDSplashPresenter::biometricText("TouchID.SignIn"));
        EXPECT_EQ(texts[1], TouchIDSplashPresenter::biometricText("TouchID.Splash.FirstTitle"));
        // The note has a separate key for each kind of sensor, while the two texts before it come
        // from one key that biometricText() fits to the device.
        EXPECT_EQ(texts[2], getLocalizedString(c.note));
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->leftButtonTitle, std::optional<std::string>(notNow()));
        EXPECT_EQ(buttons->rightButtonTitle,
                  std::optional<std::string>(TouchIDSplashPresenter::biometricText("TouchID.Button.UseTouchID")));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// What the sensor answers to "Use Touch ID" decides the page, and no answer
// but a match stores anything: a cancel keeps the page for another try, a
// locked-out sensor goes on to where the sign-in was headed, and a changed set
// of fingers says so and keeps the page.
TEST_F(TouchIDSplashTest, TheSensorsRefusalKeepsThePageOrGoesOnByItsKind) {
    using Outcome = platform::BiometricDevice::Outcome;
    // An alert key takes precedence over staysWithoutAlert, which matters only when alert is null:
    // true keeps the page, false expects the row's screen.
    struct Case {
        const char* name;
        Outcome outcome;
        bool staysWithoutAlert;
        const char* alert;  // the alert's message key, when one is shown over the page
    };
    const Case cases[] = {
        {"cancelled", Outcome::cancel, true, nullptr},
        {"locked out", Outcome::lockout, false, nullptr},
        {"fingers changed", Outcome::changedSet, false, "TouchID.Modified.Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        // Enabled but not active is the starting point of every case, so an active flag found
        // afterwards could only come from the refused attempt.
        TouchIDManager::setIsTouchIDEnabled(true);
        TouchIDManager::setIsTouchIDActive(false);
        if (c.outcome == Outcome::changedSet) {
            // A match earlier recorded the fingers this check compares with.
            bool matched = false;
            // Made directly through the manager, before the page exists. Without this match there
            // would be no recorded set for the sensor's answer to differ from.
            TouchIDManager().touchIDAuthenticate("earlier", [&matched] { matched = true; }, [](auto) {});
            loop->runUntilIdle();
            ASSERT_TRUE(matched);
        }
        auto below = push(std::make_shared<PlainScreen>());
        auto page = pushPage(true);
        // Scripted only after the earlier match has finished, so that this outcome answers the
        // button tap and not that first request.
        platform::BiometricDevice::scriptOutcome(c.outcome);
        ASSERT_TRUE(UIDriver::tapText(window, TouchIDSplashPresenter::biometricText("TouchID.Button.UseTouchID")).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(TouchIDManager::isTouchIDActive()) << "nothing stored";
        if (c.alert) {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), getLocalizedString(c.alert));
            EXPECT_EQ(topScreen(), page);
        } else if (c.staysWithoutAlert) {
            EXPECT_FALSE(shownAlert());
            EXPECT_EQ(topScreen(), page);
        } else {
            EXPECT_FALSE(shownAlert());
            EXPECT_TRUE(std::dynamic_pointer_cast<RowScreen>(topScreen())) << "on to the row";
            // After a lockout the page leaves the stack, just as it does after "Not now" with a
            // row.
            EXPECT_FALSE(onStack(page));
        }
        // Runs only for the case with an alert. It presses whatever the alert's first button is
        // called and then confirms that closing it does not move on to the row.
        if (auto alert = shownAlert(); alert && !alert->actions().empty()) {
            ASSERT_TRUE(UIDriver::tapAlertButton(window, alert->actions().front()->title()).ok());
            loop->runUntilIdle();
            EXPECT_EQ(topScreen(), page) << "the alert closed, the page stays";
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace touch_id_splash_presenter_tests
} // namespace veltro::testing

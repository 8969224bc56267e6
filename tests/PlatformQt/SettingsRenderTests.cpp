#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/AccessibilitySweep.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace settings_render_tests {

using platform::UIDriver;

// The overflow menu's Settings and the pages it leads to, drawn over the
// Sandbox's device session with a simulated fingerprint sensor; the grabs are
// left in the build folder for a person to look at.
class SettingsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The shipped pictures: the enrolment page's biometric symbol among them.
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        // The device session's account data as the Sandbox gives it (not a government account).
        rizirara::AuthenticationInteractorImpl().magLogin([] {}, [](std::shared_ptr<veltro::ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
    }
    void TearDown() override {
        platform::BiometricDevice::reset();
        RenderedScreenTest::TearDown();
    }
    std::shared_ptr<platform::NavigationController> presentSettings() {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
            platform::Storyboard::named("Settings")->instantiateInitialViewController());
        topScreen()->present(stack, false);
        draw();
        return stack;
    }
    template <typename Page>
    std::shared_ptr<Page> openRow(const std::string& title) {
        auto stack = presentSettings();
        EXPECT_TRUE(UIDriver::tapText(window, title).ok()) << title;
        draw();
        return std::dynamic_pointer_cast<Page>(stack->topViewController());
    }
};

TEST_F(SettingsRenderTest, ThePlainSettingsPage) {
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    presentSettings();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Settings.Title"))));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("LocationPreference.OptIn.Title"))));
    EXPECT_GT(qttest::saveGrab(root(), "settings-plain"), 1000u);
}

// The switch rows draw a switch at their right end, beside the title, not a
// check box; a click on it in the window flips the preference as a person's
// tap does, and the window then draws it on.
TEST_F(SettingsRenderTest, TheSwitchRowsDrawASwitchAtTheirEnd) {
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    presentSettings();
    const auto title = veltro::getLocalizedString("LocationPreference.OptIn.Title");
    auto row = UIDriver::scrollToText<veltro::SwitchTableViewCell>(window, title);
    ASSERT_TRUE(row);
    draw();
    auto control = row.view->switchControl();
    QWidget* drawn = renderer->widgetFor(*control);
    QWidget* line = renderer->widgetFor(*row.view);
    ASSERT_TRUE(drawn && line);
    EXPECT_TRUE(drawn->isVisibleTo(root()));
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(drawn)) << "a switch, not a check box";
    EXPECT_GT(qttest::placeIn(drawn, line).x(), line->width() / 2) << "trailing the title";
    EXPECT_LE(qttest::placeIn(drawn, line).x() + drawn->width(), line->width() - 8) << "clear of the trailing edge";
    const QColor offKnobSide = qttest::pixels(drawn).pixelColor(drawn->width() - 10, drawn->height() / 2);
    // A screen reader says the row's name, that it is a toggle, and whether it is on.
    auto said = [drawn] { return QAccessible::queryAccessibleInterface(drawn); };
    ASSERT_TRUE(said());
    EXPECT_EQ(said()->text(QAccessible::Name).toStdString(), title);
    EXPECT_EQ(said()->role(), QAccessible::CheckBox);
    EXPECT_TRUE(said()->state().checkable);
    EXPECT_FALSE(said()->state().checked);

    QTest::mouseClick(drawn, Qt::LeftButton);
    draw();
    EXPECT_TRUE(control->isOn());
    EXPECT_TRUE(said()->state().checked);
    // Its toggle, as a screen reader asks for it, flips it back.
    ASSERT_TRUE(said()->actionInterface());
    said()->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    draw();
    EXPECT_FALSE(control->isOn());
    EXPECT_FALSE(said()->state().checked);
    QTest::mouseClick(drawn, Qt::LeftButton);
    draw();
    EXPECT_TRUE(control->isOn());
    const std::string preference(veltro::UserDefaultsConstants::locationSDKPreference);
    EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey(preference));
    const QColor onKnobSide = qttest::pixels(drawn).pixelColor(drawn->width() - 10, drawn->height() / 2);
    EXPECT_FALSE(qttest::alike(offKnobSide, onKnobSide, 20)) << "the knob moved to the right end";
    EXPECT_GT(qttest::saveGrab(root(), "settings-switch-on"), 1000u);
}

// The page in a taller window, so that every row, the QA build's last ones
// included, is in the grab.
TEST_F(SettingsRenderTest, TheDeveloperRowsOfAQABuild) {
    renderer->widget()->resize(390, 1400);
    presentSettings();
    ASSERT_TRUE(UIDriver::scrollToText(window, veltro::getLocalizedString("Settings.Dev.MDN")));
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Settings.Dev.Environment"))));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Settings.Dev.MDN"))));
    EXPECT_GT(qttest::saveGrab(root(), "settings-qa"), 1000u);
}

TEST_F(SettingsRenderTest, TheEnrolmentPage) {
    auto splash = std::dynamic_pointer_cast<veltro::TouchIDSplashViewController>(
        platform::Storyboard::named("TouchIDSplash")->instantiateInitialViewController());
    ASSERT_TRUE(splash);
    splash->setUsername(std::string("owner1"));
    splash->setUserRole(veltro::AccountRoleType::account_owner);
    topScreen()->present(platform::NavigationController::make(splash), false);
    draw();
    EXPECT_TRUE(qttest::findShown<QPushButton>(root(), QString::fromStdString(veltro::getLocalizedString("TouchID.Button.NotNow"))));
    EXPECT_GT(qttest::saveGrab(root(), "settings-enrolment"), 1000u);
}

TEST_F(SettingsRenderTest, TheEnvironmentSelectorWithItsPicker) {
    auto page = openRow<veltro::EnvironmentSelectorViewController>(veltro::getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    EXPECT_GT(qttest::saveGrab(root(), "settings-environment"), 1000u);
    ASSERT_TRUE(UIDriver::tapText(window, veltro::getLocalizedString("Settings.Environment.Change")).ok());
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "settings-environment-picker"), 1000u);
}

TEST_F(SettingsRenderTest, TheMDNOverride) {
    auto page = openRow<veltro::MDNSetViewController>(veltro::getLocalizedString("Settings.Dev.MDN"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::typeText(page->mdnTextField(), "5555550199").ok());
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "settings-mdn"), 1000u);
}


// By keys, the location row and its switch are one stop, the switch, said by
// the row's name with its state; the row that opens the desktop's notification
// settings is said as a button.
TEST_F(SettingsRenderTest, TheSwitchRowIsOneStopAndTheNotificationsRowAButton) {
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    presentSettings();
    const QString sharing = QString::fromStdString(veltro::getLocalizedString("LocationPreference.OptIn.Title"));
    const QString notices = QString::fromStdString(veltro::getLocalizedString("Settings.Notifications.OpenSettings"));
    QWidget* layer = testsupport::frontLayer(root());
    ASSERT_TRUE(layer);
    std::vector<std::pair<std::string, int>> stops;
    for (QWidget* w : platform::QtKeyboardFocus::controlsIn(layer)) {
        auto* face = QAccessible::queryAccessibleInterface(w);
        if (face && (face->text(QAccessible::Name) == sharing || face->text(QAccessible::Name) == notices)) {
            stops.emplace_back(face->text(QAccessible::Name).toStdString(), face->role());
        }
    }
    EXPECT_EQ(stops, (std::vector<std::pair<std::string, int>>{{notices.toStdString(), QAccessible::Button},
                                                                {sharing.toStdString(), QAccessible::CheckBox}}));
}

} // namespace settings_render_tests

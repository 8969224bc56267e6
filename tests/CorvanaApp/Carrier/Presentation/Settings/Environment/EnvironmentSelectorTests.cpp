#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Session/MDNInteracter.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/DeviceLanguage.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro::testing {
namespace environment_selector_tests {

using platform::UIDriver;

constexpr const char* kOtherBase = "http://sandbox-two.example:8480";

// The developer settings as a QA build shows them, with a second environment
// whose servers (answered by the same Sandbox) have links of their own.
class DeveloperSettingsTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        writeTwoEnvironments();
        auto environments = EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_two.plist");
        environments->setCurrentEnvironment("Sandbox");
    }
    void TearDown() override {
        kzq::KZQLocation::stop();
        SandboxScreenTest::TearDown();
    }
    void writeTwoEnvironments() {
        auto environment = [](const std::string& id, const std::string& base) {
            std::string links;
            for (const char* kind : {"Mule", "MagAuth", "XRK", "ZOP", "TouchComm", "EphemeralTokenizer", "AEM",
                                     "Webview"}) {
                links += std::string("<dict><key>apiType</key><string>") + kind +
                         "</string><key>baseUrl</key><string>" + base + "</string></dict>";
            }
            return "<dict><key>id</key><string>" + id + "</string><key>key</key><string>RTB1</string>" +
                   "<key>label</key><string>" + id + "</string><key>apiList</key><array>" + links + "</array></dict>";
        };
        std::ofstream(resources / "Environments_two.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array>"
            << environment("Sandbox", kSandboxOrigin) << environment("Sandbox Two", kOtherBase)
            << "</array></dict></plist>";
    }
    // The settings presented, then the developer row tapped: the screen it pushes.
    template <typename T>
    std::shared_ptr<T> openDeveloperRow(const std::string& title) {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
            platform::Storyboard::named("Settings")->instantiateInitialViewController());
        topScreen()->present(stack, false);
        loop->runUntilIdle();
        EXPECT_TRUE(UIDriver::tapText(window, title).ok()) << title;
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<T>(stack->topViewController());
    }
    // The device session's sign-in is the device sign-in server's own link.
    int deviceSignIns() const { return server->requestCount("GET", "/"); }
    void refuseDeviceSignIn(int status) {
        server->addFault(*sandbox::Fault::fromJson({{"method", "GET"}, {"path", "/"}, {"status", status}}));
    }
    bool loadingShown(const veltroui::BasePresenter& presenter) const {
        return presenter.statusController() && presenter.statusController()->isShown();
    }
};

TEST_F(DeveloperSettingsTest, SwitchingTheEnvironmentEndsBothSessionsSignsTheDeviceInAndShowsTheNewLinks) {
    signInUser("owner1");
    ASSERT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
    auto page = openDeveloperRow<EnvironmentSelectorViewController>(getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->tableViewManager()->data().size(), 1u);
    EXPECT_EQ(page->tableViewManager()->data()[0].sectionName, "Sandbox");
    EXPECT_TRUE(UIDriver::scrollToText(window, "MagAuth"));
    EXPECT_TRUE(UIDriver::scrollToText(window, kSandboxOrigin));
    EXPECT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerHidden);

    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Settings.Environment.Change")).ok());
    loop->runUntilIdle();
    EXPECT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerShown);
    auto picker = page->pickerView();
    ASSERT_EQ(picker->numberOfRows(0), 2);
    EXPECT_EQ(picker->selectedRow(0), 0) << "the active environment preselected";
    const int signIns = deviceSignIns();

    ASSERT_TRUE(UIDriver::pickRow(picker, "Sandbox Two").ok());
    loop->runUntilIdle();
    auto sessions = SessionRepository::sharedInstance();
    EXPECT_FALSE(sessions->isLoggedIn()) << "the sign-in ended";
    EXPECT_EQ(deviceSignIns(), signIns + 1) << "the device signed in again";
    EXPECT_TRUE(sessions->getMAGSession());
    EXPECT_EQ(EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment()->id(), "Sandbox Two");
    EXPECT_EQ(page->tableViewManager()->data()[0].sectionName, "Sandbox Two");
    EXPECT_TRUE(UIDriver::scrollToText(window, kOtherBase));
    EXPECT_FALSE(UIDriver::scrollToText(window, kSandboxOrigin));
    EXPECT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerHidden);
    EXPECT_FALSE(loadingShown(*page->presenter())) << "no spinner left";
}

// The picker marks the current environment by its id, wherever it stands in
// the list, not the list's first row.
TEST_F(DeveloperSettingsTest, ThePickerMarksTheCurrentEnvironment) {
    EnvironmentRepository::sharedInstance()->setCurrentEnvironment("Sandbox Two");
    auto page = openDeveloperRow<EnvironmentSelectorViewController>(getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    page->changeEnvironmentAction();
    loop->runUntilIdle();
    auto picker = page->pickerView();
    ASSERT_EQ(picker->numberOfRows(0), 2);
    EXPECT_EQ(picker->selectedRow(0), 1);
}

// The page's own change action opens the same picker as the change row.
TEST_F(DeveloperSettingsTest, ThePagesChangeActionShowsThePicker) {
    auto page = openDeveloperRow<EnvironmentSelectorViewController>(getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerHidden);
    page->changeEnvironmentAction();
    loop->runUntilIdle();
    EXPECT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerShown);
}

// Back returns to the settings the page was pushed from; the settings stay open.
TEST_F(DeveloperSettingsTest, BackReturnsToTheSettings) {
    auto page = openDeveloperRow<EnvironmentSelectorViewController>(getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    auto stack = page->navigationController();
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    const auto settings = stack->viewControllers().front();
    ASSERT_TRUE(UIDriver::tapBarButton(window, getLocalizedString("Back")).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(stack->topViewController(), settings);
    EXPECT_EQ(topMost(), settings) << "the settings are still shown";
}

TEST_F(DeveloperSettingsTest, ARefusedDeviceSignInAfterASwitchStillWithdrawsTheIndicator) {
    auto page = openDeveloperRow<EnvironmentSelectorViewController>(getLocalizedString("Settings.Dev.Environment"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Settings.Environment.Change")).ok());
    loop->runUntilIdle();
    refuseDeviceSignIn(500);
    ASSERT_TRUE(UIDriver::pickRow(page->pickerView(), "Sandbox Two").ok());
    loop->runUntilIdle();
    EXPECT_FALSE(loadingShown(*page->presenter()));
    EXPECT_TRUE(UIDriver::scrollToText(window, kOtherBase)) << "the new environment's links, either way";
    EXPECT_EQ(page->pickerDisplayingPriority(), EnvironmentSelectorViewController::kPickerHidden);
}

TEST_F(DeveloperSettingsTest, SaveIsOnAtTenCharactersAndCancelEmptiesTheFieldAndTurnsSaveOff) {
    auto page = openDeveloperRow<MDNSetViewController>(getLocalizedString("Settings.Dev.MDN"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mdnNumberLbl()->text(), MDNInteracter().getCurrentMDN().mdnNumber);
    auto field = page->mdnTextField();
    ASSERT_TRUE(UIDriver::typeText(field, "555555020").ok());
    EXPECT_FALSE(page->saveBtn()->isEnabled());
    ASSERT_TRUE(UIDriver::typeText(field, "1").ok());
    EXPECT_TRUE(page->saveBtn()->isEnabled()) << "the tenth character";
    UIDriver::typeText(field, "9");
    EXPECT_EQ(field->text(), "5555550201") << "an eleventh keystroke is refused";
    EXPECT_TRUE(page->saveBtn()->isEnabled());
    ASSERT_TRUE(UIDriver::deleteBackward(field).ok());
    EXPECT_FALSE(page->saveBtn()->isEnabled()) << "a deletion turns Save off";
    ASSERT_TRUE(UIDriver::typeText(field, "1").ok());
    ASSERT_TRUE(page->saveBtn()->isEnabled());
    const auto current = MDNInteracter().getCurrentMDN().mdnNumber;
    ASSERT_TRUE(UIDriver::tapButton(page->cancelBtn()).ok());
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(page->saveBtn()->isEnabled()) << "no number left to save";
    EXPECT_EQ(MDNInteracter().getCurrentMDN().mdnNumber, current);
    EXPECT_EQ(page->mdnNumberLbl()->text(), current);
}

// A letter with its accent typed as a separate mark is one of the ten characters.
TEST_F(DeveloperSettingsTest, TheMDNFieldCountsCharactersAsTheyAreSeen) {
    auto page = openDeveloperRow<MDNSetViewController>(getLocalizedString("Settings.Dev.MDN"));
    ASSERT_TRUE(page);
    auto field = page->mdnTextField();
    field->setText("55555550e\xCC\x81");  // nine characters, ten code points
    ASSERT_TRUE(UIDriver::typeText(field, "1").ok());
    EXPECT_EQ(field->text(), "55555550e\xCC\x81" "1") << "the tenth character is taken";
    EXPECT_TRUE(page->saveBtn()->isEnabled());
}

// The page is named as the developer row that opens it, in the desktop's
// language: a Spanish desktop reads the row's words over it, not an English "MDN".
TEST_F(DeveloperSettingsTest, TheMDNPageIsNamedAsItsRowInEitherLanguage) {
    copyTheApplicationsTexts(resources, {"en", "es"});
    for (const auto& [language, row] : {std::pair{"en-US", "MDN"}, std::pair{"es-US", "Número de la línea (MDN)"}}) {
        testsupport::speakLanguage(language);
        auto page = openDeveloperRow<MDNSetViewController>(row);
        ASSERT_TRUE(page) << language;
        EXPECT_EQ(page->navigationItem().title(), std::optional<std::string>(row)) << language;
        topScreen()->dismiss(false);
        loop->runUntilIdle();
    }
    platform::DeviceInfo::reset();
}

// The override's device sign-in is refused: the previous number is current
// again and the error shows on the page. The override dropped the stored
// location-sharing choice, so collection stopped with it.
TEST_F(DeveloperSettingsTest, ARefusedOverrideGivesThePreviousNumberBackShowsTheErrorAndStopsSharing) {
    platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), true);
    kzq::KZQLocation::start(std::string("SSID-SUB-100000001-01"), std::string(kSandboxOrigin));
    ASSERT_TRUE(kzq::KZQLocation::sharedInstance()->started());
    auto page = openDeveloperRow<MDNSetViewController>(getLocalizedString("Settings.Dev.MDN"));
    ASSERT_TRUE(page);
    const auto previous = MDNInteracter().getCurrentMDN().mdnNumber;
    refuseDeviceSignIn(500);
    ASSERT_TRUE(UIDriver::typeText(page->mdnTextField(), "5555559999").ok());
    ASSERT_TRUE(UIDriver::tapButton(page->saveBtn()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(MDNInteracter().getCurrentMDN().mdnNumber, previous);
    EXPECT_TRUE(shownAlert()) << "the error shows";
    EXPECT_FALSE(platform::UserDefaults::standard()->object(std::string(UserDefaultsConstants::locationSDKPreference)));
    EXPECT_FALSE(kzq::KZQLocation::sharedInstance()->started()) << "the switch reads off: collection stopped";
    EXPECT_FALSE(loadingShown(*page->presenter()));
}

} // namespace environment_selector_tests
} // namespace veltro::testing

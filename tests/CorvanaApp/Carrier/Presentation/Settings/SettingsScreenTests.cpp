#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/BasicTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/NavTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SubTitleTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace settings_screen_tests {

using platform::UIDriver;

constexpr const char* kOwnerSubscriber = "SSID-SUB-100000001-01";

class SettingsScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        // The device session's account data as the Sandbox gives it: not a government account.
        rizirara::AuthenticationInteractorImpl().magLogin([] {}, [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        auto account = SessionRepository::sharedInstance()->getMagAccountData();
        ASSERT_TRUE(account && account->isGovernmentAccount() == std::optional<bool>(false));
    }
    void TearDown() override {
        kzq::KZQLocation::stop();
        platform::BiometricDevice::reset();
        SandboxScreenTest::TearDown();
    }
    // The overflow menu's Settings: the storyboard's stack presented over the tab bar.
    std::shared_ptr<SettingsViewController> openSettings() {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
            platform::Storyboard::named("Settings")->instantiateInitialViewController());
        EXPECT_TRUE(stack);
        if (!stack) return nullptr;
        topScreen()->present(stack, false);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<SettingsViewController>(stack->topViewController());
    }
    std::shared_ptr<platform::Switch> switchOf(const std::string& title) {
        auto cell = UIDriver::scrollToText<SwitchTableViewCell>(window, title);
        return cell ? cell.view->switchControl() : nullptr;
    }
    // Finds the shown row of the title in a cell of that kind.
    template <typename Cell>
    std::function<std::shared_ptr<platform::TableViewCell>(const std::string&)> rowIn() {
        return [this](const std::string& title) -> std::shared_ptr<platform::TableViewCell> {
            auto found = UIDriver::scrollToText<Cell>(window, title);
            return found ? found.view : nullptr;
        };
    }
    // The biometric sign-in switch row's title on a device with a fingerprint sensor.
    static std::string biometricTitle() {
        std::string title = getLocalizedString("TouchID.Button.UseTouchID");
        if (const auto at = title.find("%@"); at != std::string::npos) title.replace(at, 2, "Touch ID");
        return title;
    }
    int preferencePuts() const {
        int puts = 0;
        for (const auto& request : transport->requests()) {
            puts += request.method == "PUT" && request.url.find("/updtcustpreferences") != std::string::npos;
        }
        return puts;
    }
    std::size_t uploadedEventsOf(const std::string& subscriber) const {
        std::size_t events = 0;
        for (const auto& batch : server->collectionBatches().all()) {
            for (const auto& id : batch.subscriberIds) events += id == subscriber;
        }
        return events;
    }
    // The remote configuration as the launch downloads it.
    void downloadConfiguration() {
        bool loaded = false;
        ConfigManager().setConfigData([&] { loaded = true; }, [](std::shared_ptr<ErrorEntity>) {},
                                      [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
        ASSERT_TRUE(loaded);
    }
    std::size_t rowCount(const SettingsViewController& page) const {
        const auto& shown = page.tableViewManager()->dataManager();
        std::size_t rows = 0;
        for (int section = 0; shown && section < shown->numberOfSections(); ++section) rows += shown->numberOfRows(section);
        return rows;
    }
};

TEST_F(SettingsScreenTest, ShowsTheTableAndTheDeveloperRowsInQABuildsOnly) {
    for (const bool qa : {true, false}) {
        VeltroCommon::shared()->setIsQAMode(qa);
        auto page = openSettings();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->navigationTitle(), getLocalizedString("Settings.Title"));
        for (const char* key : {"Settings.Notifications.OpenSettings", "LocationPreference.OptIn.Title",
                                "Settings.Acknowledgements.Heading", "Settings.Privacy.PrivacyPolicy"}) {
            EXPECT_TRUE(UIDriver::scrollToText(window, getLocalizedString(key))) << key;
        }
        EXPECT_EQ(static_cast<bool>(UIDriver::scrollToText(window, getLocalizedString("Settings.Dev.MDN"))), qa);
        EXPECT_EQ(static_cast<bool>(UIDriver::scrollToText(window, getLocalizedString("Settings.Dev.Environment"))), qa);
        EXPECT_FALSE(UIDriver::scrollToText(window, "IP Addresses")) << "no screen answers that row";
        ASSERT_TRUE(UIDriver::tapBarButton(window, getLocalizedString("Close")).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(tabs->presentedViewController()) << "Close dismisses the whole stack";
    }
}

// Each shown section is headed by its name, in capitals, over its rows.
TEST_F(SettingsScreenTest, EachShownSectionIsHeadedByItsName) {
    auto page = openSettings();
    ASSERT_TRUE(page);
    for (const char* key : {"Settings.Notifications.Heading", "Settings.LocationPreference.Title", "Settings.About.Heading"}) {
        const auto heading = platform::Unicode::uppercased(getLocalizedString(key));
        EXPECT_TRUE(UIDriver::scrollToText(window, heading)) << heading;
    }
    EXPECT_FALSE(UIDriver::scrollToText(window, platform::Unicode::uppercased(getLocalizedString("Settings.Security.Heading"))))
        << "a hidden section has no heading";
}

// Each row shows in the page's cell for its kind: links in the link cell
// (chevron when they open a screen or page), notes in the subtitle cell that
// takes no taps, switches in the switch cell with the switch trailing.
TEST_F(SettingsScreenTest, EachRowShowsInThePagesCellForItsKind) {
    VeltroCommon::shared()->setIsQAMode(true);
    auto page = openSettings();
    ASSERT_TRUE(page);
    using Accessory = platform::TableViewCell::AccessoryType;
    struct Case {
        std::string title;
        std::function<std::shared_ptr<platform::TableViewCell>(const std::string&)> find;
        Accessory accessory;
        bool tappable;
    };
    const std::vector<Case> cases{
        {getLocalizedString("Settings.Notifications.OpenSettings"), rowIn<BasicTableViewCell>(), Accessory::none, true},
        {getLocalizedString("Settings.Email.UUID.Title"), rowIn<BasicTableViewCell>(), Accessory::none, true},
        {getLocalizedString("Settings.Acknowledgements.Heading"), rowIn<NavTableViewCell>(),
         Accessory::disclosureIndicator, true},
        {getLocalizedString("Settings.Privacy.PrivacyPolicy"), rowIn<NavTableViewCell>(),
         Accessory::disclosureIndicator, true},
        {getLocalizedString("Settings.Dev.Environment"), rowIn<NavTableViewCell>(), Accessory::disclosureIndicator, true},
        {getLocalizedString("Settings.Notifications.Subtext"), rowIn<SubTitleTableViewCell>(), Accessory::none, false},
        {getLocalizedString("Settings.TouchID.Text"), rowIn<SubTitleTableViewCell>(), Accessory::none, false},
        {getLocalizedString("LocationPreference.OptIn.Title"), rowIn<SwitchTableViewCell>(), Accessory::none, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto cell = c.find(c.title);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->accessoryType(), c.accessory);
        EXPECT_EQ(cell->isUserInteractionEnabled(), c.tappable);
    }
    EXPECT_FALSE(UIDriver::tapText(window, getLocalizedString("Settings.Notifications.Subtext")).ok())
        << "a note takes no taps";

    // The outline reads the switch after its row's title, as the window draws it.
    const auto location = getLocalizedString("LocationPreference.OptIn.Title");
    ASSERT_TRUE(UIDriver::scrollToText(window, location));
    const auto outline = platform::OutlineRenderer::render(*window);
    const auto at = outline.find(location);
    ASSERT_NE(at, std::string::npos) << outline;
    const auto lineEnd = outline.find('\n', at);
    EXPECT_NE(outline.substr(at, lineEnd - at).find("(off)"), std::string::npos) << outline;
}

// A tap anywhere on a switch row flips its switch once and applies the new
// position, as a flip of the switch itself does.
TEST_F(SettingsScreenTest, ATapOnASwitchRowsTitleFlipsItsSwitchOnce) {
    TouchIDManager::setIsTouchIDEnabled(false);
    auto page = openSettings();
    ASSERT_TRUE(page);
    const std::string title = biometricTitle();
    auto biometric = switchOf(title);
    ASSERT_TRUE(biometric);
    EXPECT_FALSE(biometric->isOn());
    for (const bool on : {true, false}) {
        analytics->events.clear();
        ASSERT_TRUE(UIDriver::tapText(window, title).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(biometric->isOn(), on);
        EXPECT_EQ(TouchIDManager::isTouchIDEnabled(), on);
        int toggles = 0;
        for (const auto& event : analytics->events) toggles += event.name == "Toggle Touch ID";
        EXPECT_EQ(toggles, 1) << "one flip per tap";
    }
}

TEST_F(SettingsScreenTest, TheEighthTapOnTheAboutRowRevealsTheAnalyticsSwitchOnce) {
    auto page = openSettings();
    ASSERT_TRUE(page);
    const auto rows = rowCount(*page);
    const std::string about = getLocalizedString("Settings.About.Version") + ": ";
    for (int tap = 1; tap <= 9; ++tap) {
        ASSERT_TRUE(UIDriver::tapText(window, about, platform::TextMatch::contains).ok()) << tap;
        loop->runUntilIdle();
        EXPECT_EQ(rowCount(*page), tap < 8 ? rows : rows + 2) << "after tap " << tap;
    }
    auto shown = switchOf(SettingsPresenterImpl::kAnalyticsIdLabel);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(UIDriver::toggle(shown).ok());
    auto stored = platform::UserDefaults::standard()->object(std::string(UserDefaultsConstants::sendAnalyticsIDPreference));
    ASSERT_TRUE(stored && stored->asDictionary());
    const auto& choice = *stored->asDictionary();
    EXPECT_EQ(choice.at("toggleOnkey"), platform::PropertyValue(shown->isOn()));
    EXPECT_TRUE(choice.at("toggleOnDateKey").isDate());
}

TEST_F(SettingsScreenTest, RowsOpenTheirScreensAndTheNotificationsRowTheSystemsSettingsLink) {
    auto page = openSettings();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Settings.Notifications.OpenSettings")).ok());
    loop->runUntilIdle();
    const auto& opened = platform::Application::shared()->openedURLs();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().rfind(platform::Application::kOpenSettingsURLString, 0), 0u) << opened.back();

    ASSERT_TRUE(UIDriver::tapText(window, getLocalizedString("Settings.Acknowledgements.Heading")).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<AcknowledgementViewController>(page->navigationController()->topViewController()))
        << "pushed inside the settings stack";
}

TEST_F(SettingsScreenTest, TurningBiometricSignInOffRemovesTheKeychainItemAndReports) {
    TouchIDManager::setIsTouchIDEnabled(true);
    TouchIDManager::setIsTouchIDActive(true);
    auto page = openSettings();
    ASSERT_TRUE(page);
    const std::string title = biometricTitle();
    auto biometric = switchOf(title);
    ASSERT_TRUE(biometric);
    EXPECT_TRUE(biometric->isOn());
    analytics->events.clear();
    ASSERT_TRUE(UIDriver::toggle(biometric).ok());
    EXPECT_FALSE(TouchIDManager::isTouchIDEnabled());
    EXPECT_FALSE(TouchIDManager::isTouchIDActive());
    ASSERT_GE(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "Toggle Touch ID");
    EXPECT_EQ(analytics->events[0].data.at("app.widgetInteraction"), "MyVeltroApp:Touch IDdisabled");
    EXPECT_EQ(analytics->events.back().name, "MyVeltroApp : Settings : Fingerprint Access Unchecked");

    analytics->events.clear();
    ASSERT_TRUE(UIDriver::toggle(biometric).ok());
    EXPECT_TRUE(TouchIDManager::isTouchIDEnabled());
    EXPECT_FALSE(TouchIDManager::isTouchIDActive()) << "turning on only records the wish";
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].data.at("app.touchIDEnabled"), "enabled for app");
}

// Sharing on: the preference is stored, sent once, and the framework starts
// for the user's subscriber id, collects and uploads; off: it stops, uploads
// nothing more and its store is empty.
TEST_F(SettingsScreenTest, LocationSharingStartsAndStopsTheFramework) {
    server->setConfigValue("veltroLocationSDKstatus", "true");
    downloadConfiguration();
    auto page = openSettings();
    ASSERT_TRUE(page);
    auto sharing = switchOf(getLocalizedString("LocationPreference.OptIn.Title"));
    ASSERT_TRUE(sharing);
    EXPECT_FALSE(sharing->isOn());
    ASSERT_TRUE(UIDriver::toggle(sharing).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey(std::string(UserDefaultsConstants::locationSDKPreference)));
    EXPECT_EQ(preferencePuts(), 1);
    auto framework = kzq::KZQLocation::sharedInstance();
    ASSERT_TRUE(framework->started());
    ASSERT_TRUE(UIDriver::waitUntil([&] { return !framework->getAllRecords().empty(); }, 120, "a record").ok());
    ASSERT_TRUE(UIDriver::waitUntil([&] { return uploadedEventsOf(kOwnerSubscriber) > 0; }, 600, "an upload").ok());

    ASSERT_TRUE(UIDriver::toggle(sharing).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(framework->started());
    EXPECT_TRUE(framework->getAllRecords().empty());
    EXPECT_EQ(preferencePuts(), 2);
    const auto uploads = server->collectionBatches().count();
    loop->advance(900);
    loop->runUntilIdle();
    EXPECT_EQ(server->collectionBatches().count(), uploads) << "nothing more is sent";
    EXPECT_TRUE(kzq::KZQLocation::sharedInstance()->getAllRecords().empty());
}

} // namespace settings_screen_tests
} // namespace veltro::testing

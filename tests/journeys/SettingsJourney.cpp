#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/Text/StringTable.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace settings_journey {

using journeys::Journey;

constexpr const char* kUsersPath = "/api/digital/usr/users";
// The collection configuration the location framework downloads once it runs,
// asked of the content server in the desktop's language as every content request is.
std::string collectionConfiguration() {
    return std::string(platform::StringTable::spanish() ? "/es" : "") + "/content/app/i18n/veltro/any/ios-prod/en_us.json";
}

// What a screen reader hears of the switch named `name` in sight: on or off.
std::optional<bool> switchSaysOn(const std::string& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            auto* said = QAccessible::queryAccessibleInterface(w);
            if (!said || said->role() != QAccessible::CheckBox || !said->state().checkable) continue;
            if (said->text(QAccessible::Name).toStdString() == name) return said->state().checked;
        }
    }
    return std::nullopt;
}

// How many answers of the user list the application's log shows.
int usersAnswers(Journey& j) {
    const std::string log = j.applicationLog();
    const std::string mark = std::string("HTTP Success\nURL: ") + j.sandbox().baseUrl() + kUsersPath + "\n";
    int found = 0;
    for (auto at = log.find(mark); at != std::string::npos; at = log.find(mark, at + mark.size())) ++found;
    return found;
}

class SettingsJourney : public journeys::DesktopLanguage {};

// The acknowledgements' opening line, as the shipped list of the desktop's language has it.
std::string acknowledgementsIntro() {
    const std::filesystem::path resources = VELTRO_SHIPPED_RESOURCES;
    const auto root = veltro::dictionaryFromPlist(
        platform::StringTable::spanish() ? "Acknowledgements_es.plist" : "Acknowledgements.plist", {resources});
    const auto list = root ? veltro::AcknowledgementEntity::parse(*root) : std::nullopt;
    return list && !list->empty() ? (*list)[0].licenceInfo : std::string("(no acknowledgements)");
}

// The records the location framework keeps on the device for sending.
int storedRecords() {
    const auto path = platform::AppContainer::documentsDirectory() / "DataModel.sqlite";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    int count = -1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM KZQManagedRecord", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// Alex, on a phone with a fingerprint sensor, turns biometric sign-in off and
// on and off again in Settings before signing in, shares location and withdraws it at
// once, shares again and signs out, and reads the policy, the acknowledgements
// and what the app is; the desktop speaks English or Spanish.
TEST_P(SettingsJourney, AlexChangesSignInAndSharingInSettingsAndSignsOut) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string policy = word("Settings.Privacy.PrivacyPolicy");
    const std::string policyPage = Journey::copy("Privacy Policy");
    const std::string touchID = Journey::wordWith("TouchID.Button.UseTouchID", {"Touch ID"});
    const std::string sharing = word("LocationPreference.OptIn.Title");
    const std::string acknowledgements = word("Settings.Acknowledgements.Heading");
    const std::string greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    Journey j;
    j.launch().answerTheFirstRun();

    // Before signing in: biometric sign-in, on from the start, goes off, on and off again.
    j.click(menu).click(word("Overflow.Settings")).waitFor(policy);
    j.shot("settings");
    EXPECT_EQ(switchSaysOn(touchID), std::optional<bool>(true));
    for (const bool on : {false, true, false}) {
        j.click(touchID);
        j.waitUntil([&touchID, on] { return switchSaysOn(touchID) == std::optional<bool>(on); },
                    on ? "biometric sign-in is on" : "biometric sign-in is off");
    }
    j.click(word("Close")).waitFor(word("Tab.Dashboard"));
    // With it off, the password sign-in goes straight on.
    j.signInFromTheMenu("owner1", greeting);

    j.click(menu).click(word("Overflow.Settings")).waitFor(policy);
    EXPECT_EQ(switchSaysOn(touchID), std::optional<bool>(false)) << "the choice held";
    // The notices are the desktop's: the alert closes by OK, Return and Escape.
    j.alertClosesBy(word("Settings.Notifications.OpenSettings"), {word("OK"), "Return", "Escape"});

    // Sharing on, and off again at once: nothing is collected or sent.
    EXPECT_EQ(switchSaysOn(sharing), std::optional<bool>(false));
    j.click(sharing);
    j.click(sharing);
    j.waitUntil([&sharing] { return switchSaysOn(sharing) == std::optional<bool>(false); }, "sharing is off");
    j.shot("sharing-withdrawn");
    const auto withdrawnConfigurations = j.sandbox().requests("GET", collectionConfiguration()).size();

    // Sharing on again: the framework starts once, for this answer only.
    j.click(sharing);
    j.waitUntil([&] { return j.sandbox().requests("GET", collectionConfiguration()).size() > withdrawnConfigurations; },
                "the location framework downloads its configuration");
    EXPECT_EQ(j.sandbox().requests("GET", collectionConfiguration()).size(), withdrawnConfigurations + 1);
    EXPECT_TRUE(j.sandbox().requests("POST", "/collect/*").empty());

    // The privacy policy in the in-app web page, the acknowledgements, and what the app is.
    const std::string back = word("Back");
    j.click(policy).waitForWebPage(policyPage);
    // By keys the page is no trap: Tab goes into the page and out of it round to
    // Back, Shift+Tab the other way, and Escape in the page goes back.
    j.tabTo(back).press("Tab").press("Tab").tabTo(back);
    j.press("Tab").tabTo(back, true);
    j.press("Tab").press("Escape").waitFor(acknowledgements);
    j.click(policy).waitForWebPage(policyPage);
    j.click(back).waitFor(acknowledgements);
    j.click(acknowledgements).waitForContaining(acknowledgementsIntro());
    j.scrollToEnd().shot("acknowledgements");
    j.click(back).waitFor(policy);
    j.clickInert("MyVeltro\n" + word("Settings.About.Version") + ": 1.0.0 (1)\n\n" + word("Settings.About.Copyright"),
                 "the row tells the application and its version; it is no link");

    // Signing out stops sharing: nothing collected stays or is sent.
    j.click(word("Close")).waitFor(greeting);
    j.click(menu).click(word("Overflow.Logout")).waitFor(word("SignOut.AlertMsg"));
    j.click(word("Overflow.Logout"));
    j.waitUntil([&] { return !j.sandbox().requests("POST", "/api/digital/auth/unauthentication").empty(); },
                "the sign-in session ends");
    j.click(menu).waitFor(word("Overflow.Login"));
    j.press("Escape").waitGone(word("Overflow.Login"));
    EXPECT_EQ(storedRecords(), 0) << "the framework's store is empty";
    const auto configurations = j.sandbox().requests("GET", collectionConfiguration()).size();
    j.click(word("Tab.Billing")).waitFor(word("Billing.Summary.YourTotalDue"));
    j.click(word("Tab.Dashboard"));
    EXPECT_TRUE(j.sandbox().requests("POST", "/collect/*").empty()) << "no upload follows";
    EXPECT_EQ(j.sandbox().requests("GET", collectionConfiguration()).size(), configurations);
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

INSTANTIATE_TEST_SUITE_P(, SettingsJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace settings_journey

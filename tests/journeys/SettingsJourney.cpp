#include "tests/journeys/support/Journey.hpp"

#include "Platform/System/AppContainer.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <sqlite3.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace settings_journey {

using journeys::Journey;

constexpr const char* kUsersPath = "/api/digital/usr/users";
// The collection configuration the location framework downloads once it runs.
constexpr const char* kCollectionConfiguration = "/content/app/i18n/veltro/any/ios-prod/en_us.json";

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
// and what the app is.
TEST(SettingsJourney, AlexChangesSignInAndSharingInSettingsAndSignsOut) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    Journey j;
    j.launch().answerTheFirstRun();

    // Before signing in: biometric sign-in, on from the start, goes off, on and off again.
    j.click("Profile and menu").click("Settings").waitFor("Privacy Policy");
    j.shot("settings");
    EXPECT_EQ(switchSaysOn("Use Touch ID"), std::optional<bool>(true));
    for (const bool on : {false, true, false}) {
        j.click("Use Touch ID");
        j.waitUntil([on] { return switchSaysOn("Use Touch ID") == std::optional<bool>(on); },
                    on ? "biometric sign-in is on" : "biometric sign-in is off");
    }
    j.click("Close").waitFor("Dashboard");
    // With it off, the password sign-in goes straight on.
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Profile and menu").click("Settings").waitFor("Privacy Policy");
    EXPECT_EQ(switchSaysOn("Use Touch ID"), std::optional<bool>(false)) << "the choice held";
    // The notices are the desktop's: the alert closes by OK, Return and Escape.
    j.alertClosesBy("Open notification settings", {"OK", "Return", "Escape"});

    // Sharing on, and off again at once: nothing is collected or sent.
    EXPECT_EQ(switchSaysOn("Location and customer data"), std::optional<bool>(false));
    j.click("Location and customer data");
    j.click("Location and customer data");
    j.waitUntil([] { return switchSaysOn("Location and customer data") == std::optional<bool>(false); }, "sharing is off");
    j.shot("sharing-withdrawn");
    const auto withdrawnConfigurations = j.sandbox().requests("GET", kCollectionConfiguration).size();

    // Sharing on again: the framework starts once, for this answer only.
    j.click("Location and customer data");
    j.waitUntil([&] { return j.sandbox().requests("GET", kCollectionConfiguration).size() > withdrawnConfigurations; },
                "the location framework downloads its configuration");
    EXPECT_EQ(j.sandbox().requests("GET", kCollectionConfiguration).size(), withdrawnConfigurations + 1);
    EXPECT_TRUE(j.sandbox().requests("POST", "/collect/*").empty());

    // The privacy policy in the in-app web page, the acknowledgements, and what the app is.
    j.click("Privacy Policy").waitForWebPage("Privacy Policy");
    // By keys the page is no trap: Tab goes into the page and out of it round to
    // Back, Shift+Tab the other way, and Escape in the page goes back.
    j.tabTo("Back").press("Tab").press("Tab").tabTo("Back");
    j.press("Tab").tabTo("Back", true);
    j.press("Tab").press("Escape").waitFor("Acknowledgements");
    j.click("Privacy Policy").waitForWebPage("Privacy Policy");
    j.click("Back").waitFor("Acknowledgements");
    j.click("Acknowledgements").waitForContaining("This application uses the following open source software.");
    j.scrollToEnd().shot("acknowledgements");
    j.click("Back").waitFor("Privacy Policy");
    j.clickInert("MyVeltro\nVersion: 1.0.0 (1)\n\n© Veltro Wireless. All rights reserved.",
                 "the row tells the application and its version; it is no link");

    // Signing out stops sharing: nothing collected stays or is sent.
    j.click("Close").waitFor("Hi, Alex");
    j.click("Profile and menu").click("Sign out").waitFor("Do you want to sign out?");
    j.click("Sign out");
    j.waitUntil([&] { return !j.sandbox().requests("POST", "/api/digital/auth/unauthentication").empty(); },
                "the sign-in session ends");
    j.click("Profile and menu").waitFor("Sign in");
    j.press("Escape").waitGone("Sign in");
    EXPECT_EQ(storedRecords(), 0) << "the framework's store is empty";
    const auto configurations = j.sandbox().requests("GET", kCollectionConfiguration).size();
    j.click("Billing").waitFor("Your total due");
    j.click("Dashboard");
    EXPECT_TRUE(j.sandbox().requests("POST", "/collect/*").empty()) << "no upload follows";
    EXPECT_EQ(j.sandbox().requests("GET", kCollectionConfiguration).size(), configurations);
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

} // namespace settings_journey

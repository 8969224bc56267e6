#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace by_ear_settings_journey {

using journeys::Journey;

// Alex, by keys with a screen reader on, opens the Dashboard's banner's page
// and comes back, then opens Settings, turns location sharing
// on and hears the choice made, then opens the notification settings and
// hears the desktop's notice by its title and its message before Escape closes it.
TEST(ByEarSettingsJourney, AlexTurnsSharingOnAndHearsTheNotice) {
    const auto word = [](const char* key) { return Journey::word(key); };
    // The first run meets the campaign's page.
    Journey::meetTheCampaign(journeys::Campaign::running);
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    // The Dashboard's banner opens its page: it is heard by its title, the
    // keys stay with the window (its first web page makes its system window
    // anew, so the title and the focus on Back come in either order), Tab
    // goes into the page and says so, and Escape comes back to the banner.
    const std::string upgradeDay = Journey::copy("Upgrade day is here");
    j.tabTo(upgradeDay).press("Return").waitForWebPage(upgradeDay);
    j.heardEach({word("Back") + " push button", "notification " + upgradeDay});
    j.press("Tab").press("Tab").press("Tab").heardExactly(upgradeDay + " document web.");
    j.press("Escape").waitFor(word("Tab.Dashboard")).heard(upgradeDay + ", ");

    // The menu shows no title: it is heard by the button that opened it.
    j.tabTo("Profile and menu").press("Return").waitFor(word("Settings.Title")).heard("Profile and menu dialog");
    j.tabTo(word("Settings.Title")).heard(word("Settings.Title") + " push button");
    j.press("Return").waitFor(word("Settings.Privacy.PrivacyPolicy"));
    j.heard("notification " + word("Settings.Title"));
    // The row and its switch are one stop: the switch, said by the row's name with its state.
    j.tabTo(word("LocationPreference.OptIn.Title")).heard(word("LocationPreference.OptIn.Title") + " check box not checked");
    j.press("space").heardExactly("checked");
    j.shot("sharing-on");

    j.tabTo(word("Settings.Notifications.OpenSettings")).heard(word("Settings.Notifications.OpenSettings") + " push button");
    j.press("Return").waitFor(word("Desktop.Notices.Title"));
    j.heard(word("Desktop.Notices.Title")).heard(word("Desktop.Notices.Message"));
    j.shot("notice");
    j.press("Escape").waitGone(word("Desktop.Notices.Message"));
}

} // namespace by_ear_settings_journey

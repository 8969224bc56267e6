#include "Platform/Qt/QtDesktopLinks.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownControls.hpp"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <utility>

namespace support_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

// Whether the program has a GL driver of the system's graphics library mapped
// (each is a "<name>_dri.so"; the software one alone is tens of megabytes).
bool mapsAGLDriver() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("_dri.so") != std::string::npos) return true;
    }
    return false;
}

// Whether a widget in sight shows `text` with nothing around it cutting it off.
bool shownWhole(const QString& text) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (auto* shown : top->findChildren<QWidget*>()) {
            if (!shown->isVisible() || !journeys::ShownControls::textsOf(shown).contains(text)) continue;
            bool whole = !shown->hasHeightForWidth() || shown->height() >= shown->heightForWidth(shown->width());
            for (QWidget* around = shown->parentWidget(); whole && around; around = around->parentWidget()) {
                whole = around->rect().contains(QRect(shown->mapTo(around, QPoint(0, 0)), shown->size()));
            }
            if (whole) return true;
        }
    }
    return false;
}

// Alex searches the support site, opens each topic, asks for a call back
// about the bill, and finds the Lakeview store by its name and by a ZIP code,
// with a service filter, to make it the line's favourite.
TEST(SupportJourney, AlexSearchesHelpAsksForACallBackAndFindsAStore) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Support").waitFor("Report a network issue");
    // The banner that offers the chat in the messages app shows both its lines whole.
    for (const char* line : {"Message us", "Chat with us in your messages app"}) EXPECT_TRUE(shownWhole(line)) << line;
    EXPECT_FALSE(mapsAGLDriver()) << "no web page has shown yet: the window draws without GL";

    // The search's result page and each topic open in the in-app web page; Back returns.
    j.type("Search support", "billing").press("Return").waitForWebPage("Search results");
    j.shot("first-web-page");
    j.click("Back").waitFor("Report a network issue");
    const std::pair<const char*, const char*> topics[] = {{"Account & Billing", "Account and billing"},
                                                          {"Device", "Your device"},
                                                          {"Connectivity & Services", "Connectivity and services"},
                                                          {"International", "International"}};
    for (const auto& [tile, page] : topics) {
        j.click(tile).waitForWebPage(page);
        j.click("Back").waitFor("Report a network issue");
    }

    // A call back about the bill to the line's number.
    j.click("Request a call back").waitFor("Billing question");
    j.click("Billing question").click("Call").waitFor("Request sent");
    j.click("OK").waitFor("Find a store");
    const auto callBacks = j.sandbox().requests("POST", "/api/digital/v1/clicktoCallback/callback/*");
    ASSERT_EQ(callBacks.size(), 1u);
    const auto asked = nlohmann::json::parse(callBacks[0]["body"].get<std::string>(), nullptr, false);
    EXPECT_EQ(asked.value("/clickToCallBack/intent"_json_pointer, std::string()), "Billing question") << asked.dump();

    // The store locator opens with its search form and the start of its list in sight under the map.
    j.click("Find a store").waitUntil([&j] { return j.shows("City, address or ZIP code") && j.shows("Stores near you"); },
                                      "the search form and the list's header in sight without scrolling");
    j.shot("store-locator");
    j.type("City, address or ZIP code", "Lakeview").press("Return").waitFor("Veltro Lakeview");
    j.type("City, address or ZIP code", "60613").press("Return").waitFor("1.0 mi.");
    j.click("Repair").waitFor("Veltro Lakeview");
    j.click("Veltro Lakeview").waitFor("Make favorite");
    j.click("Make favorite").waitFor("Favorite store");
    j.shot("favorite");
    const auto favorite = j.sandbox().document(kOwnerAccount, "favorite-store-SUB-100000001-01");
    ASSERT_TRUE(favorite);
    EXPECT_EQ((*favorite)["storeId"], "2101");
}

// The store's Directions and Call, and the Support tab's call to care, hand
// their links to the desktop; this one has no browser and no program for
// calls, so each link is shown for the person to use.
TEST(SupportJourney, DirectionsAndCallsHandTheirLinksToTheDesktop) {
    using platform::QtDesktopLinks;
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Support").waitFor("Call customer care");
    j.click("Call customer care").waitFor("Call 1-800-555-0100");
    j.click("OK").waitFor(QtDesktopLinks::linkNotOpenedTitle()).waitFor("tel:1-800-555-0100");
    j.click("OK").waitGone(QtDesktopLinks::linkNotOpenedTitle());

    j.click("Find a store").waitFor("City, address or ZIP code");
    j.type("City, address or ZIP code", "Lakeview").press("Return").waitFor("Veltro Lakeview");
    j.click("Veltro Lakeview").waitFor("Directions");
    j.click("Directions").waitFor(QtDesktopLinks::linkNotOpenedTitle());
    j.waitFor("https://www.openstreetmap.org/?mlat=41.940000&mlon=-87.654000#map=13/41.940000/-87.654000");
    j.shot("directions-link");
    j.click("OK").waitGone(QtDesktopLinks::linkNotOpenedTitle());
    j.click("Call").waitFor("Call 312-555-0101");
    j.click("OK").waitFor(QtDesktopLinks::linkNotOpenedTitle()).waitFor("tel:312-555-0101");
    j.click("OK").waitGone(QtDesktopLinks::linkNotOpenedTitle());
}

// A support page as a tampered copy would serve it: its one link names the
// support site behind a user name ("alex@"), which can make one host read as
// another. Followed, the link is refused as the window shows it: the page
// says it could not load, and nothing is asked of the address.
TEST(SupportJourney, ALinkThatCarriesAUserNameIsRefused) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    std::string link = j.sandbox().baseUrl() + "/web/support/device";
    link.insert(link.find("://") + 3, "alex@");
    const std::string page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>International</title></head>"
        "<body style=\"margin:0\"><a href=\"" + link +
        "\" style=\"display:block;min-height:100vh;padding:16px;font:20px sans-serif\">"
        "Before you travel, set up your phone for use abroad</a></body></html>";
    // The web view reads the page, and so does the page engine it hands the page's address to.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "GET"},
                                               {"path", "/web/support/international"},
                                               {"malformed", true},
                                               {"body", page},
                                               {"times", 2}}));
    j.click("Support").waitFor("Report a network issue");
    j.click("International").waitForWebPage("International");
    j.shot("the-tampered-page");
    const auto asked = j.sandbox().requests("GET", "/web/support/device").size();
    j.clickWebPage("International").waitFor(Journey::word("Error.Web.Connection.Failed"));
    j.shot("the-link-refused");
    EXPECT_EQ(j.sandbox().requests("GET", "/web/support/device").size(), asked);
    j.click("Back").waitFor("Report a network issue");
}

} // namespace support_journey

#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Platform/Text/StringTable.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownControls.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace support_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class SupportJourney : public journeys::DesktopLanguage {};

std::string word(const std::string& key) { return Journey::word(key); }

// The Support tab, once Alex has signed in.
void signInToSupport(Journey& j) {
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    j.click(word("Tab.Support")).waitFor(Journey::copy("Report a network issue"));
}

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
// about the bill, raises the store locator's panel to its search and finds it
// lowered again on coming back from the chat, and finds the Lakeview store by
// its name and by a ZIP code, with a service filter, to make it the line's
// favourite; the desktop speaks
// English or Spanish.
TEST_P(SupportJourney, AlexSearchesHelpAsksForACallBackAndFindsAStore) {
    Journey j;
    signInToSupport(j);
    const std::string landing = Journey::copy("Report a network issue");
    // The banner that offers the chat in the messages app shows both its lines whole.
    for (const char* line : {"Message us", "Chat with us in your messages app"}) {
        EXPECT_TRUE(shownWhole(QString::fromStdString(Journey::copy(line)))) << line;
    }
    EXPECT_FALSE(mapsAGLDriver()) << "no web page has shown yet: the window draws without GL";

    // The search's result page and each topic open in the in-app web page; Back returns.
    const std::string results = Journey::copy("Search results");
    j.type(word("Support.SearchPlaceholder"), "billing").press("Return").waitForWebPage(results);
    j.shot("first-web-page");
    // Widened and narrowed again with the page open, the window stays the
    // one the person has (resizeTo), the page drawn in it at each width.
    j.resizeTo(1024).waitForWebPage(results).shot("web-page-widened");
    j.resizeTo(375).waitForWebPage(results);
    j.click(word("Back")).waitFor(landing);
    // A search of every character a keyboard types opens its results too,
    // and the site is asked for what was typed, without the blanks at its
    // ends: each character that a query gives a meaning to ("&", "#", "+",
    // "=", the blank) goes escaped, and so do the letters beyond ASCII.
    const std::string typed = Journey::everyPrintableCharacter();
    j.type(word("Support.SearchPlaceholder"), typed).press("Return").waitForWebPage(results);
    const auto pagesAsked = j.sandbox().document("_sandbox", "web-page-requests");
    ASSERT_TRUE(pagesAsked && pagesAsked->is_array() && !pagesAsked->empty());
    const auto& last = pagesAsked->back();
    EXPECT_EQ(last.value("path", ""), std::string(platform::StringTable::spanish() ? "/es" : "") + "/web/support/search") << last;
    const std::string query = last.value("query", "");
    ASSERT_EQ(query.rfind("q=", 0), 0u) << query;
    EXPECT_TRUE(std::all_of(query.begin() + 2, query.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._~%").find(static_cast<char>(c)) != std::string_view::npos;
    })) << query;
    EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(query.substr(2))).toStdString(), typed.substr(1))
        << query;
    j.click(word("Back")).waitFor(landing);
    const std::pair<const char*, const char*> topics[] = {{"Support.Account", "Account and billing"},
                                                          {"Support.Device", "Your device"},
                                                          {"Support.Connectivity", "Connectivity and services"},
                                                          {"Support.International", "International"}};
    for (const auto& [tile, page] : topics) {
        j.click(word(tile)).waitForWebPage(Journey::copy(page));
        j.click(word("Back")).waitFor(landing);
    }

    // A call back about the bill to the line's number.
    const std::string question = Journey::copy("Billing question");
    j.click(Journey::copy("Request a call back")).waitFor(question);
    j.click(question).click(word("ContactSupport.Button.Call")).waitFor(word("ContactSupport.Sent.Title"));
    j.click(word("OK")).waitFor(word("FindStore.Page.Title"));
    const auto callBacks = j.sandbox().requests("POST", "/api/digital/v1/clicktoCallback/callback/*");
    ASSERT_EQ(callBacks.size(), 1u);
    const auto asked = nlohmann::json::parse(callBacks[0]["body"].get<std::string>(), nullptr, false);
    // The reason goes by its code in either language, not by the words its row shows.
    EXPECT_EQ(asked.value("/clickToCallBack/intent"_json_pointer, std::string()), "BILLING") << asked.dump();

    // The store locator opens with its search form and the start of its list in sight under the map.
    const std::string search = word("FindStore.Searchbar.Placeholder");
    const std::string near = word("FindStore.SectionHeader.UserLocation");
    j.click(word("FindStore.Page.Title")).waitUntil([&] { return j.shows(search) && j.shows(near); },
                                                    "the search form and the list's header in sight without scrolling");
    j.shot("store-locator");
    // The panel rises to the search as the field is clicked; coming back from
    // the chat, without the person's place, it is lowered again to where it
    // opened, the map given back its room.
    const auto searchTop = [&j, &search] {
        const auto at = j.shownAt(search);
        return at ? std::optional<int>(at->top()) : std::nullopt;
    };
    const auto opened = searchTop();
    ASSERT_TRUE(opened);
    j.click(search).waitUntil([&] { return searchTop() && *searchTop() < *opened - 100; }, "the panel raised to the search");
    j.click(Journey::word("Accessibility.NavBarChatIcon.Lbl", "LocalizableAccessibility"))
        .waitFor(word("Chat.Customer.Placeholder"));
    j.click(word("Back")).waitUntil([&] { return searchTop() && *searchTop() >= *opened - 2; },
                                    "the panel lowered again to where it opened");
    // Without the person's place, the map offers its own: the list is of that area, not "near you".
    // Dragged first, the map keeps the offer: there is no place of the person's to measure the move from.
    const std::string here = word("FindStore.FindStoresHere.Button");
    j.drag(Journey::word("Accessibility.FindStore.Map.Lbl", "LocalizableAccessibility"), 160, 0).waitFor(here);
    j.click(here).waitFor(word("FindStore.SectionHeader.LatLongSearch"));
    j.waitGone(near).shot("stores-in-this-area");
    j.type(search, "Lakeview").press("Return").waitFor("Veltro Lakeview");
    j.type(search, "60613").press("Return").waitFor("1.0 mi.");
    j.click(word("FindStore.Repair.Filter")).waitFor("Veltro Lakeview");
    j.click("Veltro Lakeview").waitFor(word("FindStore.Favorite.Button.Unselected"));
    // The store service holds the change before it books it: meanwhile the
    // button is off (a second click would send the change again, and each
    // answer would turn the button over), and once the change is booked it
    // says what the Sandbox holds.
    const std::string favoriteRoute = "/api/digital/mobile/v1/stores/accounts/*/subscriptions/*/favorite-store";
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "PUT"},
                   {"path", "/api/digital/mobile/v1/stores/accounts/{accountId}/subscriptions/{subscriberId}/favorite-store"},
                   {"holdMs", 10 * 60 * 1000},
                   {"times", 1}}));
    j.click(word("FindStore.Favorite.Button.Unselected")).waitForDisabled(word("FindStore.Favorite.Button.Unselected"));
    j.waitUntil([&] { return j.sandbox().requests("PUT", favoriteRoute).size() == 1; }, "the change reached the store service");
    ASSERT_TRUE(j.sandbox().control("release", nlohmann::json::object()));
    j.waitFor(word("FindStore.Favorite.Button.Selected"));
    EXPECT_EQ(j.sandbox().requests("PUT", favoriteRoute).size(), 1u);
    j.shot("favorite");
    const auto favorite = j.sandbox().document(kOwnerAccount, "favorite-store-SUB-100000001-01");
    ASSERT_TRUE(favorite);
    EXPECT_EQ((*favorite)["storeId"], "2101");
}

// The store's Directions and Call, and the Support tab's call to care, hand
// their links to the desktop; this one has no browser and no program for
// calls, so each link is shown for the person to use.
TEST_P(SupportJourney, DirectionsAndCallsHandTheirLinksToTheDesktop) {
    using platform::QtDesktopLinks;
    Journey j;
    signInToSupport(j);
    const std::string calls = word("Desktop.Call.Prefix");
    j.click(Journey::copy("Call customer care")).waitFor(calls + "1-800-555-0100");
    j.click(word("OK")).waitFor(QtDesktopLinks::linkNotOpenedTitle()).waitFor("tel:1-800-555-0100");
    j.click(word("OK")).waitGone(QtDesktopLinks::linkNotOpenedTitle());

    const std::string search = word("FindStore.Searchbar.Placeholder");
    j.click(word("FindStore.Page.Title")).waitFor(search);
    j.type(search, "Lakeview").press("Return").waitFor("Veltro Lakeview");
    j.click("Veltro Lakeview").waitFor(word("FindStore.Directions.Button"));
    j.click(word("FindStore.Directions.Button")).waitFor(QtDesktopLinks::linkNotOpenedTitle());
    const std::string directions =
        "https://www.openstreetmap.org/?mlat=41.940000&mlon=-87.654000#map=13/41.940000/-87.654000";
    j.waitFor(directions);
    j.shot("directions-link");
    // The person copies the link to open it by hand.
    j.click(word("Desktop.LinkNotOpened.Copy")).waitGone(QtDesktopLinks::linkNotOpenedTitle());
    // The clipboard is the X server's: it holds the link once the server has
    // taken the program's claim to it, which a busy machine may not have done yet.
    j.waitUntil([&directions] { return QGuiApplication::clipboard()->text().toStdString() == directions; },
                "the link is on the clipboard");
    j.click(word("FindStore.Call.Button")).waitFor(calls + "312-555-0101");
    j.click(word("OK")).waitFor(QtDesktopLinks::linkNotOpenedTitle()).waitFor("tel:312-555-0101");
    j.click(word("OK")).waitGone(QtDesktopLinks::linkNotOpenedTitle());
}

// A support page as a tampered copy would serve it: its one link names the
// support site's device page behind a user name ("alex@"), which can make one host read as
// another. Followed, the link is refused as the window shows it: the page
// says it could not load, and nothing is asked of the address.
TEST_P(SupportJourney, ALinkThatCarriesAUserNameIsRefused) {
    Journey j;
    signInToSupport(j);
    // The Spanish site is the English one's under "/es".
    const std::string site = platform::StringTable::spanish() ? "/es/web/support/" : "/web/support/";
    std::string link = j.sandbox().baseUrl() + site + "device";
    link.insert(link.find("://") + 3, "alex@");
    const std::string title = Journey::copy("International");
    const std::string page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>"
        "<body style=\"margin:0\"><a href=\"" + link +
        "\" style=\"display:block;min-height:100vh;padding:16px;font:20px sans-serif\">" +
        Journey::copy("Your device") + "</a></body></html>";
    // The web view reads the page, and so does the page engine it hands the page's address to.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "GET"},
                                               {"path", site + "international"},
                                               {"malformed", true},
                                               {"body", page},
                                               {"times", 2}}));
    j.click(word("Support.International")).waitForWebPage(title);
    j.shot("the-tampered-page");
    const auto asked = j.sandbox().requests("GET", site + "device").size();
    j.clickWebPage(title).waitFor(word("Error.Web.Connection.Failed"));
    j.shot("the-link-refused");
    EXPECT_EQ(j.sandbox().requests("GET", site + "device").size(), asked);
    j.click(word("Back")).waitFor(Journey::copy("Report a network issue"));
}

INSTANTIATE_TEST_SUITE_P(, SupportJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace support_journey

/*
 * Runs the previous plan usage screen against the Sandbox server with a signed-in user and checks
 * what it shows, reports and does on failure. The screen is reached in three ways: through the
 * Usage tab's row, through a deep link and by pushing it directly. Expected period titles are
 * computed from the server's own document, while the actual ones are read from the table's data
 * manager, so the two sides meet only in the comparison. Navigation and loading finish on the
 * event loop, which has to run until idle before the screen, its rows or the analytics events are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/DataManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace previous_plan_usage_view_controller_tests {

using nlohmann::json;

// Selects the line's entry in the Sandbox document and also forms part of the usage request's path
// in the failure test.
constexpr const char* kPhoneLine = "SUB-100000001-01";
constexpr int kUsageTab = 3;

class PreviousPlanUsageTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
    }
    // Null when another kind of screen is on top, so checking the result also checks that the
    // navigation took place.
    std::shared_ptr<PreviousPlanUsageViewController> shownScreen() const {
        return std::dynamic_pointer_cast<PreviousPlanUsageViewController>(topScreen());
    }
    // The titles of the plan periods the Sandbox gives the phone line, earliest first.
    std::vector<std::string> sandboxSpanTitles() const {
        // The set drops repeated periods and sorts by start, then end. With year-month-day texts,
        // text order is date order, so items from several buckets that share a period give one
        // title in the right place.
        std::set<std::pair<std::string, std::string>> periods;
        const auto changes = server->documents().get(kAccount, "usage-plan-changes");
        EXPECT_TRUE(changes);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and the function leaves here before the document is dereferenced.
        if (!changes) return {};
        for (const auto& line : (*changes)["subscriberList"]) {
            if (line["subscriberId"] != kPhoneLine) continue;
            for (const auto& [key, items] : line["individualBuckets"].items()) {
                for (const auto& item : items) {
                    periods.insert({item["effectiveDate"].get<std::string>(), item["expirationDate"].get<std::string>()});
                }
            }
        }
        std::vector<std::string> titles;
        for (const auto& [from, to] : periods) {
            // The year is left out of the title: 2019-01-10 to 2019-02-09 is formatted with 01/10
            // and 02/09. Both texts must read as dates, since the results are dereferenced
            // directly.
            titles.push_back(StringFormatting::format(getLocalizedString("PreviousUsage.PlanDateSpan"),
                                                      {toFormattedString(*toDate(from), "MM/dd"),
                                                       toFormattedString(*toDate(to), "MM/dd")}));
        }
        return titles;
    }
    // The rows the screen shows, top to bottom.
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> shownRows(const PreviousPlanUsageViewController& screen) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
        auto manager = screen.tableViewManager();
        // A screen without a table manager or data counts as showing no rows, so callers get an
        // empty list instead of a null dereference.
        if (!manager || !manager->dataManager()) return rows;
        for (const auto& section : manager->dataManager()->sections()) {
            rows.insert(rows.end(), section.items.begin(), section.items.end());
        }
        return rows;
    }
    // Repeated titles are kept, so a period shown twice would differ from sandboxSpanTitles(),
    // which holds each period once.
    static std::vector<std::string> shownSpanTitles(const PreviousPlanUsageViewController& screen) {
        std::vector<std::string> titles;
        for (const auto& item : shownRows(screen)) {
            if (item->id == "PlanUsageSpan") titles.push_back(item->displayTitle());
        }
        return titles;
    }
    // Each row as shown: "title: subtitle" for a usage row, the title for any other.
    static std::vector<std::string> shownTexts(const PreviousPlanUsageViewController& screen) {
        std::vector<std::string> texts;
        for (const auto& item : shownRows(screen)) {
            texts.push_back(item->id == "UsageRow" ? item->displayTitle() + ": " + item->displaySubTitle()
                                                   : item->displayTitle());
        }
        return texts;
    }
    // The page events of this screen ("page <sub-subsection>"), "error <code>" for a failure's.
    std::vector<std::string> pages() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events) {
            auto shownOn = event.data.find("app.pageWithMessage");
            // The page name in the event's data takes precedence; the event's own name is used
            // only when that entry is absent.
            const std::string page = shownOn == event.data.end() ? event.name : shownOn->second;
            auto subsection = event.data.find("app.siteSubSection");
            // Events of other screens, such as the tab's first page, are dropped here: an event
            // must be a page event of the "Usage" subsection and carry this screen's page name.
            if (event.kind != "page" || subsection == event.data.end() || subsection->second != "Usage" ||
                page.find("Unbilled Usage - Mid Plan Change") == std::string::npos) {
                continue;
            }
            auto code = event.data.find("app.errorCodes");
            auto subSub = event.data.find("app.siteSubSubSection");
            // An error code wins over the sub-subsection, so a failure's event is listed as an
            // error even if it has both. Without either, the entry is "page " with nothing after
            // it.
            out.push_back(code != event.data.end() ? "error " + code->second
                                                   : "page " + (subSub == event.data.end() ? "" : subSub->second));
        }
        return out;
    }
};

// The Usage tab's row "PREVIOUS_USAGE", run from the tab's first screen as its
// row runs, opens the screen: the two plan periods in date order, the phone's
// rows under each, and a tap on a row changes nothing.
TEST_F(PreviousPlanUsageTest, TheUsageTabsRowOpensThePlanPeriodsInDateOrder) {
    tabs->setSelectedIndex(kUsageTab);
    loop->runUntilIdle();
    // Taken after the loop is idle, so the row's action starts from the Usage tab's first screen.
    auto tabRoot = topScreen();
    bool found = false;
    // The callback captures locals by reference, which holds because the loop runs inside this
    // test. If the row is not found, the empty second callback leaves found false and the
    // assertion below reports it.
    Utils::getAEMListRowItem(
        "PREVIOUS_USAGE",
        [&](std::shared_ptr<veltroui::ListRowItem> row) {
            found = true;
            ActionHandler::execute(row, tabRoot);
        },
        [] {});
    loop->runUntilIdle();
    ASSERT_TRUE(found) << "the Usage tab's sections hold the row";
    auto screen = shownScreen();
    ASSERT_TRUE(screen) << "the row pushes the screen";
    EXPECT_EQ(screen->navigationItem().title(), getLocalizedString("Previous Plan Usage"));

    const auto expected = sandboxSpanTitles();
    // Without this, two empty lists would pass the comparison that follows.
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(shownSpanTitles(*screen), expected);
    EXPECT_TRUE(platform::UIDriver::findText(window, "555-555-0100"));
    const auto texts = shownTexts(*screen);
    // The minutes text ends in a space: the amount is followed by a space and a unit text that is
    // empty for minutes, whereas data amounts end in GB or MB.
    for (const std::string& text : std::vector<std::string>{"High-speed data: 1.75 " + getLocalizedString("UsageLanding.GB"),
                                   "Travel pass minutes: 12 ", "Travel pass data: 120 " +
                                   getLocalizedString("UsageLanding.MB")}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "555-555-0100"), 2) << "the phone line in each period";
    for (const auto& text : texts) EXPECT_EQ(text.find("Tablet data"), std::string::npos) << "only the current line";
    // Compares the whole list, so a second page event for the same visit would fail as well.
    EXPECT_EQ(pages(), std::vector<std::string>{"page Individual"});

    ASSERT_TRUE(platform::UIDriver::tapText(window, "High-speed data").ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen) << "a row only displays";
    EXPECT_FALSE(shownAlert());
}

// "veltro://app/previoususage" selects the Usage tab and opens the screen there.
TEST_F(PreviousPlanUsageTest, TheDeepLinkOpensTheScreenOnTheUsageTab) {
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking("veltro://app/previoususage"));
    loop->runUntilIdle();
    // The test selects no tab itself, so the link has to have done it.
    EXPECT_EQ(tabs->selectedIndex(), kUsageTab);
    auto screen = shownScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownSpanTitles(*screen), sandboxSpanTitles());
}

// A failure of either load is shown, reported on the screen's page, and
// closes the screen once the alert is answered.
TEST_F(PreviousPlanUsageTest, AFailedLoadIsShownReportedAndClosesTheScreen) {
    const std::string lines = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions";
    const std::string usage =
        std::string("/api/digital/v1/subscriptions/accounts/") + kAccount + "/subscriptions/" + kPhoneLine + "/usage";
    // Each pass fails one of the two loads and lets the other succeed, as the previous pass's
    // fault is cleared first.
    for (const auto& path : {lines, usage}) {
        SCOPED_TRACE(path);
        // An answer kept from an earlier load could otherwise be used without a request, and the
        // fault would never be met.
        forgetCachedAnswers();
        // Keeps the first pass's "error USAGE_DOWN" from satisfying the second pass's check.
        analytics->events.clear();
        server->clearFaults();
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 500;
        // The code in this body is the one that pages() is expected to return after "error ".
        fault.body = R"({"errors":[{"code":"USAGE_DOWN","message":"Usage unavailable"}]})";
        server->addFault(fault);
        tabs->setSelectedIndex(kUsageTab);
        loop->runUntilIdle();
        auto screen = push(std::dynamic_pointer_cast<PreviousPlanUsageViewController>(
            Utils::getStoryboardInitialViewController("PreviousPlan")));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(shownAlert());
        EXPECT_TRUE(shownSpanTitles(*screen).empty());
        const auto seen = pages();
        EXPECT_NE(std::find(seen.begin(), seen.end(), "error USAGE_DOWN"), seen.end());
        // Guards the [0] below. The first action is tapped whatever its title, so the test does
        // not depend on the button's wording.
        ASSERT_FALSE(alertTitles(shownAlert()).empty());
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert())[0]).ok());
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen);
    }
}

} // namespace previous_plan_usage_view_controller_tests
} // namespace veltro::testing

#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace usage_journey {

using journeys::Journey;

class UsageJourney : public journeys::DesktopLanguage {};

// Alex reads the phone's usage, opens the line chooser from the line's row,
// goes back without choosing, then opens it again and picks the family
// tablet, whose usage the tab then shows; the desktop speaks English or
// Spanish (the lines' nicknames are Alex's own words in either).
TEST_P(UsageJourney, AlexLeavesTheLineChooserByBackThenPicksTheTablet) {
    const std::string chooser = Journey::word("Subscribers.Select.Screen.Title");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    j.click(Journey::word("Tab.Usage")).waitForContaining("21.5 / 50.0");
    j.shot("phone");

    j.clickContaining("555-555-0100").waitFor(chooser).waitFor("Jordan's phone");
    j.shot("chooser");
    j.click(Journey::word("Back")).waitForContaining("21.5 / 50.0");
    EXPECT_FALSE(j.shows(chooser));

    j.clickContaining("555-555-0100").waitFor(chooser);
    j.click("Family tablet").waitForContaining("555-555-0101");
    EXPECT_FALSE(j.shows(chooser));
    j.shot("tablet");
}

// The phone's usage does not load once: the tab says so, and its refresh
// button, in the desktop's language, loads it again.
TEST_P(UsageJourney, AUsagePageThatDidNotLoadComesBackByItsRefreshButton) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    constexpr const char* kUsage = "/api/digital/v1/subscriptions/accounts/{accountId}/subscriptions/{subscriberId}/usage";
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "GET"}, {"path", kUsage}, {"status", 500}, {"times", 1}}));
    j.click(Journey::word("Tab.Usage")).waitFor(Journey::word("RefreshView.Message"));
    j.shot("usage-did-not-load");
    j.click(Journey::word("Desktop.Refresh")).waitForContaining("21.5 / 50.0");
    j.shot("usage-refreshed");
}

// Alex opens the shared data card over each line's share, then, from the row
// the tab shows because the plan changed in this bill period, reads the usage
// under each plan of the period by its dates, and comes back to the tab.
TEST_P(UsageJourney, AlexReadsEachLinesShareAndTheUsageUnderEachPlanOfThisPeriod) {
    const std::string span = Journey::word("PreviousUsage.PlanDateSpan");
    const std::string planDates = span.substr(0, span.find("%@"));
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    j.click(Journey::word("Tab.Usage")).waitForContaining("21.5 / 50.0");
    // The shared pool opens over the phone's share and the tablet's; the
    // tab and the plans of the period are looked over at a desktop's widths
    // and back at a phone's: each figure beside its unit, nothing cut.
    j.click(Journey::copy("Shared data")).waitForContaining("555-555-0101").waitFor("7.5GB");
    j.shot("shared").lookAcrossWidths();

    j.click(Journey::copy("Previous plan usage")).waitFor(Journey::word("Previous Plan Usage")).lookAcrossWidths();
    // The plan that ended in this period, then the one after it, each with the line's number.
    j.waitForContaining(planDates).waitFor(Journey::copy("High-speed data")).waitFor("1.75 GB");
    j.shot("plans");
    j.scrollToEnd().waitFor(Journey::copy("Travel pass data")).waitFor("120 MB");
    // The page's end comes into sight, its last row with its value (in
    // Spanish the plans' headings take two lines each).
    j.waitFor(Journey::copy("Travel pass minutes")).waitFor("12");
    EXPECT_TRUE(j.showsAbove(Journey::copy("High-speed data"), Journey::copy("Travel pass data")))
        << "the earlier plan comes first";
    j.click(Journey::word("Back")).waitForContaining("21.5 / 50.0");
}

INSTANTIATE_TEST_SUITE_P(, UsageJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace usage_journey

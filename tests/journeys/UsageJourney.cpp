#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace usage_journey {

using journeys::Journey;

// Alex reads the phone's usage, opens the line chooser from the line's row,
// goes back without choosing, then opens it again and picks the family
// tablet, whose usage the tab then shows.
TEST(UsageJourney, AlexLeavesTheLineChooserByBackThenPicksTheTablet) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Usage").waitForContaining("21.5 / 50.0");
    j.shot("phone");

    j.clickContaining("555-555-0100").waitFor("Select a line").waitFor("Jordan's phone");
    j.shot("chooser");
    j.click("Back").waitForContaining("21.5 / 50.0");
    EXPECT_FALSE(j.shows("Select a line"));

    j.clickContaining("555-555-0100").waitFor("Select a line");
    j.click("Family tablet").waitForContaining("555-555-0101");
    EXPECT_FALSE(j.shows("Select a line"));
    j.shot("tablet");
}

} // namespace usage_journey

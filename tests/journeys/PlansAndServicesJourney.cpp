#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace plans_and_services_journey {

using journeys::Journey;

// Alex opens the phone's plan and services from the line card's "More" sheet,
// switches to the family tablet's line there and goes back to the Dashboard.
TEST(PlansAndServicesJourney, AlexReadsThePhonesPlanAndServicesThenTheTablets) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("More").click("Plans and services").waitFor("Unlimited Plus");
    EXPECT_TRUE(j.shows("Carapex Device Protection"));
    j.shot("phone");

    j.click("Alex's phone").waitFor("Family tablet");
    j.click("Family tablet").waitFor("Tablet 10 GB");
    EXPECT_FALSE(j.shows("Unlimited Plus"));
    j.shot("tablet");

    j.click("Back").waitFor("Your devices");
}

} // namespace plans_and_services_journey

#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace plans_and_services_journey {

using journeys::Journey;

class PlansAndServicesJourney : public journeys::DesktopLanguage {};

// Alex opens the phone's plan and services from the line card's "More" sheet,
// switches to the family tablet's line there and goes back to the Dashboard;
// the desktop speaks English or Spanish.
TEST_P(PlansAndServicesJourney, AlexReadsThePhonesPlanAndServicesThenTheTablets) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.click(Journey::word("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility"));
    j.click(Journey::copy("Plans and services")).waitFor("Unlimited Plus").lookAcrossWidths();
    EXPECT_TRUE(j.shows(Journey::copy("Carapex Device Protection")));
    j.shot("phone");

    j.click("Alex's phone").waitFor("Family tablet");
    j.click("Family tablet").waitFor("Tablet 10 GB").lookAcrossWidths();
    EXPECT_FALSE(j.shows("Unlimited Plus"));
    j.shot("tablet");

    j.click(Journey::word("Back")).waitFor(Journey::word("Dashboard.Yourdevices"));
}

INSTANTIATE_TEST_SUITE_P(, PlansAndServicesJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace plans_and_services_journey

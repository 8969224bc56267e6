#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace sign_in_journey {

using journeys::Journey;

// The owner signs in from the profile menu over the Dashboard of the phone's
// user, and the Dashboard, its tabs and its bar answer afterwards.
TEST(SignInJourney, TheOwnerSignsInFromTheProfileMenuAndTheTabsAnswer) {
    Journey j;
    j.launch().answerTheFirstRun();
    // The profile menu closes by Escape and by its Cancel.
    j.alertClosesBy("Profile and menu", {"Escape", "Cancel"});
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Billing").waitFor("Your total due");
    j.click("Dashboard").waitFor("Hi, Alex");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 1u);
}

} // namespace sign_in_journey

#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

namespace sign_in_journey {

using journeys::Journey;

class SignInJourney : public journeys::DesktopLanguage {};

// The owner signs in from the profile menu over the Dashboard of the phone's
// user, and the Dashboard, its tabs and its bar answer afterwards, with the
// desktop in English and in Spanish.
TEST_P(SignInJourney, TheOwnerSignsInFromTheProfileMenuAndTheTabsAnswer) {
    Journey j;
    j.launch().answerTheFirstRun();
    // The profile menu closes by Escape and by its Cancel.
    j.alertClosesBy(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"),
                    {"Escape", Journey::word("Cancel")});
    const auto greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    j.signInFromTheMenu("owner1", greeting);
    j.click(Journey::word("Tab.Billing")).waitFor(Journey::word("Billing.Summary.YourTotalDue"));
    j.click(Journey::word("Tab.Dashboard")).waitFor(greeting);
    j.shot("dashboard");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 1u);
}

// A locked user's sign-in is refused with the gateway's reason, in the
// desktop's language, and the form stays for another try.
TEST_P(SignInJourney, ALockedUsersSignInIsRefusedInTheDesktopsLanguage) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    j.click(Journey::word("Overflow.Login"));
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    j.waitFor(userName).type(userName, "locked1");
    j.type(Journey::word("Login.Password.PlaceHolder"), Journey::passwordOf("locked1"));
    j.click(Journey::word("Settings.SignIn")).waitFor(Journey::copy("The user is locked."));
    j.shot("locked");
    j.click(Journey::word("OK")).waitGone(Journey::copy("The user is locked.")).waitFor(userName);
}

INSTANTIATE_TEST_SUITE_P(, SignInJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace sign_in_journey

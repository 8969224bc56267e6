#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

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

// A user name and password of every character a keyboard types reach the
// gateway as typed (the name without its leading blank), and its refusal shows. A locked user's sign-in is then
// refused with the gateway's reason, in the desktop's language, and the form
// stays for another try.
TEST_P(SignInJourney, ALockedUsersSignInIsRefusedInTheDesktopsLanguage) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    j.click(Journey::word("Overflow.Login"));
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    const std::string typed = Journey::everyPrintableCharacter();
    j.waitFor(userName).type(userName, typed);
    j.type(Journey::word("Login.Password.PlaceHolder"), typed);
    const std::string notKnown = Journey::copy("The user name or password is not correct.");
    j.click(Journey::word("Settings.SignIn")).waitFor(notKnown);
    const auto tries = j.sandbox().requests("POST", "/api/digital/auth/authentication");
    ASSERT_EQ(tries.size(), 1u);
    const auto sent = nlohmann::json::parse(tries[0].value("body", ""), nullptr, false);
    ASSERT_TRUE(sent.is_object()) << tries[0];
    // The user name goes without the blanks at its ends; the password as typed.
    EXPECT_EQ(sent.value("username", ""), typed.substr(1));
    EXPECT_EQ(sent.value("password", ""), typed);
    j.click(Journey::word("OK")).waitGone(notKnown).waitFor(userName);
    j.type(userName, "locked1");
    j.type(Journey::word("Login.Password.PlaceHolder"), Journey::passwordOf("locked1"));
    j.click(Journey::word("Settings.SignIn")).waitFor(Journey::copy("The user is locked."));
    j.shot("locked");
    j.click(Journey::word("OK")).waitGone(Journey::copy("The user is locked.")).waitFor(userName);
}

INSTANTIATE_TEST_SUITE_P(, SignInJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace sign_in_journey

#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace biometric_sign_in_journey {

using journeys::Journey;

class BiometricSignInJourney : public journeys::DesktopLanguage {};

// Alex's desktop has a fingerprint sensor: after the password, the sign-in
// offers fingerprint sign-in for next time, and either answer goes on to
// Alex's Dashboard with its tabs answering. `takeIt`: the offer is taken.
void signInAndAnswerTheOffer(bool takeIt) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    const std::string offer = Journey::wordWith("TouchID.SignIn", {"Touch ID"});
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    const auto greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    Journey j;
    j.launch().answerTheFirstRun();
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"))
        .click(Journey::word("Overflow.Login"))
        .waitFor(userName);
    j.type(userName, "owner1").type(Journey::word("Login.Password.PlaceHolder"), Journey::passwordOf("owner1"));
    j.click(Journey::word("Settings.SignIn")).waitFor(offer);
    if (takeIt) {
        j.click(Journey::wordWith("TouchID.Button.UseTouchID", {"Touch ID"}))
            .waitFor(Journey::word("Desktop.Biometric.Title"))
            .click(Journey::word("Desktop.Biometric.Accept"));
    } else {
        j.click(Journey::word("TouchID.Button.NotNow"));
    }
    j.waitFor(greeting).waitGone(offer);
    // The Billing tab by what only it shows: the Dashboard's bill card has its total due too.
    j.click(Journey::word("Tab.Billing")).waitFor(Journey::copy("Payment activity"));
    j.click(Journey::word("Tab.Dashboard")).waitFor(greeting);
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

TEST_P(BiometricSignInJourney, NotNowGoesOnToTheDashboard) { signInAndAnswerTheOffer(false); }

TEST_P(BiometricSignInJourney, UseTouchIdTurnsItOnAndGoesOnToTheDashboard) { signInAndAnswerTheOffer(true); }

INSTANTIATE_TEST_SUITE_P(, BiometricSignInJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace biometric_sign_in_journey

#include "tests/journeys/support/Journey.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace biometric_sign_in_journey {

using journeys::Journey;

// Alex's desktop has a fingerprint sensor: after the password, the sign-in
// offers fingerprint sign-in for next time, and either answer goes on to
// Alex's Dashboard with its tabs answering.
void signInAndAnswerTheOffer(const std::string& answer) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    j.click("Profile and menu").click("Sign in").waitFor("User name");
    j.type("User name", "owner1").type("Password", Journey::passwordOf("owner1"));
    j.click("Sign in").waitFor("Sign in with Touch ID");
    j.click(answer);
    if (answer == "Use Touch ID") j.waitFor("Use fingerprint?").click("Use fingerprint");
    j.waitFor("Hi, Alex").waitGone("Sign in with Touch ID");
    j.click("Billing").waitFor("Your total due");
    j.click("Dashboard").waitFor("Hi, Alex");
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

TEST(BiometricSignInJourney, NotNowGoesOnToTheDashboard) { signInAndAnswerTheOffer("Not now"); }

TEST(BiometricSignInJourney, UseTouchIdTurnsItOnAndGoesOnToTheDashboard) { signInAndAnswerTheOffer("Use Touch ID"); }

} // namespace biometric_sign_in_journey

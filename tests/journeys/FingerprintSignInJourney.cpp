#include "tests/journeys/support/Journey.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace fingerprint_sign_in_journey {

using journeys::Journey;

void signOut(Journey& j) {
    j.click("Profile and menu").click("Sign out");
    j.click("Sign out").waitGone("Do you want to sign out?");
}

// The sign-in form from the profile menu with `user`'s password; its Sign in
// is answered by the offer of fingerprint sign-in.
void signInUpToTheOffer(Journey& j, const std::string& user) {
    j.click("Profile and menu").click("Sign in").waitFor("User name");
    j.type("User name", user).type("Password", Journey::passwordOf(user));
    j.click("Sign in").waitFor("Not now");
}

// Signing in from the profile menu on a desktop with a fingerprint sensor meets the offer of
// fingerprint sign-in after the password. The owner says Not now, and that is
// the desktop's answer: signed out and in again, the owner goes straight on
// to the Dashboard without the offer.
TEST(FingerprintSignInJourney, WithAFingerprintSensorTheOfferComesAndNotNowHoldsForTheNextSignIn) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    signInUpToTheOffer(j, "owner1");
    j.shot("the-offer");
    j.click("Not now").waitFor("Hi, Alex").waitGone("Not now");
    signOut(j);

    j.signInFromTheMenu("owner1", "Hi, Alex");
    EXPECT_FALSE(j.shows("Not now"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 2u);
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

// The owner takes fingerprint sign-in, signs out and opens the sign-in form
// again: it asks for the fingerprint at once, and the finger signs the owner
// in without the password, while the window goes on answering.
TEST(FingerprintSignInJourney, TakenFingerprintSignInAsksForTheFingerOnTheNextSignIn) {
    setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    Journey j;
    j.launch().answerTheFirstRun();
    signInUpToTheOffer(j, "owner1");
    j.click("Use Touch ID").waitFor("Use fingerprint?");
    j.click("Use fingerprint").waitFor("Hi, Alex").waitGone("Use Touch ID");
    signOut(j);

    j.click("Profile and menu").click("Sign in").waitFor("Use fingerprint?");
    j.shot("the-finger-asked");
    j.click("Use fingerprint").waitFor("Hi, Alex");
    j.click("Billing").waitFor("Your total due");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 1u)
        << "the second sign-in sends no password";
    unsetenv("VELTRO_SIMULATED_BIOMETRY");
}

} // namespace fingerprint_sign_in_journey

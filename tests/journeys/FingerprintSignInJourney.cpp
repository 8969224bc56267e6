#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace fingerprint_sign_in_journey {

using journeys::Journey;

class FingerprintSignInJourney : public journeys::DesktopLanguage {
protected:
    void SetUp() override {
        DesktopLanguage::SetUp();
        setenv("VELTRO_SIMULATED_BIOMETRY", "touchid", 1);
    }
    void TearDown() override { unsetenv("VELTRO_SIMULATED_BIOMETRY"); }
};

std::string profileMenu() { return Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"); }
std::string greeting() { return Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}); }

void signOut(Journey& j) {
    j.click(profileMenu()).click(Journey::word("Overflow.Logout"));
    j.click(Journey::word("Overflow.Logout")).waitGone(Journey::word("SignOut.AlertMsg"));
}

// The sign-in form from the profile menu with `user`'s password; its Sign in
// is answered by the offer of fingerprint sign-in.
void signInUpToTheOffer(Journey& j, const std::string& user) {
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    j.click(profileMenu()).click(Journey::word("Overflow.Login")).waitFor(userName);
    j.type(userName, user).type(Journey::word("Login.Password.PlaceHolder"), Journey::passwordOf(user));
    j.click(Journey::word("Settings.SignIn")).waitFor(Journey::word("TouchID.Button.NotNow"));
}

// Signing in from the profile menu on a desktop with a fingerprint sensor meets the offer of
// fingerprint sign-in after the password. The owner says Not now, and that is
// the desktop's answer: signed out and in again, the owner goes straight on
// to the Dashboard without the offer.
TEST_P(FingerprintSignInJourney, WithAFingerprintSensorTheOfferComesAndNotNowHoldsForTheNextSignIn) {
    const std::string notNow = Journey::word("TouchID.Button.NotNow");
    Journey j;
    j.launch().answerTheFirstRun();
    signInUpToTheOffer(j, "owner1");
    j.shot("the-offer");
    j.click(notNow).waitFor(greeting()).waitGone(notNow);
    signOut(j);

    j.signInFromTheMenu("owner1", greeting());
    EXPECT_FALSE(j.shows(notNow));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 2u);
}

// The owner takes fingerprint sign-in, signs out and opens the sign-in form
// again: it asks for the fingerprint at once, and the finger signs the owner
// in without the password, while the window goes on answering.
TEST_P(FingerprintSignInJourney, TakenFingerprintSignInAsksForTheFingerOnTheNextSignIn) {
    const std::string useTouchId = Journey::wordWith("TouchID.Button.UseTouchID", {"Touch ID"});
    const std::string asked = Journey::word("Desktop.Biometric.Title");
    const std::string finger = Journey::word("Desktop.Biometric.Accept");
    Journey j;
    j.launch().answerTheFirstRun();
    signInUpToTheOffer(j, "owner1");
    j.click(useTouchId).waitFor(asked);
    j.click(finger).waitFor(greeting()).waitGone(useTouchId);
    signOut(j);

    j.click(profileMenu()).click(Journey::word("Overflow.Login")).waitFor(asked);
    j.shot("the-finger-asked");
    j.click(finger).waitFor(greeting());
    j.click(Journey::word("Tab.Billing")).waitFor(Journey::copy("Payment activity"));
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/auth/authentication").size(), 1u)
        << "the second sign-in sends no password";
}

INSTANTIATE_TEST_SUITE_P(, FingerprintSignInJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace fingerprint_sign_in_journey

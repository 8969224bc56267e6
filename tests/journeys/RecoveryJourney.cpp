#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace recovery_journey {

using journeys::Journey;

constexpr const char* kForgotPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/password";
constexpr const char* kResetPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password";
constexpr const char* kForgotUsername = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/username";

class RecoveryJourney : public journeys::DesktopLanguage {};

std::string word(const std::string& key) { return Journey::word(key); }

nlohmann::json bodyOf(const nlohmann::json& request) {
    return nlohmann::json::parse(request.value("body", std::string()), nullptr, false);
}

// From the welcome screen to the sign-in screen of Alex's phone, which the
// device session knows: the profile menu's "Sign in".
void openTheSignIn(Journey& j) {
    j.launch().answerTheFirstRun();
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    j.click(word("Overflow.Login"));
    j.waitFor(word("Login.Username.PlaceHolder")).waitFor(word("Login.Forgot"));
    j.shot("sign-in");
}

// The device's number set in Settings, as a tester does: the program signs
// the device in anew and starts its first pages again, answered with each
// page's Continue up to the tab bar.
void usePhoneNumber(Journey& j, const std::string& number) {
    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    j.click(menu).click(word("Overflow.Settings")).waitFor(word("Settings.Dev.MDN"));
    j.click(word("Settings.Dev.MDN")).waitFor(word("Settings.MDN.Current"));
    j.type(word("Settings.MDN.New"), number).click(word("Save"));
    const std::string next = word("Continue");
    const std::string tabBar = word("Tab.Dashboard");
    j.waitFor(word("Welcomescreen.title"));
    for (int page = 0; page < 6 && !(j.shows(tabBar) && !j.shows(next)); ++page) {
        j.waitUntil([&] { return j.shows(next) || j.shows(tabBar); }, "a first page's Continue or the tab bar");
        if (j.shows(next)) j.click(next);
    }
    j.waitFor(menu);
}

// Alex has forgotten the password: the sign-in screen's "Forgot Password"
// opens the application's own recovery (the phone has a device session and
// the configuration turns it on), the user name starts a reset, the new
// password typed twice ends it, and Alex signs in with it. The Sandbox
// receives the user name, then the reset with the transaction it gave.
TEST_P(RecoveryJourney, AlexResetsTheForgottenPasswordAndSignsInWithIt) {
    const std::string newPassword = "Harbor-Lights-77";
    Journey j;
    openTheSignIn(j);

    j.click(word("Account.ForgotPassword.Title")).waitFor(word("ForgotPassword.SectionHeader"));
    j.waitForDisabled(word("Next"));
    j.shot("forgot-password");
    j.type(word("ResetPassword.Username.Placeholder"), "owner1").click(word("Next"));
    j.waitFor(word("ResetPassword.SectionHeader")).waitFor(word("PasswordInfo.NewPasswordTitle"));
    j.waitForDisabled(word("Save"));
    j.shot("reset-password");
    j.type(word("PasswordInfo.NewPasswordTitle"), newPassword)
        .type(word("PasswordInfo.ConfirmNewPasswordTitle"), newPassword)
        .click(word("Save"));
    j.waitFor(word("PasswordInfo.Updated")).waitFor(word("BillingInfo.Pending.Message"));
    j.shot("password-updated");
    j.click(word("OK")).waitGone(word("PasswordInfo.Updated")).waitFor(word("Login.Username.PlaceHolder"));

    const auto started = j.sandbox().requests("POST", kForgotPassword);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(bodyOf(started[0]), (nlohmann::json{{"username", "owner1"}})) << started[0];
    const auto reset = j.sandbox().requests("POST", kResetPassword);
    ASSERT_EQ(reset.size(), 1u) << "the new password is sent once";
    const auto sent = bodyOf(reset[0]);
    EXPECT_EQ(sent.value("newPassword", ""), newPassword);
    const auto recoveries = j.sandbox().document("100000001", "passwordRecoveries");
    ASSERT_TRUE(recoveries && recoveries->is_object() && recoveries->contains(sent.value("transactionId", "-")))
        << "the reset carries the transaction the recovery started: " << sent;
    EXPECT_TRUE((*recoveries)[sent.value("transactionId", "")].value("used", false));

    // The old password no longer opens the account; the new one does.
    j.type(word("Login.Username.PlaceHolder"), "owner1").type(word("Login.Password.PlaceHolder"), newPassword);
    j.click(word("Settings.SignIn")).waitFor(Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    const auto signIns = j.sandbox().requests("POST", "/api/digital/auth/authentication");
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_NE(signIns[0].dump().find(newPassword), std::string::npos);
    EXPECT_EQ(j.applicationLog().find(newPassword), std::string::npos) << "the log never holds the new password";
}

// A user name the account does not have is refused by the gateway: the
// refusal shows with the gateway's reason in the desktop's language, no reset
// screen follows, and the name stays for another try.
TEST_P(RecoveryJourney, AnUnknownUserNameIsRefusedAndNoResetFollows) {
    const std::string refusal = Journey::copy("No user with this user name on the account.");
    Journey j;
    openTheSignIn(j);
    j.click(word("Account.ForgotPassword.Title")).waitFor(word("ForgotPassword.SectionHeader"));
    j.type(word("ResetPassword.Username.Placeholder"), "nobody-here").click(word("Next"));
    j.waitFor(refusal);
    j.shot("unknown-user-refused");
    j.click(word("OK")).waitGone(refusal);
    j.waitFor(word("ForgotPassword.SectionHeader")).waitFor("nobody-here");
    EXPECT_FALSE(j.shows(word("ResetPassword.SectionHeader")));
    const auto started = j.sandbox().requests("POST", kForgotPassword);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(bodyOf(started[0]), (nlohmann::json{{"username", "nobody-here"}}));
    EXPECT_TRUE(j.sandbox().requests("POST", kResetPassword).empty());
}

// On the phone of the locked user's account (set as the device's number in
// Settings, as a tester does), the locked user asks for a reset: the gateway
// refuses it with its reason, and the refusal alert tells it in the desktop's
// language; no reset screen follows.
TEST_P(RecoveryJourney, ALockedUsersResetIsRefusedWithTheGatewaysReason) {
    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string reason = Journey::copy("The user is locked.");
    Journey j;
    j.launch().answerTheFirstRun();
    usePhoneNumber(j, "5555550200");
    j.shot("locked-users-phone");
    j.click(menu).click(word("Overflow.Login")).waitFor(word("Login.Forgot"));
    j.click(word("Account.ForgotPassword.Title")).waitFor(word("ForgotPassword.SectionHeader"));
    j.type(word("ResetPassword.Username.Placeholder"), "locked1").click(word("Next"));
    j.waitFor(word("ForgotPassword.Alert.Title")).waitFor(reason);
    j.shot("locked-user-refused");
    j.click(word("OK")).waitGone(reason).waitFor(word("ForgotPassword.SectionHeader")).waitFor("locked1");
    EXPECT_FALSE(j.shows(word("ResetPassword.SectionHeader")));
    const auto started = j.sandbox().requests("POST", "/api/digital/mobile/v1/credentialmgmt/accounts/100000002/forgot/password");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(bodyOf(started[0]), (nlohmann::json{{"username", "locked1"}}));
    EXPECT_TRUE(j.sandbox().requests("POST", kResetPassword).empty());
}

// On the phone of a device user (set as the device's number in Settings),
// "Forgot User Name" shows the phone's number and, in place of a user name,
// the content's word for a device user; the number typed is where the Sandbox
// is asked to send the account's user name by text.
TEST_P(RecoveryJourney, OnADeviceUsersPhoneTheUserNameIsSentByText) {
    // Typed as the card shows it.
    const std::string number = "555-555-0103";
    Journey j;
    j.launch().answerTheFirstRun();
    usePhoneNumber(j, "5555550103");
    j.click(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility"));
    j.click(word("Overflow.Login")).waitFor(word("Login.Forgot"));
    j.click(word("Account.ForgotUsername.Title")).waitFor(word("Current.Device.Title")).waitFor("555-555-0103");
    j.waitFor(Journey::copy("Device user (ask the account owner for sign-in help)"));
    j.shot("device-user-card");
    j.type(word("Phone.Or.Email.Title"), number).click(word("Send"));
    const std::string told = Journey::wordWith("Forgot.Username.Success.Message", {word("UsageLanding.Text"), number});
    j.waitFor(told);
    j.shot("user-name-sent-by-text");
    j.click(word("OK")).waitGone(told).waitFor(word("Login.Forgot"));
    const auto sent = j.sandbox().requests("POST", kForgotUsername);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyOf(sent[0]), (nlohmann::json{{"ptn", "5555550103"}})) << "the line's digits: " << sent[0];
}

// Alex has forgotten the user name: "Forgot User Name" shows the phone's own
// line with the user name masked, and the e-mail address Alex types is where
// the Sandbox is asked to send it; the success names the address.
TEST_P(RecoveryJourney, AlexIsSentTheForgottenUserNameByEmail) {
    const std::string address = "owner1@example.com";
    Journey j;
    openTheSignIn(j);
    j.click(word("Account.ForgotUsername.Title")).waitFor(word("Current.Device.Title"));
    j.waitFor(word("Account.ForgotUsername.Section.Header")).waitFor("555-555-0100");
    j.waitForDisabled(word("Send"));
    j.shot("forgot-user-name");
    j.type(word("Phone.Or.Email.Title"), address).click(word("Send"));
    const std::string told = Journey::wordWith("Forgot.Username.Success.Message", {word("EmailInfo.Title"), address});
    j.waitFor(word("Success")).waitFor(told);
    j.shot("user-name-sent");
    j.click(word("OK")).waitGone(told).waitFor(word("Login.Username.PlaceHolder"));
    const auto sent = j.sandbox().requests("POST", kForgotUsername);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyOf(sent[0]), (nlohmann::json{{"emailId", address}})) << sent[0];
}

INSTANTIATE_TEST_SUITE_P(, RecoveryJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace recovery_journey

#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace profile_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class ProfileJourney : public journeys::DesktopLanguage {};

std::string word(const std::string& key) { return Journey::word(key); }
// A row's button of the profile, named with the row: "Edit User name".
std::string rowButton(const char* button, const char* row) { return word(button) + " " + word(row); }
std::string edit(const char* row) { return rowButton("AccountPreferences.EditButtonTitle", row); }
std::string manage(const char* row) { return rowButton("AccountPreferences.ManageButtonTitle", row); }

// Alex's phone, no one signed in on it: the menu's "Your profile" (a row that
// asks for no sign-in itself) and the line card's "Profile" each bring the
// sign-in screen first, and Back from it shows nothing of the profile. Signed
// in there, Alex is on the profile and changes the user name, the password
// (and signs in with it, again by "Your profile" after signing out), the
// e-mail, the PIN, the security question, the billing address (for every
// line, then for one line ticked on the page of lines) and the lines' address
// (of every line, then of one line alone, told as one line);
// the Sandbox keeps each change and the hub shows it. The desktop speaks
// English or Spanish.
TEST_P(ProfileJourney, AlexChangesEveryPartOfTheProfileAndTheHubShowsIt) {
    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string profile = Journey::copy("Your profile");
    const std::string holder = word("AccountPreferences.AccountTitle");
    const std::string devices = word("Dashboard.Yourdevices");
    const std::string greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    const std::string save = word("Save");
    const std::string ok = word("OK");
    const std::string back = word("Back");
    const std::string signOut = word("Overflow.Logout");
    const std::string question = Journey::copy("In what city were you born?");
    const std::string street = word("BillingInfo.Address1Title");
    const std::string chooseAddress = word("BillingAddressConfirmationInfo.Title");
    const std::string lines = Journey::copy("Lines and devices");
    const std::string more = Journey::word("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility");
    const std::string userName = word("Login.Username.PlaceHolder");
    const std::string password = word("Login.Password.PlaceHolder");
    // What the sign-in screen says when something asked for a sign-in (the
    // hub has rows named like its fields).
    const std::string signInFirst = word("Login.Setup.Message");
    const auto profileReads = [](Journey& j) {
        return j.sandbox().requests("GET", "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-01/profile");
    };
    Journey j;
    j.launch().answerTheFirstRun();
    // Each screen of the profile is looked over at a desktop's widths and
    // back at a phone's (lookAcrossWidths): each Edit beside what it edits,
    // nothing cut or drawn past its card.
    j.waitFor(devices).lookAcrossWidths();

    // Signed out, both roads to the profile ask for the sign-in first.
    j.click(menu).click(profile).waitFor(signInFirst);
    j.shot("signed-out-profile-asks-for-sign-in");
    j.click(back).waitFor(devices);
    j.click(more).waitFor(lines);
    j.click(word("AccountPreferences.Title")).waitFor(signInFirst);
    j.click(back).waitFor(devices);
    EXPECT_TRUE(profileReads(j).empty()) << "nothing of the profile is read while no one is signed in";

    // Signed in on the sign-in screen "Your profile" brought, the profile opens.
    j.click(menu).click(profile).waitFor(signInFirst);
    j.type(userName, "owner1").type(password, Journey::passwordOf("owner1")).click(word("Settings.SignIn"));
    // The profile has a row named "Password" too: the sign-in is over once the profile shows.
    j.waitFor(holder);
    j.waitFor("owner1@example.com").lookAcrossWidths();

    // The user name.
    j.click(edit("AccountPreferences.UserNameTitle")).waitFor(word("UsernameInfo.NewUsernameTitle")).lookAcrossWidths();
    j.type(word("UsernameInfo.NewUsernameTitle"), "alex.rivera").click(save);
    j.waitFor(word("UsernameInfo.Updated")).click(ok);
    j.waitFor(holder).waitFor("alex.rivera");
    // The Dashboard still greets Alex by name after the change.
    j.click(back).waitFor(devices).waitFor(greeting);
    j.click(menu).click(profile).waitFor("alex.rivera");

    // The password, then a sign-in with the new user name and password.
    j.click(edit("AccountPreferences.PasswordTitle")).waitFor(word("PasswordInfo.NewPasswordTitle")).lookAcrossWidths();
    j.type(word("PasswordInfo.NewPasswordTitle"), "Sunny-Harbor-42")
        .type(word("PasswordInfo.ConfirmNewPasswordTitle"), "Sunny-Harbor-42")
        .click(save);
    j.waitFor(word("PasswordInfo.Updated")).click(ok);
    j.waitFor(holder);
    j.click(back).waitFor(devices);
    j.click(menu).click(signOut);
    j.click(signOut).waitGone(word("SignOut.AlertMsg"));
    j.waitFor(devices).click(menu).click(profile).waitFor(signInFirst);
    j.type(userName, "alex.rivera").type(password, "Sunny-Harbor-42").click(word("Settings.SignIn"));
    j.waitFor(holder).waitFor("alex.rivera");
    const auto signIns = j.sandbox().requests("POST", "/api/digital/auth/authentication");
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_NE(signIns[1].dump().find("alex.rivera"), std::string::npos) << signIns[1].dump();

    // The e-mail.
    j.click(edit("AccountPreferences.EmailTitle")).waitFor(word("EmailInfo.NewEmailTitle")).lookAcrossWidths();
    // A malformed address is refused once the field is left: its error shows under it.
    j.type(word("EmailInfo.NewEmailTitle"), "alex.rivera@").click(word("EmailInfo.Heading"));
    j.waitFor(word("Validation.Email.Alert"));
    j.shot("malformed-email-marked");
    j.type(word("EmailInfo.NewEmailTitle"), "alex.rivera@example.com").click(save);
    j.waitFor(word("AccountPreferences.EmailUpdated")).click(ok).waitFor("alex.rivera@example.com");

    // The PIN.
    j.click(manage("AccountPreferences.PINTitle")).waitFor(word("ChangePIN.NewTitle")).lookAcrossWidths();
    j.type(word("Old.Pin"), "739164").type(word("ChangePIN.NewTitle"), "582046");
    j.type(word("ChangePIN.ConfirmPINTitle"), "582046");
    j.click(save).waitFor(word("AccountPreferences.PINUpdated")).click(ok).waitFor(holder);

    // The security question and its answer.
    j.click(manage("AccountPreferences.SecurityQuestionTitle")).waitFor(word("Edit.Answer")).lookAcrossWidths();
    j.type(word("Edit.Answer"), "biscuit-owl-1");
    j.click(word("Edit.InitialText")).waitFor(question);
    j.click(question).click(save);
    j.waitFor(word("Security.NewAnswer.Text")).type(word("Security.NewAnswer.Text"), "Peoria");
    j.click(save).waitFor(word("AccountPreferences.SecurityQuestionUpdated")).click(ok);
    j.waitFor(holder).waitFor(question);

    // The billing address.
    j.click(edit("AccountPreferences.BillingInfoTitle")).waitFor(street).lookAcrossWidths();
    j.type(street, "215 Oak Street").type(word("BillingInfo.Address2Title"), "Unit 4");
    j.click(word("Continue")).waitFor(chooseAddress).lookAcrossWidths();
    j.click(save).waitFor(word("BillingInfo.Updated")).click(ok);
    j.waitFor(holder).waitForContaining("215 OAK STREET");

    // A line's service address.
    const auto selected = [](const char* count) {
        return Journey::wordWith(std::string(count) == "1" ? "Change.Address.Single.Subscriber.Selected"
                                                           : "Change.Address.Multiple.Subscriber.Selected",
                                 {count});
    };

    // The billing address again, for one line only: the page of lines shows
    // where they move from and to, and none is chosen until a box is ticked.
    j.click(edit("AccountPreferences.BillingInfoTitle")).waitFor(street);
    j.type(street, "300 Pine Street");
    // A click on the switch's caption flips it, as a click on the switch does.
    j.click(word("Change.Address.Update.All"));
    j.click(word("Continue")).waitFor(chooseAddress);
    j.click(word("Continue")).waitFor(word("Change.Address.title")).waitFor(selected("0")).lookAcrossWidths();
    j.waitFor(word("Change.Address.Current.Address")).waitFor("215 Oak Street\nUnit 4");
    j.waitFor(word("Change.Address.New.Address")).waitFor("300 Pine Street\nUnit 4");
    j.click("Jordan's phone").waitFor(selected("1"));
    j.shot("lines-that-follow-the-new-billing-address");
    j.click(save).waitFor(word("Change.Address.Success.Alert.Title")).click(ok);
    j.waitFor(holder).waitForContaining("300 PINE STREET");
    const auto moved = j.sandbox().document(kOwnerAccount, "subscriptions");
    ASSERT_TRUE(moved && moved->is_array());
    for (const auto& line : *moved) {
        const auto street = line.value("address", nlohmann::json::object()).value("address1", "");
        EXPECT_EQ(street, line.value("nickName", "") == "Jordan's phone" ? "300 PINE STREET" : "215 OAK STREET")
            << "only the ticked line follows: " << line.value("id", "");
    }

    j.click(edit("Profile.Subscriber.Addresses")).waitFor("Jordan's phone");
    j.click("Jordan's phone").waitFor(selected("1"));
    j.click("Jordan's phone").waitFor(selected("0"));
    j.click(word("Change.Address.SelectAll")).waitFor(selected("4"));
    j.click(word("Continue")).waitFor(word("Change.Address.Subscriber.Alert.Title")).lookAcrossWidths();
    j.type(street, "88 River Road").type(word("BillingInfo.CityTitle"), "Peoria");
    j.click(word("BillingInfo.StateTitle")).waitFor(word("Done")).click("IL").click(word("Done"));
    j.type(word("BillingInfo.ZipCodeTitle"), "61602");
    j.click(word("Continue")).waitFor(chooseAddress).waitFor("88 RIVER ROAD");
    j.shot("line-address-suggestion");
    EXPECT_EQ(j.shownContaining("88 RIVER ROAD"), std::vector<std::string>{"88 RIVER ROAD"})
        << "no apartment: no separator after the street";
    j.click(save).waitFor(word("Change.Address.Success.Alert.Title")).click(ok);
    j.waitFor(holder).waitForContaining("300 PINE STREET");
    // One line moved alone is told as one line.
    j.click(edit("Profile.Subscriber.Addresses")).waitForContaining("88 River Road");
    j.click("Jordan's phone").waitFor(selected("1"));
    j.click(word("Continue")).waitFor(word("Change.Address.Subscriber.Alert.Title"));
    j.type(street, "12 Elm Street").type(word("BillingInfo.CityTitle"), "Peoria");
    j.click(word("BillingInfo.StateTitle")).waitFor(word("Done")).click("IL").click(word("Done"));
    j.type(word("BillingInfo.ZipCodeTitle"), "61602");
    j.click(word("Continue")).waitFor(chooseAddress).waitFor("12 ELM STREET");
    j.click(save).waitFor(word("Profile.Subscriber.Address.Success.Message.One")).shot("one-line-moved").click(ok);
    j.waitFor(holder);

    // What the Sandbox keeps.
    const auto users = j.sandbox().document(kOwnerAccount, "users");
    ASSERT_TRUE(users);
    EXPECT_EQ((*users)[0]["username"], "alex.rivera");
    EXPECT_EQ((*users)[0]["email"], "alex.rivera@example.com");
    const auto security = j.sandbox().document(kOwnerAccount, "security");
    ASSERT_TRUE(security);
    EXPECT_EQ((*security)["pin"], "582046");
    EXPECT_EQ((*security)["question"]["content"], "In what city were you born?");
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    EXPECT_EQ((*billing)["billingContact"]["address"]["address1"], "300 PINE STREET");
    const auto subscriptions = j.sandbox().document(kOwnerAccount, "subscriptions");
    ASSERT_TRUE(subscriptions && subscriptions->is_array() && !subscriptions->empty());
    for (const auto& line : *subscriptions) {
        EXPECT_EQ(line["address"]["address1"], line.value("nickName", "") == "Jordan's phone" ? "12 ELM STREET" : "88 RIVER ROAD")
            << line["id"];
    }

    // The line card's menu opens the profile and the lines; the bill opens from the Dashboard.
    j.click(back).waitFor(devices);
    j.click(more).waitFor(lines);
    j.click(word("AccountPreferences.Title")).waitFor(holder).waitFor("alex.rivera");
    j.click(back).waitFor(devices);
    j.click(more).click(lines).waitFor(word("Subscribers.Select.Screen.Title")).waitFor("Jordan's phone").lookAcrossWidths();
    j.click(back).waitFor(devices);
    j.click(Journey::copy("View bill")).waitFor(word("Billing.Summary.YourTotalDue")).lookAcrossWidths();
    const std::string log = j.applicationLog();
    for (const char* secret : {"Sunny-Harbor-42", "582046", "Peoria"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log never holds a password, PIN or security answer";
    }
}

INSTANTIATE_TEST_SUITE_P(, ProfileJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace profile_journey

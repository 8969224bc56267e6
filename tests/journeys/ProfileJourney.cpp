#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace profile_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

// Alex opens the profile from the menu and changes the user name, the
// password (and signs in with it), the e-mail, the PIN, the security question,
// the billing address and a line's address; the Sandbox keeps each change and
// the hub shows it.
TEST(ProfileJourney, AlexChangesEveryPartOfTheProfileAndTheHubShowsIt) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Profile and menu").click("Your profile").waitFor("Account Holder");
    j.waitFor("owner1@example.com");

    // The user name.
    j.click("Edit User name").waitFor("New user name");
    j.type("New user name", "alex.rivera").click("Save");
    j.waitFor("User name updated").click("OK");
    j.waitFor("Account Holder").waitFor("alex.rivera");
    // The Dashboard still greets Alex by name after the change.
    j.click("Back").waitFor("Your devices").waitFor("Hi, Alex");
    j.click("Profile and menu").click("Your profile").waitFor("alex.rivera");

    // The password, then a sign-in with the new user name and password.
    j.click("Edit Password").waitFor("New password");
    j.type("New password", "Sunny-Harbor-42").type("Confirm new password", "Sunny-Harbor-42").click("Save");
    j.waitFor("Password updated").click("OK");
    j.waitFor("Account Holder");
    j.click("Back").waitFor("Your devices");
    j.click("Profile and menu").click("Sign out");
    j.click("Sign out").waitGone("Do you want to sign out?");
    j.click("Profile and menu").click("Sign in").waitFor("User name");
    j.type("User name", "alex.rivera").type("Password", "Sunny-Harbor-42").click("Sign in");
    j.waitGone("Password").waitFor("Hi, Alex");
    const auto signIns = j.sandbox().requests("POST", "/api/digital/auth/authentication");
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_NE(signIns[1].dump().find("alex.rivera"), std::string::npos) << signIns[1].dump();

    // The e-mail.
    j.click("Profile and menu").click("Your profile").waitFor("alex.rivera");
    j.click("Edit E-mail").waitFor("New e-mail address");
    j.type("New e-mail address", "alex.rivera@example.com").click("Save");
    j.waitFor("E-mail updated").click("OK").waitFor("alex.rivera@example.com");

    // The PIN.
    j.click("Manage Account PIN").waitFor("New PIN");
    j.type("Current PIN", "739164").type("New PIN", "582046").type("Confirm new PIN", "582046");
    j.click("Save").waitFor("Account PIN updated").click("OK").waitFor("Account Holder");

    // The security question and its answer.
    j.click("Manage Security question").waitFor("Current answer");
    j.type("Current answer", "biscuit-owl-1");
    j.click("Choose a new security question").waitFor("In what city were you born?");
    j.click("In what city were you born?").click("Save");
    j.waitFor("New answer").type("New answer", "Peoria");
    j.click("Save").waitFor("Security question updated").click("OK");
    j.waitFor("Account Holder").waitFor("In what city were you born?");

    // The billing address.
    j.click("Edit Billing Address").waitFor("Street address");
    j.type("Street address", "215 Oak Street").type("Apartment, suite (optional)", "Unit 4");
    j.click("Continue").waitFor("Choose the address to use");
    j.click("Save").waitFor("Billing address updated").click("OK");
    j.waitFor("Account Holder").waitForContaining("215 OAK STREET");

    // A line's service address.
    j.click("Edit Line Addresses").waitFor("Jordan's phone");
    j.click("Jordan's phone").waitFor("1 line selected");
    j.click("Jordan's phone").waitFor("0 lines selected");
    j.click("Select all").waitFor("4 lines selected");
    j.click("Continue").waitFor("Line addresses");
    j.type("Street address", "88 River Road").type("City", "Peoria");
    j.click("State").waitFor("Done").click("IL").click("Done");
    j.type("ZIP code", "61602");
    j.click("Continue").waitFor("Choose the address to use").waitFor("88 RIVER ROAD");
    j.shot("line-address-suggestion");
    EXPECT_EQ(j.shownContaining("88 RIVER ROAD"), std::vector<std::string>{"88 RIVER ROAD"})
        << "no apartment: no separator after the street";
    j.click("Save").waitFor("Addresses updated").click("OK");
    j.waitFor("Account Holder").waitForContaining("215 OAK STREET");
    j.click("Edit Line Addresses").waitForContaining("88 River Road");
    j.click("Back").waitFor("Account Holder");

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
    EXPECT_EQ((*billing)["billingContact"]["address"]["address1"], "215 OAK STREET");
    const auto lines = j.sandbox().document(kOwnerAccount, "subscriptions");
    ASSERT_TRUE(lines && lines->is_array() && !lines->empty());
    for (const auto& line : *lines) EXPECT_EQ(line["address"]["address1"], "88 RIVER ROAD") << line["id"];

    // The line card's menu opens the profile and the lines; the bill opens from the Dashboard.
    j.click("Back").waitFor("Your devices");
    j.click("More").waitFor("Lines and devices");
    j.click("Profile").waitFor("Account Holder").waitFor("alex.rivera");
    j.click("Back").waitFor("Your devices");
    j.click("More").click("Lines and devices").waitFor("Select a line").waitFor("Jordan's phone");
    j.click("Back").waitFor("Your devices");
    j.click("View bill").waitFor("Your total due");
    const std::string log = j.applicationLog();
    for (const char* secret : {"Sunny-Harbor-42", "582046", "Peoria"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log never holds a password, PIN or security answer";
    }
}

} // namespace profile_journey

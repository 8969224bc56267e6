#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace by_ear_upgrade_journey {

using journeys::Journey;
using journeys::SandboxProcess;

// What a screen reader says of a screen that comes in: its title.
std::string arrives(const std::string& title) { return "notification " + title; }

// Alex upgrades the phone by keys alone with a screen reader on: the Shop's
// wall, a Testphone 13 with a protection plan chosen and the leased phone
// turned in, the cart, the checkout with a pickup at the Lakeview store, and
// the order placed. Each screen is heard by its title as it comes in, each
// option as picked or not, and each choice made as it is made. The buttons
// at a screen's foot are reached backwards, as a person who knows the road does.
TEST(ByEarUpgradeJourney, AlexUpgradesThePhoneByKeysAndHearsEachChoice) {
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor("Dashboard");
    j.signInByKeysFromTheMenu("owner1", "Hi, Alex");

    j.tabTo("Shop").press("space").waitFor("Browse devices").heard(arrives("Shop"));
    j.tabTo("Phones").press("Return");
    j.tabTo("All phones").press("Return").waitFor("Which line is this device for?").heard(arrives("Choose a line"));
    // A new line's road opens the same wall: its back control first, then its title.
    j.tabTo("Add new phone").press("Return").waitFor("Testphone 13");
    j.heard("Back push button").heard(arrives("Choose your device"));
    j.press("Escape").waitFor("Which line is this device for?").heard(arrives("Choose a line"));
    j.tabTo("Alex's phone").press("Return").waitFor("Testphone 13").heard(arrives("Choose your device"));
    // A device's card says its rating with the stars.
    j.tabTo("Testphone 13").heard("stars, Due monthly");
    j.press("Return").waitFor("Add to cart").heard(arrives("Device details"));
    // The storage chooser is a group of options, the one shown picked.
    j.tabTo("Device memory").heard("Device memory panel");
    j.press("Tab").heard("128 GB").heardExactly("selected radio button");
    j.tabTo("Add to cart", true).press("Return").waitFor("Pay monthly for 36 months with a trade-in");
    j.heard(arrives("Payment options"));
    j.tabTo("Continue", true).press("Return").waitFor("Your current device").heard(arrives("Trade-in"));
    j.tabTo("Continue", true).press("Return").waitFor("Choose protection").heard(arrives("Device protection"));
    // One plan is picked by Space, and said picked; the other is not.
    j.tabTo("Carapex Basic").heard("Carapex Basic").heardExactly("not selected radio button");
    j.press("space").heardExactly("selected");
    j.tabTo("Carapex Device Protection").heard("Carapex Device Protection").heardExactly("not selected radio button");
    j.tabTo("Select").press("Return").waitFor("Turn in your leased device").heard(arrives("Your current device"));
    j.tabTo("Turn in your leased device").press("Return");
    j.tabTo("Continue", true).press("Return").waitFor("Review your cart").heard(arrives("Your cart"));
    j.tabTo("Continue shopping").heard("Continue shopping push button");

    j.tabTo("Checkout", true).press("Return").waitFor("Recommended").heard(arrives("Financing offers"));
    j.tabTo("Continue", true).press("Return").waitFor("Billing address").heard(arrives("Personal information"));
    j.tabTo("Continue", true).press("Return").waitFor("Pick up in a store").heard(arrives("Delivery"));
    // The delivery options are said as options; the one chosen by Space says so.
    j.tabTo("Pick up in a store").heard("Pick up in a store").heardExactly("not selected radio button");
    j.press("space").waitFor("Veltro Lakeview").heardExactly("selected");
    // The pickup's day and time are options too, each said picked as Space picks it.
    const std::string day = SandboxProcess::shownDay(1);
    j.tabTo(day).heard(day).heardExactly("not selected radio button");
    j.press("space").heardExactly("selected");
    j.tabTo("9:30 AM").heard("9:30 AM").heardExactly("not selected radio button");
    j.press("space").heardExactly("selected");
    j.tabTo("Continue").press("Return").waitFor("Order summary");
    // The payment card's Edit, beside its title, comes before the card's security code below it.
    j.tabTo("Edit Payment information").press("Tab").heardExactly("Security code password text.");
    // A look down the summary with the wheel keeps the person's place: the keys still go to the code.
    // The code is heard by its marks as it is typed.
    j.tabTo("Security code").scrollToEnd().typeKeys("123");
    j.tabTo("Place order").heardWithoutCharacterOf("Place order push button", "123").press("Return");
    j.waitUntil([&j] { return !j.shownContaining("ORD-").empty(); }, "the order's confirmation shows");
    j.shot("confirmation");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
}

} // namespace by_ear_upgrade_journey

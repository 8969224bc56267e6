#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace by_ear_upgrade_journey {

using journeys::Journey;
using journeys::SandboxProcess;

// What a screen reader says of a screen that comes in: its title.
std::string arrives(const std::string& title) { return "notification " + title; }

class ByEarUpgradeJourney : public journeys::DesktopLanguage {};

// Alex upgrades the phone by keys alone with a screen reader on: the Shop's
// device types (the one on the pill said chosen before any key chose it), the
// wall, a Testphone 13 with a protection plan chosen and the leased phone
// turned in, the cart, the checkout with a pickup at the Lakeview store, and
// the order placed. Each screen is heard by its title as it comes in, each
// option as picked or not (the way to pay, the current device with its
// amount and the financing offer too, the one picked before Alex came said
// so), each choice made as it is made (by Space, and by Return), a Continue
// and Place order that are off by what they wait for, the store found by its
// details and the store picked by name, the amount due today before Place
// order, and the order's success with its number and its pickup appointment
// (the store, its address, the day and the time). The buttons at a screen's
// foot are reached backwards, as a person who knows the road does. The
// desktop speaks English or Spanish, and so do the reader's words for a state.
TEST_P(ByEarUpgradeJourney, AlexUpgradesThePhoneByKeysAndHearsEachChoice) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const auto copy = [](const char* english) { return Journey::copy(english); };
    const std::string picked = readerSays("selected radio button", "seleccionado radio button");
    const std::string notPicked = readerSays("not selected radio button", "no seleccionado radio button");
    const std::string nowPicked = readerSays("selected", "seleccionado");
    const std::string next = word("Continue");
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInByKeysFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.tabTo(word("Tab.Shop")).press("space").waitFor(copy("Browse devices")).heard(arrives(word("Tab.Shop")));
    // The device types are options: the one on the pill is said chosen from the start.
    j.tabTo(copy("Tablets")).heard(copy("Tablets")).heardExactly(notPicked);
    j.tabTo(copy("Phones"), true).heard(copy("Phones")).heardExactly(picked);
    j.press("Return");
    j.tabTo(copy("All phones")).press("Return").waitFor(copy("Which line is this device for?"));
    j.heard(arrives(word("Sales.Shopping.Intent.Title")));
    // A new line's road opens the same wall: its back control first, then its title.
    j.tabTo(copy("Add new phone")).press("Return").waitFor("Testphone 13");
    j.heard(word("Back") + " push button").heard(arrives(word("DeviceWall.Title")));
    j.press("Escape").waitFor(copy("Which line is this device for?")).heard(arrives(word("Sales.Shopping.Intent.Title")));
    j.tabTo("Alex's phone").press("Return").waitFor("Testphone 13").heard(arrives(word("DeviceWall.Title")));
    // A device's card says its rating.
    j.tabTo("Testphone 13").heard(Journey::word("Accessibility.DeviceWall.Rating", "LocalizableAccessibility"));
    j.press("Return").waitFor(copy("Add to cart")).heard(arrives(word("Sales.Device.Details.Title")));
    // The storage chooser is a group of options, the one shown picked.
    const std::string memory = Journey::word("Accessibility.NewDeviceMemoryHeading.Lbl", "LocalizableAccessibility");
    j.tabTo(memory).heard(memory + " panel");
    j.press("Tab").heard("128 GB").heardExactly(picked);
    // How to pay: each way is an option, the one the page comes with said picked.
    const std::string tradeIn = copy("Pay monthly for 36 months with a trade-in");
    j.tabTo(copy("Add to cart"), true).press("Return").waitFor(tradeIn).heard(arrives(word("Sales.Payment.Options.Title")));
    j.tabTo(tradeIn).heard(tradeIn).heardExactly(picked);
    j.tabTo(copy("Pay monthly for 24 months")).heard(copy("Pay monthly for 24 months")).heardExactly(notPicked);
    j.tabTo(next, true).press("Return").waitFor(copy("Your current device")).heard(arrives(word("Sales.Upgrade.TradeIn")));
    j.tabTo(next, true).press("Return").waitFor(copy("Choose protection")).heard(arrives(word("Sales.EquipmentProtection.Title")));
    // One plan is picked by Space, and said picked; the other is not.
    j.tabTo(copy("Carapex Basic")).heard(copy("Carapex Basic")).heardExactly(notPicked);
    j.press("space").heardExactly(nowPicked);
    j.tabTo(copy("Carapex Device Protection")).heard(copy("Carapex Device Protection")).heardExactly(notPicked);
    // The leased phone's way out is an option said with what it costs; Space picks it.
    const std::string turnIn = copy("Turn in your leased device");
    j.tabTo(word("ReportIssue.Button.Select")).press("Return").waitFor(turnIn).heard(arrives(word("Sales.Upgrade.Return")));
    // Continue is off until a way is picked, and still a stop that says why.
    j.tabTo(next, true).heard(next + " push button").heard(word("Sales.CurrentDevice.Continue.NeedsOption"));
    j.tabTo(turnIn).heard(turnIn + ", $120.50").heardExactly(notPicked);
    j.press("space").heardExactly(nowPicked);
    j.shot("turn-in-picked");
    j.tabTo(next, true).press("Return").waitFor(copy("Review your cart")).heard(arrives(word("Cart.Title")));
    j.tabTo(copy("Continue shopping")).heard(copy("Continue shopping") + " push button");

    // The financing offer the cart came with (the Sandbox holds the second)
    // is said picked, with what it costs today ($100.00 down, its 7 % tax and
    // the $120.50 of the turn-in); the recommended one is not.
    const std::string offer = copy("Offer");
    j.tabTo(Journey::copy("Checkout", "chkOutBtnTxt"), true).press("Return").waitFor(copy("Recommended"));
    j.heard(arrives(word("Sales.Financing.Title")));
    j.tabTo(offer + " 1").heard(offer + " 1").heardExactly(notPicked);
    j.tabTo(offer + " 2").heard(copy("Pay today") + ", $227.50").heardExactly(picked);
    j.shot("offers");
    j.tabTo(next, true).press("Return").waitFor(copy("Billing address")).heard(arrives(word("Sales.PersonalInfo.Title")));
    j.tabTo(next, true).press("Return").waitFor(copy("Pick up in a store")).heard(arrives(word("Sales.Delivery.Title")));
    // The delivery options are said as options; the one chosen by Return says so, as by Space.
    j.tabTo(copy("Pick up in a store")).heard(copy("Pick up in a store")).heardExactly(notPicked);
    const std::string findStore = Journey::copy("Find a store", "bopuisFindStoreText");
    j.press("Return").waitFor(findStore).heard("notification " + Journey::word("Accessibility.OptionPicked.Lbl", "LocalizableAccessibility"));
    // No store within reach of Alex's Springfield address has the phone: Lakeview is found by its ZIP code.
    j.tabTo(findStore).press("Return").waitFor(word("FindStore.Searchbar.Placeholder"));
    j.tabTo(word("FindStore.Searchbar.Placeholder")).typeKeys("60613").press("Return").waitFor("1.0 mi.");
    // The store opened is told by its details, as the store locator tells it.
    j.tabTo("Veltro Lakeview").press("Return").waitFor(copy("Choose this store"));
    j.heard("notification Veltro Lakeview. 1.0 mi. 3100 N Clark St. Chicago, IL 60657. 312-555-0101.");
    // Choosing it is one stop, the box named by its caption; Space picks the
    // store, and the store picked is named by the control that changes it.
    const std::string choose = copy("Choose this store");
    j.tabTo(choose).heard(choose + " check box");
    j.press("space").waitFor(copy("Pickup day")).heard(copy("Change store") + " Veltro Lakeview push button");
    // The pickup's day and time are options too, each said picked as Space picks it.
    const std::string day = j.sandbox().shownDay(1);
    j.tabTo(day).heard(day).heardExactly(notPicked);
    j.press("space").heardExactly(nowPicked);
    j.tabTo("9:30 AM").heard("9:30 AM").heardExactly(notPicked);
    j.press("space").heardExactly(nowPicked);
    j.tabTo(next).press("Return").waitFor(copy("Order summary"));
    // What the order charges today is heard, with its caption, before Place
    // order: a row that shows a result is a stop of the keys.
    j.tabTo(copy("Due today")).heard(copy("Due today") + ", $230.75");
    // Place order is off until the card's security code is typed, and says so.
    const std::string place = copy("Place order");
    j.tabTo(place).heard(place + " push button").heard(word("OrderSummary.PlaceOrder.NeedsSecurityCode"));
    // The payment card's Edit, beside its title, comes before the card's security code below it.
    const std::string code = copy("Security code");
    j.tabTo(word("Edit") + " " + copy("Payment information")).press("Tab").heardExactly(code + " password text.");
    // A look down the summary with the wheel keeps the person's place: the keys still go to the code.
    // The code is heard by its marks as it is typed.
    j.tabTo(code).scrollToEnd().typeKeys("123");
    j.tabTo(place).heardWithoutCharacterOf(place + " push button", "123").press("Return");
    j.waitUntil([&j] { return !j.shownContaining("ORD-").empty(); }, "the order's confirmation shows");
    // The order's success is said after the page's title, with its number.
    j.heard(arrives(word("Order.Confirmation")));
    j.heard("notification " + copy("Thank you for your order!") + " " + copy("Confirmation number") + " ORD-");
    j.shot("confirmation");
    // The pickup appointment is reached by keys and heard whole: the store, its address, the day and the time.
    j.tabTo("Veltro Lakeview").heard("Veltro Lakeview, 3100 N Clark St, Chicago, IL 60657, " + copy("Your pickup appointment") + " " + day + ", 9:30 AM");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, ByEarUpgradeJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_upgrade_journey

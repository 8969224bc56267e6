#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace upgrade_journey {

using journeys::Journey;
using journeys::SandboxProcess;

constexpr const char* kOwnerAccount = "100000001";

class UpgradeJourney : public journeys::DesktopLanguage {};

// Alex upgrades the phone to a Testphone 13 256 GB on 36 months with a trade-in,
// pays by a new card and picks the phone up at a store; the desktop speaks
// English or Spanish.
TEST_P(UpgradeJourney, AlexUpgradesPaysByANewCardAndPicksThePhoneUpInAStore) {
    // The program's words are read once it runs.
    Journey j;
    j.launch().answerTheFirstRun();
    const std::string greeting = Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"});
    const std::string browse = Journey::copy("Browse devices");
    const std::string cartTitle = Journey::copy("Review your cart");
    const std::string next = Journey::word("Continue");
    const std::string done = Journey::word("Done");
    const std::string edit = Journey::copy("Edit");
    const std::string cardNumber = Journey::copy("Card number");
    const std::string streetAddress = Journey::copy("Street address");
    const std::string zipCode = Journey::copy("ZIP code");
    const std::string store = "Veltro Lakeview";
    const std::string storeSearch = Journey::word("FindStore.Searchbar.Placeholder");
    const std::string placeOrder = Journey::copy("Place order");
    j.signInFromTheMenu("owner1", greeting);
    // Each screen of the road is looked over at a desktop's widths and back
    // at a phone's (lookAcrossWidths): nothing cut, nothing over another,
    // nothing drawn past its card, nothing English on a Spanish desktop.
    j.lookAcrossWidths();

    // The Shop's phones, the line to upgrade, and the wall of phones.
    j.click(Journey::word("Tab.Shop")).waitFor(browse);
    // A filter card is its picture alone: the phones' two cards show pictures
    // that carry their titles, in the desktop's language.
    const std::string language = GetParam().locale.rfind("es", 0) == 0 ? "-es" : "";
    for (const std::string picture : {"all-phones", "new-arrivals"}) {
        const std::string wanted = "/content/dam/veltro/shop/" + picture + language + ".png";
        j.waitUntil(
            [&] {
                const auto asked = j.sandbox().requests();
                return std::any_of(asked.begin(), asked.end(), [&](const auto& request) {
                    return request.value("method", "") == "GET" && request.value("path", "").ends_with(wanted);
                });
            },
            "the filter card's picture " + wanted);
    }
    j.lookAcrossWidths({1024, 1600}).shot("shop-wide").lookAcrossWidths({375});
    j.clickInert(Journey::copy("Phones"), "the Shop shows the phones first").click(Journey::copy("All phones"));
    j.click("Alex's phone").waitFor("Testphone 13");
    // A sort reorders the cards at once; a filter loads them again.
    const std::string lowest = Journey::copy("Lowest monthly payment");
    j.click(Journey::copy("Featured")).click(lowest).waitFor(lowest);
    EXPECT_TRUE(j.showsAbove("Testphone 13", "Testphone 12")) << "$22.23 a month before $25.00";
    const std::string allPhones = Journey::copy("All phones");
    const std::string newArrivals = Journey::copy("New arrivals");
    j.click(allPhones).click(newArrivals).waitFor(Journey::copy("No devices match your filters."));
    j.click(newArrivals).click(allPhones).waitFor("Testphone 13").lookAcrossWidths();

    // The device page, its reviews in the in-app web page, storage and colour.
    const std::string addToCart = Journey::copy("Add to cart");
    j.click("Testphone 13").waitFor(addToCart);
    j.click("(87 " + Journey::copy("Reviews", "pdpReviewsLbl") + ")").waitForWebPage(Journey::copy("Reviews"));
    j.click(Journey::word("Back")).waitFor(addToCart).lookAcrossWidths();
    // The page's pictures, each of its overview rows and its deals open a
    // screen of their own, which its own button closes.
    const std::string pictures = Journey::word("Accessibility.DeviceGalleryPages.Lbl", "LocalizableAccessibility");
    j.click(Journey::word("Sales.Device.Details.MoreImages")).waitFor(pictures).shot("pictures");
    j.click(Journey::word("Accessibility.DeviceGalleryClose.Lbl", "LocalizableAccessibility")).waitGone(pictures);
    j.waitFor(addToCart);
    const std::string close = Journey::copy("Close", "closedetailsbuttontext");
    // The device's own texts, as the Sandbox's content in each language holds them.
    const bool spanish = !language.empty();
    for (const auto& [row, body] :
         {std::pair{"Overview", spanish ? "El Testphone 13 con 128 GB." : "The Testphone 13 with 128 GB."},
          std::pair{"Specifications", spanish ? "Pantalla : 6,1 pulg." : "Display : 6.1 in"},
          std::pair{"What's in the box", spanish ? "Dispositivo, cable USB-C" : "Device, USB-C cable"}}) {
        j.click(Journey::copy(row)).waitForContaining(body).waitFor(close);
        j.shot(std::string("overview-") + row);
        j.click(close).waitFor(addToCart);
    }
    // The deals of the page's first pricing, 36 months: its monthly credit,
    // described with its legal text.
    const std::string credit = Journey::copy("Credits stop if the installments are paid off early or the line is cancelled.");
    j.clickContaining(Journey::copy("See all deals")).waitForContaining(credit).shot("deals");
    j.click(Journey::word("OK")).waitFor(addToCart);
    // The page leads with the price the wall showed: the lowest monthly payment.
    j.click("256 GB").waitFor("$25.00");
    j.clickInert(Journey::copy("Midnight"), "the page shows Midnight first");
    j.click(addToCart).waitFor(Journey::copy("Pay monthly for 36 months with a trade-in")).lookAcrossWidths();

    // The price the wall and the page showed, 36 months with a trade-in, comes
    // chosen; it asks for the line's phone as a trade-in; then protection and
    // what happens to the leased phone.
    const std::string leased = Journey::copy("Turn in your leased device");
    j.click(next);
    j.waitFor(Journey::copy("Your current device")).lookAcrossWidths().click(next);
    // Alex goes without protection, asked once more on a page of its own.
    j.waitFor(Journey::copy("Choose protection")).lookAcrossWidths().click(Journey::copy("No protection"));
    j.waitFor(Journey::copy("Keep protection")).click(Journey::copy("Continue without protection"));
    j.waitFor(leased).shot("leased-device-options").lookAcrossWidths();
    // An option's details close by their OK, by Return and by Escape.
    j.alertClosesBy(Journey::copy("Learn more"), {Journey::word("OK"), "Return", "Escape"});
    j.click(leased).click(next);
    j.waitFor(cartTitle).lookAcrossWidths();
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["itemId"], "ITEM-TP13-256-MID");
    EXPECT_EQ((*cart)["packages"][0]["contractId"], "ITEM-TP13-256-MID-FIN36");

    // The cart's details, and the cart again from the bar's Cart icon on the Dashboard.
    // Turning the leased phone in costs $120.50 today: the cart's total due today counts it.
    j.waitFor("$120.50");
    j.click(Journey::word("Details", "LocalizableAccessibility")).waitFor(Journey::word("Cart.Details.Title")).lookAcrossWidths();
    // The day's lines name the phone turned in, the line's own, never the one bought.
    j.click(Journey::copy("Due today")).waitForContaining(Journey::copy("Your current device")).shot("cart-details-today");
    EXPECT_EQ(j.shownContaining(Journey::copy("Your current device")),
              std::vector<std::string>{"Testphone 12 " + Journey::copy("Your current device")});
    j.click(Journey::word("Back")).waitFor(cartTitle);
    j.click(Journey::word("Cancel")).waitFor(browse);
    j.click(Journey::word("Tab.Dashboard")).waitFor(greeting).lookAcrossWidths();
    j.click(Journey::word("Accessibility.NavBarCartIcon.Label", "LocalizableAccessibility")).waitFor(cartTitle);
    j.waitFor("Testphone 13");

    // The checkout: the preselected financing offer, the personal information
    // as it stands, and a pickup at the Lakeview store found by name and by ZIP code.
    const std::string pickUp = Journey::copy("Pick up in a store");
    j.click(Journey::copy("Checkout", "chkOutBtnTxt")).waitFor(Journey::copy("Recommended")).lookAcrossWidths();
    j.click(next).waitFor(Journey::copy("Billing address")).lookAcrossWidths();
    j.click(next).waitFor(pickUp).lookAcrossWidths();
    // No store within reach of Alex's Springfield address has the phone; the
    // person looks for one by name and by ZIP code and chooses Lakeview.
    const std::string findStore = Journey::copy("Find a store", "bopuisFindStoreText");
    j.click(pickUp).waitFor(findStore).shot("pickup").click(findStore);
    j.type(storeSearch, "Lakeview").press("Return").waitFor(store);
    j.type(storeSearch, "60613").press("Return").waitFor("1.0 mi.");
    j.click(store).waitFor(Journey::copy("Choose this store")).lookAcrossWidths();
    // The pickup panel offers the store and nothing else of the locator's:
    // its favourite would search every store, stock or none, and its
    // directions and call lead out of the checkout.
    j.shot("pickup-panel");
    for (const char* locators : {"FindStore.Favorite.Button.Unselected", "FindStore.Directions.Button", "FindStore.Call.Button"}) {
        EXPECT_FALSE(j.shows(Journey::word(locators))) << "the pickup panel shows the locator's " << Journey::word(locators);
    }
    j.click(Journey::copy("Choose this store")).waitFor(Journey::copy("Pickup day")).lookAcrossWidths();
    // The store chosen heads the change of store even where a new search does
    // not find it, and its row shows it in the panel as the store chosen: the
    // locator looked it up in that search's answer alone, and showed nothing.
    j.click(Journey::copy("Change store", "bopuisChangeStoreText")).waitFor(storeSearch);
    j.type(storeSearch, "Midtown").press("Return").waitFor("Veltro Midtown");
    j.click(store).waitFor(Journey::copy("Store selected")).shot("chosen-store-panel");
    j.click(Journey::word("Cancel")).waitFor(Journey::copy("Pickup day"));
    // The later day, cut at the edge of its row, chosen: the row brings it
    // into the middle of its room, as far as it scrolls, all of it in sight.
    const std::string laterDay = j.sandbox().shownDay(2);
    j.scrollToEnd().click(laterDay).waitUntil([&j, &laterDay] { return j.shownWholeAt(laterDay).has_value(); },
                                "the chosen later day drawn whole in its row");
    j.click(j.sandbox().shownDay(1)).click("9:30 AM");
    j.click(next).waitFor(placeOrder);
    // The order's personal information is the signed-in person's own: Alex's
    // name and the e-mail address of Alex's profile.
    j.waitFor("Alex Rivera").waitForContaining("owner1@example.com").lookAcrossWidths();
    const auto sections = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(sections);
    for (const char* section : {"HC_OFFERS_INFO", "CONTACT_INFO", "DELIVERY_INFO"}) {
        const auto& complete = (*sections)["complete"];
        EXPECT_NE(std::find(complete.begin(), complete.end(), section), complete.end()) << section;
    }

    // A new card, typed, with its billing address in Chicago.
    const std::string addPayment = Journey::copy("Add a payment method");
    j.scrollToEnd().clickNth(edit, 2).waitFor(addPayment).lookAcrossWidths();
    j.click(addPayment).waitFor(cardNumber).lookAcrossWidths();
    // The name as the card has it, with its apostrophe, hyphen and accent.
    const std::string holder = "Alex O'Brien-Pe\xC3\xB1" "a";
    j.type(Journey::copy("Name on card"), holder);
    j.type(cardNumber, "4111 1111 1111 1111");
    j.click(Journey::copy("Expiration date")).waitFor(done);
    j.click(journeys::ShownTexts::monthName(9)).click("2029").click(done);
    j.type(zipCode, "60613").type(Journey::copy("Security code"), "123");
    // The card's billing address opens filled with the address the order
    // offers, and is taken as it stands; the card's row then shows it whole,
    // its heading above its two lines.
    j.click(edit).waitFor(streetAddress).waitFor("12 Main St").lookAcrossWidths();
    j.click(next).waitFor(cardNumber).waitForContaining("New York, NY 10001").lookAcrossWidths();
    EXPECT_FALSE(j.shows(Journey::copy("Incomplete"))) << "the billing address taken";
    j.shot("card-billing-address-taken");
    j.click(edit).waitFor(streetAddress);
    j.type(streetAddress, "1200 W Addison St").type(Journey::copy("Apt, suite or unit"), "Apt 3");
    j.type(Journey::copy("City"), "Chicago").click("NY").waitFor(done).click("IL").click(done);
    j.type(zipCode, "60613").shot("billing-address");
    j.click(next).waitFor(cardNumber);
    // The summary pays with the card just added: its date and its billing address.
    j.click(next).waitFor("09/29").waitForContaining("1200 W Addison St Apt 3");

    // Placing the order accepts its terms; a double click confirms it once,
    // and its second click, landing on the confirmation the moment it comes
    // into sight, does nothing there (its OK, or the order's details, sit
    // where Place order was).
    j.scrollToEnd().doubleClickIntoTheNextScreen(placeOrder);
    j.waitForContaining("ORD-");
    j.shot("after-the-double-click");
    EXPECT_EQ(j.screen(), "OrderConfirmationViewController") << "the confirmation stays, nothing over it";
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    const auto payment = j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/payment");
    ASSERT_EQ(payment.size(), 1u);
    EXPECT_NE(payment[0]["body"].get<std::string>().find("Addison"), std::string::npos) << "paid with the new card";
    const auto paid = nlohmann::json::parse(payment[0]["body"].get<std::string>(), nullptr, false);
    const auto card = paid.is_object() ? paid.value("orderCreditCardInfo", nlohmann::json::object()) : nlohmann::json();
    EXPECT_EQ(card.is_object() ? card.value("nameOnCard", "") : "", holder)
        << "the name on the card reaches the server as typed: " << payment[0]["body"];
    j.shot("confirmation").lookAcrossWidths();
    // What follows the order comes under the headings the content gives it
    // (the order takes no protection: no next steps of one), and the monthly
    // device credit the order earned says when it starts.
    j.waitFor(Journey::copy("Your trade-in"));
    j.waitFor(Journey::copy("Your promotions")).waitForContaining(Journey::copy("Monthly device credit") + ":");
    const auto promotion = j.shownContaining(Journey::copy("Monthly device credit") + ":");
    ASSERT_EQ(promotion.size(), 1u);
    for (const char* said : {"$5.00", "36"}) EXPECT_NE(promotion[0].find(said), std::string::npos) << promotion[0];
    j.shot("promotions");
    // The pickup goes into the desktop's calendar by the confirmation's link:
    // the editor names the calendar and writes the hour in the desktop's
    // language, as every screen does; Cancel leaves the confirmation as it was.
    j.click(Journey::copy("Add to calendar")).waitFor(Journey::word("Desktop.Event.New"));
    j.waitFor(Journey::word("Desktop.Event.DefaultCalendar")).shot("calendar-event");
    j.click(Journey::word("Cancel")).waitGone(Journey::word("Desktop.Event.New"));
    // OK ends the flow at the root of the tab the cart was opened from.
    j.scrollToEnd().click(Journey::word("OK")).waitFor(greeting);
    const auto emptied = j.sandbox().document(kOwnerAccount, "cart");
    EXPECT_TRUE(!emptied || !emptied->contains("packages") || (*emptied)["packages"].empty()) << "the cart is empty";
    EXPECT_EQ(j.applicationLog().find("4111111111111111"), std::string::npos) << "the card number is never logged";
}

// Alex starts an upgrade, thinks better of it on the wall of phones: the
// menu's "Leave shopping" asks first, No keeps the wall, Yes brings the Shop
// back and a new start of the flow begins with a fresh choice of line. Alex
// then looks at what the Family tablet's line may buy, at its full price
// alone, and at a watch for a new line up to its protection.
TEST_P(UpgradeJourney, AlexLeavesTheShopFlowFromTheWallOfPhones) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    const std::string browse = Journey::copy("Browse devices");
    const std::string menu = Journey::word("Accessibility.NavBarOVerflowIcon.Lbl", "LocalizableAccessibility");
    const std::string leave = Journey::word("Sales.Leave.Shopping");
    const std::string question = Journey::word("Sales.Upgrade.Cancel.Message");
    j.click(Journey::word("Tab.Shop")).waitFor(browse);
    j.click(Journey::copy("All phones")).click("Alex's phone").waitFor("Testphone 13");

    j.click(menu).click(leave).waitFor(question);
    j.shot("question");
    j.click(Journey::word("No")).waitGone(question).waitFor("Testphone 13");
    j.click(menu).click(leave).waitFor(question);
    j.click(Journey::word("Yes")).waitFor(browse);
    EXPECT_FALSE(j.shows("Testphone 13"));
    // The session is new: the flow starts again at the choice of a line.
    j.click(Journey::copy("All phones")).waitFor("Alex's phone");

    // The Family tablet may be replaced at its full price alone: its row says
    // from when it may be upgraded, the date a space after the words' colon;
    // its options offer the full price and no installments.
    j.click(Journey::word("Back")).waitFor(browse);
    j.click(Journey::copy("Tablets")).click(Journey::copy("All tablets")).waitFor("Family tablet");
    const std::string eligible = Journey::copy("Upgrade eligible on");
    j.waitForContaining(eligible).shot("tablet-line");
    const auto dated = j.shownContaining(eligible);
    ASSERT_EQ(dated.size(), 1u);
    // "Upgrade eligible on: 4/30/28", "Elegible para cambio de equipo el: 30 de abr de 2028".
    EXPECT_TRUE(std::regex_match(dated[0], std::regex(eligible + ": [0-9].+"))) << dated[0];
    j.click("Family tablet").waitFor("Testtab 12");
    j.click("Testtab 12").waitFor(Journey::copy("Add to cart"));
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Pay the full price")).shot("tablet-full-price");
    j.click(menu).click(leave).waitFor(question);
    j.click(Journey::word("Yes")).waitFor(browse);

    // A watch for a new line: its protection page heads the watch as a
    // device, not as a phone.
    j.click(Journey::copy("Watches")).click(Journey::copy("All watches")).waitFor("Testwatch 3");
    j.click("Testwatch 3").waitFor(Journey::copy("Add to cart"));
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Pay monthly for 24 months")).shot("watch-pricing");
    j.click(Journey::word("Continue")).waitFor("Unlimited Start");
    j.click("Unlimited Start").click(Journey::word("Continue")).waitFor(Journey::copy("Choose protection"));
    j.waitFor(Journey::copy("Your new device")).shot("watch-protection");
}

INSTANTIATE_TEST_SUITE_P(, UpgradeJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace upgrade_journey

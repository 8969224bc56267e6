#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace keyboard_upgrade_journey {

using journeys::Journey;
using journeys::SandboxProcess;

constexpr const char* kOwnerAccount = "100000001";

// Counts the mouse's presses, releases and wheel turns the window receives.
class MouseEvents final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous()) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: ++count; break;
            default: break;
        }
        return false;
    }
};

class KeyboardUpgradeJourney : public journeys::DesktopLanguage {};

// Waits for `text` in sight without scrolling: the keyboard's focus brings
// what it reaches into sight.
void see(Journey& j, const std::string& text) {
    j.waitUntil([&j, &text] { return j.shows(text); }, "\"" + text + "\" shows");
}

// Alex upgrades the phone with the keyboard alone once the window is open:
// the first run, the sign-in, the Shop's wall, a Testphone 13 256 GB in
// Midnight on 36 months with a trade-in and protection, the leased phone paid
// off on the bill, the cart, the checkout with a pickup at the Lakeview store,
// paid by the card on file, and the order placed to its confirmation, which
// shows the bill while the payoff runs and after it. No mouse event reaches
// the window. The desktop speaks English or Spanish.
TEST_P(KeyboardUpgradeJourney, AlexUpgradesThePhoneWithTheKeyboardAlone) {
    Journey j;
    j.launch();
    MouseEvents mouse;
    qApp->installEventFilter(&mouse);

    // Each page of the first run is answered with its Continue; the tab bar ends it.
    j.answerTheFirstRunByKeys();
    const std::string next = Journey::word("Continue");
    const std::string signIn = Journey::word("Overflow.Login");
    see(j, Journey::word("Tab.Dashboard"));
    j.tabTo(Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility")).press("Return");
    see(j, signIn);
    j.tabTo(signIn).press("Return");
    const std::string userName = Journey::word("Login.Username.PlaceHolder");
    see(j, userName);
    j.tabTo(userName).typeKeys("owner1");
    j.tabTo(Journey::word("Login.Password.PlaceHolder")).typeKeys(Journey::passwordOf("owner1"));
    j.tabTo(Journey::word("Settings.SignIn")).press("Return");
    see(j, Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    // The Shop's phones for the line to upgrade.
    j.tabTo(Journey::word("Tab.Shop")).press("space");
    see(j, Journey::copy("Browse devices"));
    j.tabTo(Journey::copy("Phones")).press("Return");
    j.tabTo(Journey::copy("All phones")).press("Return");
    see(j, Journey::copy("Which line is this device for?"));
    j.tabTo("Alex's phone").press("Return");
    see(j, "Testphone 13");
    j.shot("wall");
    j.tabTo("Testphone 13").press("Return");
    see(j, Journey::copy("Add to cart"));
    j.shot("device");
    // The storage and colour choosers step by the arrows; Midnight comes chosen.
    j.tabTo("256 GB").press("Right");
    see(j, "$25.00");
    see(j, Journey::copy("Color") + " - " + Journey::copy("Midnight"));
    j.tabTo(Journey::copy("Add to cart")).press("Return");
    see(j, Journey::copy("Pay monthly for 36 months with a trade-in"));
    j.shot("pricing");
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Your current device"));
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Choose protection"));
    j.tabTo(Journey::copy("Select")).press("Return");
    see(j, Journey::copy("Turn in your leased device"));
    j.shot("lease");
    j.tabTo(Journey::copy("Pay it off monthly")).press("Return");
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Review your cart"));
    j.shot("cart");
    const auto cart = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(cart);
    ASSERT_EQ((*cart)["packages"].size(), 1u);
    EXPECT_EQ((*cart)["packages"][0]["itemId"], "ITEM-TP13-256-MID");
    EXPECT_EQ((*cart)["packages"][0]["contractId"], "ITEM-TP13-256-MID-FIN36");

    // The checkout: the preselected financing offer, the personal information as it stands.
    j.tabTo(Journey::copy("Checkout", "chkOutBtnTxt")).press("Return");
    see(j, Journey::copy("Recommended"));
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Billing address"));
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Pick up in a store"));
    j.shot("delivery");
    // A pickup at the Lakeview store, found by its ZIP code (none within
    // reach of Alex's Springfield address has the phone), on the first day
    // and time offered.
    const std::string findStore = Journey::copy("Find a store", "bopuisFindStoreText");
    j.tabTo(Journey::copy("Pick up in a store")).press("Return");
    see(j, findStore);
    j.tabTo(findStore).press("Return");
    see(j, Journey::word("FindStore.Searchbar.Placeholder"));
    j.tabTo(Journey::word("FindStore.Searchbar.Placeholder")).typeKeys("60613").press("Return");
    see(j, "1.0 mi.");
    j.shot("stores");
    j.tabTo("Veltro Lakeview").press("Return");
    see(j, Journey::copy("Choose this store"));
    j.tabTo(Journey::copy("Choose this store")).press("space");
    see(j, Journey::copy("Pickup day"));
    j.shot("pickup");
    // Choosing the day draws the times anew; the focus stays among the days.
    j.tabTo(j.sandbox().shownDay(1)).press("Return");
    j.shot("day-chosen");
    j.tabTo("9:30 AM").press("Return");
    j.tabTo(next).press("Return");
    see(j, Journey::copy("Order summary"));
    // Due today: the $100.00 down and the tax of the Lakeview store's ZIP
    // code, 10.25 %, where the phone is picked up (at Alex's Springfield
    // address, 7 %, it would be $107.00): $110.25; the leased phone is paid
    // off on the bill.
    see(j, "$110.25");
    // The order's personal information is the signed-in person's own.
    see(j, "Alex Rivera");
    j.shot("summary");
    const auto sections = j.sandbox().document(kOwnerAccount, "cart");
    ASSERT_TRUE(sections);
    for (const char* section : {"HC_OFFERS_INFO", "CONTACT_INFO", "DELIVERY_INFO"}) {
        const auto& complete = (*sections)["complete"];
        EXPECT_NE(std::find(complete.begin(), complete.end(), section), complete.end()) << section;
    }
    // The card on file pays, with its security code typed.
    j.tabTo(Journey::copy("Security code")).typeKeys("123");
    j.tabTo(Journey::copy("Place order"));
    j.shot("place-order-focused");
    EXPECT_TRUE(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").empty()) << "nothing ordered yet";
    j.press("Return");
    j.waitUntil([&j] { return !j.shownContaining("ORD-").empty(); }, "the order's confirmation shows");
    j.shot("confirmation");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/confirm").size(), 1u);
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/inappupgrade/orders/*/payment").size(), 1u);
    EXPECT_EQ(mouse.count, 0) << "the mouse was used";

    // Read further down by the wheel: the confirmation's totals, $110.25 paid
    // today, each bill while the leased phone's $20.00 a month runs (months
    // 2 to 24) and the bills from month 25. The Recommended offer's $100.00
    // down comes off its 24 installments ($4.17 each): the phone's $25.00 a
    // month is $20.83, less the $5.00 device credit and with the protection's
    // $15.00, $30.83; with the leased phone's $20.00, $50.83.
    j.waitFor(Journey::copy("Months 2 to 24")).waitFor("$50.83");
    j.waitFor(Journey::copy("From month 25")).waitFor("$30.83");
    j.waitFor(Journey::copy("Paid today")).waitFor("$110.25");
    j.shot("confirmation-totals");
    // The protection taken says what follows the order under the content's heading.
    j.waitFor(Journey::copy("What happens next"));
}

INSTANTIATE_TEST_SUITE_P(, KeyboardUpgradeJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace keyboard_upgrade_journey

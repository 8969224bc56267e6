#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace by_ear_address_journey {

using journeys::Journey;

constexpr const char* kOwnerAccount = "100000001";

class ByEarAddressJourney : public journeys::DesktopLanguage {};

// Alex, by keys with a screen reader on, opens the profile from the menu and
// moves the billing address to another city and state: each field is heard
// once by its caption (no panel of the same name around it), Tab passes the
// state without opening its list, Return opens it by its name, the arrow
// picks the next state, Return closes it back on the field with the state
// picked; the notice on the other lines' addresses is heard once, as the
// link it is; of the address found, the one choice, Tab goes on to Cancel and
// Save, which saves it. Then the lines' addresses: a line is heard once, by
// its box, with its number and address, and Space ticks it. The desktop speaks English or Spanish,
// and so do the reader's words for a state.
TEST_P(ByEarAddressJourney, AlexChangesTheBillingAddressStateByKeys) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string readOnly = readerSays("read only", "sólo lectura");
    const std::string on = readerSays("checked", "marcada");
    const std::string off = readerSays("not checked", "no marcada");
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInFromTheMenuByKeys("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string profile = Journey::copy("Your profile");
    j.tabTo(menu).press("Return").waitFor(profile);
    j.tabTo(profile).press("Return").waitFor(word("AccountPreferences.AccountTitle"));
    const std::string edit = word("AccountPreferences.EditButtonTitle") + " " + word("AccountPreferences.BillingInfoTitle");
    // The row's button tells the address it changes, as the row shows it.
    j.tabTo(edit).heard(edit + " push button.").heard("100 N 5th St, Springfield, IL 62701, 555-555-0100.");
    j.press("Return").waitFor(word("BillingInfo.Address1Title"));

    // Alex moves to Indianapolis: each field, its text selected as Tab comes to it, is typed over.
    const std::string street = word("BillingInfo.Address1Title");
    const std::string city = word("BillingInfo.CityTitle");
    const std::string state = word("BillingInfo.StateTitle");
    j.tabTo(street).heardWithout(street + " text", "panel");
    j.typeKeys("200 E Washington St");
    j.tabTo(city).heardWithout(city + " text", "panel");
    j.typeKeys("Indianapolis");
    // Tab comes to the state, picked and not typed, without opening its list.
    j.press("Tab").heardWithout(state + " " + readOnly + " text", "panel").heard("IL");
    j.press("Return").waitFor(word("Done")).heard(state + " dialog");
    j.tabTo(state).heard("IL.");
    j.press("Down").heardExactly("IN.");
    j.shot("state-picked");
    // Return on the list takes the pick as Done does: back on the field, which now says the state picked.
    j.press("Return").waitGone(word("Done"));
    j.heard(state + " " + readOnly + " text").heard("IN");
    j.press("Tab").heard(word("BillingInfo.ZipCodeTitle") + " text");
    j.typeKeys("46204");
    // The notice that explains the other lines' addresses is one link, said once as a link.
    const std::string explained = word("Change.Address.Subscriber.Alert");
    j.tabTo(explained).heardWithout(explained + " link", readOnly);

    // The address found is the one choice; the heading and the row of buttons are no stops.
    j.tabTo(word("Continue")).press("Return").waitFor(word("BillingAddressConfirmationInfo.Title"));
    j.tabTo("200 E WASHINGTON ST, INDIANAPOLIS, IN, 46204").press("Tab").heardExactly(word("Cancel") + " push button.");
    j.press("Tab").heardExactly(word("Save") + " push button.");
    j.press("Return").waitFor(word("BillingInfo.Updated")).heard(word("BillingInfo.Updated"));
    j.shot("updated");
    j.press("Return").waitGone(word("BillingInfo.Updated"));
    j.tabTo(edit).heard("200 E WASHINGTON ST, INDIANAPOLIS, IN 46204, 555-555-0100.");

    // The lines' addresses (the new one for all of them, as the switch was
    // on): each line is one stop, its box, said with its number and address;
    // Space ticks it and says so.
    const std::string lines = word("AccountPreferences.EditButtonTitle") + " " + word("Profile.Subscriber.Addresses");
    j.tabTo(lines).press("Return").waitFor("Jordan's phone");
    j.tabTo("Jordan's phone").heardExactly("Jordan's phone check box " + off + ".");
    j.heardExactly("555-555-0103, 200 E Washington St, Indianapolis, IN 46204.");
    j.press("space").heardExactly(on);
    j.shot("line-ticked");
    // Select all ticks the rest: the count is told, as no box in focus changed.
    const std::string selectAll = word("Change.Address.SelectAll");
    j.tabTo(selectAll).press("space").heard(Journey::wordWith("Change.Address.Multiple.Subscriber.Selected", {"4"}));

    // The chosen lines' new address, to its end: the form, the state picked
    // by its letters, the address found, and what was changed.
    j.tabTo(word("Continue")).press("Return").waitFor(word("Change.Address.Subscriber.Alert.Title"));
    j.heard(word("AccountPreferences.EditProfileTitle"));
    j.tabTo(street).heardWithout(street + " text", "panel");
    j.typeKeys("88 River Road");
    j.tabTo(city).typeKeys("Peoria");
    j.press("Tab").heard(state + " " + readOnly + " text");
    // Opened a second time, the picker is still said by what it picks.
    j.press("Return").waitFor(word("Done")).heard(state + " dialog");
    j.tabTo(state).typeKeys("il").heard("IL.");
    j.press("Return").waitGone(word("Done"));
    j.heard(state + " " + readOnly + " text").heard("IL");
    j.press("Tab").heard(word("BillingInfo.ZipCodeTitle") + " text");
    j.typeKeys("61602");
    j.tabTo(word("Continue")).press("Return").waitFor(word("BillingAddressConfirmationInfo.Title"));
    j.tabTo("88 RIVER ROAD, PEORIA, IL, 61602").press("Tab").heardExactly(word("Cancel") + " push button.");
    j.press("Tab").heardExactly(word("Save") + " push button.");
    j.press("Return").waitFor(word("Change.Address.Success.Alert.Title"));
    std::string changed = word("Profile.Subscriber.Address.Success.Message");
    changed.replace(changed.find("%d"), 2, "4");
    j.heard(word("Change.Address.Success.Alert.Title")).heard(changed);
    j.shot("lines-updated");
    j.press("Return").waitGone(word("Change.Address.Success.Alert.Title"));
    j.waitFor(word("AccountPreferences.AccountTitle"));
    const auto billing = j.sandbox().document(kOwnerAccount, "billing");
    ASSERT_TRUE(billing);
    const auto& address = (*billing)["billingContact"]["address"];
    EXPECT_EQ(address["city"], "INDIANAPOLIS");
    EXPECT_EQ(address["state"], "IN");
    EXPECT_EQ(address["zip"], "46204");
}

INSTANTIATE_TEST_SUITE_P(, ByEarAddressJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_address_journey

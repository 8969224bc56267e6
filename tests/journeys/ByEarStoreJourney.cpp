#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace by_ear_store_journey {

using journeys::Journey;

class ByEarStoreJourney : public journeys::DesktopLanguage {};

// Alex, by keys with a screen reader on, opens Find a store from Support and
// turns its Sales filter off and on again: the filter is heard as a box
// ticked while it is on, and each turn is said. Then the stores near a ZIP
// code, heard as they come, and one store's details: its name, address,
// hours and services. Then the map, heard by its name, moved by its keys,
// each move told, until it offers the stores where it shows, and those found. The desktop
// speaks English or Spanish, and so does the reader's word for the state.
TEST_P(ByEarStoreJourney, AlexTurnsAStoreFilterOffAndOnAndHearsTheStoresFound) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string on = readerSays("checked", "marcada");
    const std::string off = readerSays("not checked", "no marcada");
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.tabTo(word("Tab.Support")).press("space").waitFor(word("FindStore.Page.Title"));
    const auto sales = word("FindStore.Sales.Filter");
    j.tabTo(word("FindStore.Page.Title")).press("Return").waitFor(sales);
    j.heard("notification " + word("FindStore.Page.Title"));
    j.tabTo(sales).heard(sales + " check box " + on);
    j.press("space").heardExactly(off);
    j.shot("sales-off");
    j.press("space").heardExactly(on);

    // The stores found for a ZIP code are told as the list comes in, by its
    // heading and their names; a store opened is told by its details.
    const auto search = word("FindStore.Searchbar.Placeholder");
    j.tabTo(search).typeKeys("60613").press("Return");
    j.waitFor(Journey::wordWith("FindStore.SectionHeader.UserSeach", {"60613"}));
    j.heard("notification " + Journey::wordWith("FindStore.SectionHeader.UserSeach", {"60613"}) + ": Veltro Lakeview");
    j.shot("stores-found");
    j.tabTo("Veltro Lakeview").press("Return").waitFor(word("FindStore.Directions.Button"));
    // Told whole: its name, distance, address and phone, its hours and services.
    j.heard("notification Veltro Lakeview. 1.0 mi. 3100 N Clark St. Chicago, IL 60657. 312-555-0101. " +
            word("FindStore.StoreHours.Header") + ": " + Journey::copy("Mon-Sat 9-21") + ". " +
            word("FindStore.RepairHours.Header") + ": " + Journey::copy("Mon-Fri 10-18") + ". " + word("FindStore.Sales.Filter") + ", " + word("FindStore.Repair.Filter") + ", " +
            word("FindStore.Payment.Filter"));
    j.shot("store-details");

    // The map is heard by its name and moved by its keys: farther out, then
    // west, well past where the stores were searched, it offers to find the
    // stores where it shows, and they are told as they come.
    const auto map = Journey::word("Accessibility.FindStore.Map.Lbl", "LocalizableAccessibility");
    const auto here = word("FindStore.FindStoresHere.Button");
    const auto inThisArea = word("FindStore.SectionHeader.LatLongSearch");
    j.tabTo(map, true).heard(map);
    // Each move by its keys is told.
    j.press("minus").heard("notification " + Journey::word("Accessibility.Map.Farther", "LocalizableAccessibility"));
    j.press("Left").press("Left").press("Left").waitFor(here);
    j.shot("map-moved-by-keys");
    // Heard before the list is looked at: scrolling to it is input of its own.
    j.tabTo(here).heard(here).press("Return").heard("notification " + inThisArea + ": Veltro Lakeview");
    j.waitFor(inThisArea);
    j.shot("stores-in-this-area");
}

INSTANTIATE_TEST_SUITE_P(, ByEarStoreJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_store_journey

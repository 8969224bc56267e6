#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace by_ear_store_journey {

using journeys::Journey;

class ByEarStoreJourney : public journeys::DesktopLanguage {};

// Alex, by keys with a screen reader on, opens Find a store from Support and
// turns its Sales filter off and on again: the filter is heard as a box
// ticked while it is on, and each turn is said. The desktop speaks English
// or Spanish, and so does the reader's word for the state.
TEST_P(ByEarStoreJourney, AlexTurnsAStoreFilterOffAndOnAndHearsIt) {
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
}

INSTANTIATE_TEST_SUITE_P(, ByEarStoreJourney, ::testing::ValuesIn(journeys::DesktopLanguage::locales()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_store_journey

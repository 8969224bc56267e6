#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <string>

#include <gtest/gtest.h>

namespace by_ear_web_page_journey {

using journeys::Journey;

class ByEarWebPageJourney : public journeys::DesktopLanguage {};

// Alex, by keys with a screen reader on, opens the privacy policy from
// Settings and reads it: Tab goes into the page, said as the document it
// is, and Down reads it a block at a time, its heading, then its first
// paragraph. The desktop speaks English or Spanish, and so does the page.
TEST_P(ByEarWebPageJourney, AlexReadsThePrivacyPolicyByKeys) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    const std::string policy = word("Settings.Privacy.PrivacyPolicy");
    const std::string page = Journey::copy("Privacy Policy");
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.tabTo(menu).press("Return").waitFor(word("Settings.Title"));
    j.tabTo(word("Settings.Title")).press("Return").waitFor(policy);
    j.tabTo(policy).press("Return").waitForWebPage(page);
    j.tabIntoWebPage(page).heard(page + " document web");
    // The page's own words, in the page's language.
    const std::string first = readerSays("This policy tells what information Veltro Wireless collects",
                                         "Esta política explica qué información recopila Veltro Wireless");
    const std::string heading = readerSays("Veltro Wireless Privacy Policy", "Política de privacidad de Veltro Wireless");
    j.press("Down").heard(heading);
    j.press("Down").heard(first);
    j.shot("read");
}

INSTANTIATE_TEST_SUITE_P(, ByEarWebPageJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_web_page_journey

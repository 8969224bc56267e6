#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include "Platform/Qt/QtDesktopLinks.hpp"

namespace app_update_journey {

using journeys::Journey;

class AppUpdateJourney : public journeys::DesktopLanguage {};

// The carrier has released a newer MyVeltro than the one on Alex's desktop:
// the start asks for the update, and "Update now" hands the store's link to
// the desktop, which has no browser here and says so with the link.
TEST_P(AppUpdateJourney, UpdateNowAnswersWithTheStoresLink) {
    const std::string asked = Journey::word("EmergencyMessage.ForceUpdate.Title");
    Journey j;
    ASSERT_TRUE(j.sandbox().control("version", {{"version_num", "9.0.0"}}));
    j.launch();
    j.waitFor(asked).waitFor(Journey::word("EmergencyMessage.ForceUpdate.Subtitle"));
    j.shot("update-asked");
    j.click(Journey::word("App.Update.Now")).waitFor(platform::QtDesktopLinks::linkNotOpenedTitle());
    j.waitFor("https://apps.veltro.example/myveltro");
    j.shot("store-link");
    j.click(Journey::word("OK")).waitGone(platform::QtDesktopLinks::linkNotOpenedTitle());
    EXPECT_TRUE(j.shows(asked)) << "the update is still asked for";
}

INSTANTIATE_TEST_SUITE_P(, AppUpdateJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace app_update_journey

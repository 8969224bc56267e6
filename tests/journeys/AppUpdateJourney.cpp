#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include "Platform/Qt/QtDesktopLinks.hpp"

namespace app_update_journey {

using journeys::Journey;

// The carrier has released a newer MyVeltro than the one on Alex's desktop:
// the start asks for the update, and "Update now" hands the store's link to
// the desktop, which has no browser here and says so with the link.
TEST(AppUpdateJourney, UpdateNowAnswersWithTheStoresLink) {
    Journey j;
    ASSERT_TRUE(j.sandbox().control("version", {{"version_num", "9.0.0"}}));
    j.launch();
    j.waitFor("Update needed").waitFor("Install the latest version to keep using MyVeltro.");
    j.click("Update now").waitFor(platform::QtDesktopLinks::linkNotOpenedTitle());
    j.waitFor("https://apps.veltro.example/myveltro");
    j.shot("store-link");
    j.click("OK").waitGone(platform::QtDesktopLinks::linkNotOpenedTitle());
    EXPECT_TRUE(j.shows("Update needed")) << "the update is still asked for";
}

} // namespace app_update_journey

/*
 * Checks the banner shown when a web page cannot be reached: its texts and picture, what a tap on
 * it does, and its size. Each banner comes from the make function, which takes the message and,
 * optionally, an action to run on a tap.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro::testing {
namespace connection_failed_alert_view_tests {

TEST(ConnectionFailedAlertViewTest, AnEmptyMessageShowsTheDefaultTextAndAnyOtherIsKept) {
    // Only a truly empty message is replaced. Two spaces count as a message and are shown as they
    // are.
    for (const auto& [message, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", getLocalizedString("Error.Web.Connection.Failed")}, {"  ", "  "}, {"Try later", "Try later"}}) {
        auto banner = ConnectionFailedAlertView::make(message);
        ASSERT_TRUE(banner->errorTextLbl());
        EXPECT_EQ(banner->errorTextLbl()->text(), shown);
        EXPECT_EQ(banner->errorRefreshLbl()->text(), getLocalizedString("Error.Connection.Refresh"));
        // Both sides of the comparison above come from the same lookup, so they would also agree
        // on an empty text. This check rules that out.
        EXPECT_FALSE(banner->errorRefreshLbl()->text().empty());
        EXPECT_EQ(banner->errorImage()->image()->name, "icon-refresh");
        // The untitled button over the picture is said as its caption.
        EXPECT_EQ(platform::AccessibleName::of(*banner->errorActionBtn()), getLocalizedString("Error.Connection.Refresh"));
    }
}

TEST(ConnectionFailedAlertViewTest, EachTapHidesTheBannerAndRunsTheActionOnce) {
    int runs = 0;
    auto banner = ConnectionFailedAlertView::make("", [&runs] { ++runs; });
    for (int tap = 1; tap <= 2; ++tap) {
        // The first tap leaves the banner hidden. It is shown again before each tap, so the second
        // round proves that the second tap hid it.
        banner->setHidden(false);
        banner->errorActionBtn()->sendActions(platform::ControlEvent::touchUpInside);
        EXPECT_TRUE(banner->isHidden());
        EXPECT_EQ(runs, tap);
    }
    // The action is optional, and without one a tap still hides the banner.
    auto silent = ConnectionFailedAlertView::make("");
    silent->errorActionBtn()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_TRUE(silent->isHidden());
}

TEST(ConnectionFailedAlertViewTest, TheBannerKeepsTheScreensWidthOfTheMomentItWasMade) {
    auto screen = platform::Screen::main();
    const auto before = screen->bounds();
    screen->setBounds({0, 0, 414, 896});
    auto banner = ConnectionFailedAlertView::make("");
    // The main screen is shared, so its size is put back before the checks. A width still at 414
    // afterwards shows that the banner does not follow the screen.
    screen->setBounds(before);
    EXPECT_EQ(banner->frame().width, 414);
    EXPECT_EQ(banner->frame().height, ConnectionFailedAlertView::viewHt());
    EXPECT_EQ(banner->view()->frame().width, 414);
}

} // namespace connection_failed_alert_view_tests
} // namespace veltro::testing

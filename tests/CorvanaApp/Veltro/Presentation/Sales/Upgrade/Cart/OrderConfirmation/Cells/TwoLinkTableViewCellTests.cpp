/*
 * Takes one cell through three configure calls in a row, as table reuse would, and checks after
 * each what its two buttons show and run. Counters captured by the callbacks tell whose callback a
 * tap reached. They are not reset between steps, so each expected count builds on the taps before
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro::testing {
namespace two_link_cell_tests {

// A cell the table reuses shows each links row as that row says: its titles
// and its callbacks replace the earlier row's, an absent one clears it, and a
// row of another kind leaves them as they were.
TEST(TwoLinkTableViewCell, AReusedCellTakesEachLinksRowAsItSays) {
    auto loop = platform::TestRunLoop::install();
    auto window = std::make_shared<platform::Window>();
    auto screen = std::make_shared<platform::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto cell = std::make_shared<TwoLinkTableViewCell>();
    // Called by hand because the cell is built directly and not loaded from a nib.
    cell->awakeFromNib();
    screen->view()->addSubview(cell);
    int directions = 0;
    int calendar = 0;
    // A failed ASSERT leaves only this lambda, so the test goes on to its count checks.
    const auto tap = [](const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(platform::UIDriver::tapButton(button).ok()) << platform::UIDriver::lastResult().reason();
    };
    // An absent title and an empty one both read as "" here.
    const auto title = [](const std::shared_ptr<platform::Button>& button) {
        return button->title(platform::ControlState::normal).value_or("");
    };

    cell->configure(TwoButtonsDetailItem::make({.leftButtonTitle = "Directions",
                                                .rightButtonTitle = "Add to calendar",
                                                .leftBtnTapEventBlock = [&directions] { ++directions; },
                                                .rightBtnTapEventBlock = [&calendar] { ++calendar; }}));
    tap(cell->directionsButton());
    tap(cell->addToCalenderButton());
    EXPECT_EQ(directions, 1);
    EXPECT_EQ(calendar, 1);

    veltroui::ListRowItem::Params plain;
    plain.title = "Not a links row";
    cell->configure(veltroui::ListRowItem::make(std::move(plain)));
    EXPECT_EQ(title(cell->directionsButton()), "Directions");
    EXPECT_EQ(title(cell->addToCalenderButton()), "Add to calendar");
    // The count going from 1 to 2 shows that the callback survived, not just the title.
    tap(cell->directionsButton());
    EXPECT_EQ(directions, 2);

    int otherCalendar = 0;
    // Each button lacks one half: the left has a title but no callback, the right a callback but
    // no title.
    cell->configure(TwoButtonsDetailItem::make(
        {.leftButtonTitle = "Get directions", .rightBtnTapEventBlock = [&otherCalendar] { ++otherCalendar; }}));
    EXPECT_EQ(title(cell->directionsButton()), "Get directions");
    EXPECT_EQ(title(cell->addToCalenderButton()), "");
    // Tapped without the helper, so a refused tap does not fail the test; the counters decide.
    platform::UIDriver::tapButton(cell->directionsButton());
    EXPECT_EQ(directions, 2) << "the earlier row's directions ran";
    platform::UIDriver::tapButton(cell->addToCalenderButton());
    EXPECT_EQ(calendar, 1);
    EXPECT_EQ(otherCalendar, 1);
}

} // namespace two_link_cell_tests
} // namespace veltro::testing

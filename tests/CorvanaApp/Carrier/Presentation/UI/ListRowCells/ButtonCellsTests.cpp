/*
 * Checks the row with a left and a right button, and the pill-shaped button cell used in
 * collection views. The row is tried in two ways: shown by a table, where titles and callbacks
 * come from the item, and loaded straight from its nib, where the test sets them on the bar
 * itself. Taps go through UIDriver, whose result says whether the button accepted the touch, while
 * the callbacks record what actually ran.
 */
#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

using namespace veltro;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

namespace button_cells_tests {

using Colors = veltroui::Colors;

TEST(TwoButtonsCellTest, TitlesAndTapsComeFromTheItem) {
    list_row_table_fixture::ListRowTable rows;
    std::vector<std::string> taps;
    // Both callbacks append to one vector, so the final comparison proves which button ran which
    // callback as well as the order.
    auto cell = rows.showOne<TwoButtonsTableViewCell>(TwoButtonsDetailItem::make(
        {.id = "form", .action = rizirara::Action::SELF, .style = ListRowStyle::style1, .leftButtonTitle = "Cancel",
         .rightButtonTitle = "Save", .leftBtnTapEventBlock = [&] { taps.push_back("left"); },
         .rightBtnTapEventBlock = [&] { taps.push_back("right"); }}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->leftButton()->title(platform::ControlState::normal), "Cancel");
    EXPECT_EQ(cell->rightButton()->title(platform::ControlState::normal), "Save");
    EXPECT_EQ(cell->contentView()->backgroundColor(), Colors::appBackgroundColor());
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
    // UIDriver::tap fails on a disabled button, so the right one is enabled through the table's
    // manager before it is tapped. Here that happens after the row is shown, in the next test
    // before it; both orders must work.
    rows.manager->setRightButtonEnabled(true);
    EXPECT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_TRUE(platform::UIDriver::tap(cell->rightButton()));
    EXPECT_EQ(taps, (std::vector<std::string>{"left", "right"}));
}

TEST(TwoButtonsCellTest, AnItemWithoutTitlesOrCallbacksShowsTwoUntitledButtonsThatDoNothing) {
    list_row_table_fixture::ListRowTable rows;
    rows.manager->setRightButtonEnabled(true);
    auto cell = rows.showOne<TwoButtonsTableViewCell>(TwoButtonsDetailItem::make({.id = "bare"}));
    // A title the item leaves out reads as absent, not as an empty text.
    EXPECT_FALSE(cell->leftButton()->title(platform::ControlState::normal));
    EXPECT_FALSE(cell->rightButton()->title(platform::ControlState::normal));
    EXPECT_FALSE(cell->leftButton()->isHidden() || cell->rightButton()->isHidden());
    // The tap succeeds because the button is visible and enabled; with no callback set it must
    // simply run nothing.
    EXPECT_TRUE(platform::UIDriver::tap(cell->leftButton()));
    EXPECT_TRUE(platform::UIDriver::tap(cell->rightButton()));
    EXPECT_FALSE(cell->contentView()->backgroundColor()) << "no style leaves the background alone";
}

TEST(TwoButtonsCellTest, AFreeStandingBarFromTheNibRunsWhatTheScreenSets) {
    auto loop = platform::TestRunLoop::install();
    ApplicationListRowCells::registerAll();
    auto bar = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(platform::Nib::firstView(TwoButtonsTableViewCell::kNibName));
    ASSERT_TRUE(bar);
    int deletes = 0;
    bar->leftButton()->setTitle("Delete");
    bar->rightButton()->setTitle("Save");
    bar->rightButton()->setEnabled(false);
    // Set on the bar directly, with no item and no configure call, which is how a screen uses the
    // bar outside a table.
    bar->leftBtnTapEventBlock = [&] { ++deletes; };
    {
        testsupport::ShownScreen shown{bar};
        EXPECT_TRUE(platform::UIDriver::tap(bar->leftButton()));
        EXPECT_FALSE(platform::UIDriver::tap(bar->rightButton()));
        EXPECT_EQ(deletes, 1);
        // The superview must let go of the bar so that the local pointer is its last owner; the
        // expiry check below depends on that.
        bar->removeFromSuperview();
    }

    // The bar's buttons reach it weakly: a screen that drops the bar frees it.
    std::weak_ptr<TwoButtonsTableViewCell> weakBar = bar;
    // The button is kept alive on its own so that it can still send its event once the bar is
    // gone. The action then finds no bar, and deletes stays at 1.
    auto left = bar->leftButton();
    bar.reset();
    EXPECT_TRUE(weakBar.expired());
    left->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(deletes, 1);
}

TEST(ButtonCollectionCellTest, SelectedAndPlainLooks) {
    auto loop = platform::TestRunLoop::install();
    ApplicationListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ButtonCollectionViewCell>(platform::Nib::firstView(ButtonCollectionViewCell::kNibName));
    ASSERT_TRUE(cell);
    auto pill = cell->containerView();
    // These first checks read the cell as loaded, before any setSelected call: the nib alone must
    // already give it the unselected border and hide the image.
    EXPECT_TRUE(cell->imageView()->isHidden());
    EXPECT_EQ(pill->borderWidth(), 2);
    EXPECT_EQ(pill->borderColor(), Colors::buttonInactiveBackgroundColor());
    EXPECT_EQ(pill->cornerRadius(), ButtonCollectionViewCell::kPillHeight / 2) << "a capsule";
    EXPECT_TRUE(pill->clipsToBounds());

    cell->setSelected(false);
    EXPECT_EQ(pill->backgroundColor(), Colors::appWhiteColor());
    EXPECT_EQ(cell->titleLabel()->textColor(), Colors::appBlackColor());

    cell->setSelected(true);
    EXPECT_FALSE(cell->imageView()->isHidden());
    EXPECT_EQ(pill->backgroundColor(), Colors::appBlueColor());
    EXPECT_EQ(cell->titleLabel()->textColor(), Colors::appWhiteColor());
    // Selecting takes the border away by width alone, so going back to the plain look only has to
    // restore the width of 2.
    EXPECT_EQ(pill->borderWidth(), 0);
    EXPECT_EQ(pill->borderColor(), Colors::buttonInactiveBackgroundColor()) << "the border colour never changes";

    cell->setSelected(false);
    EXPECT_TRUE(cell->imageView()->isHidden());
    EXPECT_EQ(pill->borderWidth(), 2);

    // A radius worked out from this frame would be 30. Selecting the cell again must not recompute
    // it, so the value set at loading has to survive a change of size.
    pill->setFrame({0, 0, 112, 60});
    cell->setSelected(true);
    EXPECT_EQ(pill->cornerRadius(), ButtonCollectionViewCell::kPillHeight / 2) << "the radius is fixed when loaded";
}

} // namespace button_cells_tests

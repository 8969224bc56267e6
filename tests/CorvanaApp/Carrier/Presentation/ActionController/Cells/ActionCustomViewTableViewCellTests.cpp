/*
 * Loads the custom-view cell from its nib and checks two things: that colour and radius set on the
 * cell reach its background view, and that the background view holds one row's content at a time.
 * Both tests start from madeCell, which registers the nibs before it asks for the cell's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionCustomViewTableViewCell.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro::testing {
namespace action_custom_view_table_view_cell_tests {

// The cast gives null when the nib's first view is of another type.
std::shared_ptr<ActionCustomViewTableViewCell> madeCell() {
    ActionController::registerNibs();
    return std::dynamic_pointer_cast<ActionCustomViewTableViewCell>(
        platform::Nib::firstView(ActionCustomViewTableViewCell::kNibName));
}

// Light grey with corners of 10 until the rows say otherwise; the corners are
// rounded without cutting what the row shows.
TEST(ActionCustomViewTableViewCell, RoundsItsBackgroundWithoutCuttingTheContent) {
    auto cell = madeCell();
    ASSERT_TRUE(cell);
    const platform::Color grey{246.0 / 255.0, 246.0 / 255.0, 246.0 / 255.0, 1.0};
    EXPECT_EQ(cell->bgView()->backgroundColor(), grey);
    // The grey is already there before any layout pass; the radius is read only after one.
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), 10.0);
    cell->setRadius(20);
    cell->setBgColor(platform::Color::white());
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), 20.0);
    EXPECT_EQ(cell->bgView()->backgroundColor(), platform::Color::white());
    EXPECT_FALSE(cell->bgView()->clipsToBounds());
}

TEST(ActionCustomViewTableViewCell, ShowsOnlyTheContentOfItsCurrentRow) {
    auto cell = madeCell();
    auto first = std::make_shared<platform::View>();
    auto second = std::make_shared<platform::View>();
    cell->showContent(first);
    // Showing the same view again must not add it twice: the list has to equal {first}, not
    // {first, first}.
    cell->showContent(first);
    EXPECT_EQ(cell->bgView()->subviews(), std::vector<std::shared_ptr<platform::View>>{first});
    cell->showContent(second);
    EXPECT_EQ(cell->bgView()->subviews(), std::vector<std::shared_ptr<platform::View>>{second});
    // Null empties the background, so a row without content keeps nothing of the row before.
    cell->showContent(nullptr);
    EXPECT_TRUE(cell->bgView()->subviews().empty());
}

} // namespace action_custom_view_table_view_cell_tests
} // namespace veltro::testing

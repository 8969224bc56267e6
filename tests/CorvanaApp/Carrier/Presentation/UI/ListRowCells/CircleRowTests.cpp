#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCircleDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <gtest/gtest.h>

namespace veltro {
namespace circle_row_tests {

// Loaded from its nib the cell is a holder: configuring it with a circle row
// shows nothing of the row, and what its user sets stays.
TEST(ListRowLabelWithCircleViewCell, ShowsOnlyWhatItsUserSets) {
    auto loop = platform::TestRunLoop::install();
    ApplicationListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ListRowLabelWithCircleViewCell>(
        veltroui::VeltroUIUtils::getViewFromNib(ListRowLabelWithCircleViewCell::kNibName));
    ASSERT_TRUE(cell);
    cell->titleLabel()->setText("Midnight");
    cell->circleView()->setBackgroundColor(veltroui::Colors::appBlueColor());
    cell->setCircleViewLeadingConstraint(24);
    cell->configure(ListRowCircleDetailItem::make({.id = "c", .title = "Row title", .titleLabel = "Silver",
                                                   .circleColor = veltroui::Colors::appRedColor()}));
    EXPECT_EQ(cell->titleLabel()->text(), "Midnight");
    EXPECT_EQ(cell->circleView()->backgroundColor(), veltroui::Colors::appBlueColor());
    EXPECT_EQ(cell->circleViewLeadingConstraint(), 24);
}

} // namespace circle_row_tests
} // namespace veltro

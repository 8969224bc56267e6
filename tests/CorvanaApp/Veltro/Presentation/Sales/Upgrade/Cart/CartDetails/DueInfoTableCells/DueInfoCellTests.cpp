#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/DueInfoTableCells/DueInfoCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace veltro;

namespace due_info_cell_tests {

// A row loaded from its nib starts without its promotion marker and button;
// a tap on the button runs the handler the row was given, once a tap, and a
// row given none does nothing (its empty handler is never called).
TEST(DueInfoCellTest, TheInformationButtonRunsTheRowsHandlerAndNothingWithoutOne) {
    auto loop = platform::TestRunLoop::install();
    platform::Nib::unregisterAll();
    DueInfoCell::registerNib();
    auto cell = std::dynamic_pointer_cast<DueInfoCell>(Utils::getViewFromNib(DueInfoCell::kNibName));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->promoImage()->isHidden());
    EXPECT_TRUE(cell->infoButton()->isHidden());

    EXPECT_NO_THROW(cell->infoButton()->sendActions(platform::ControlEvent::touchUpInside));

    int runs = 0;
    cell->buttonTapEventBlock = [&runs] { ++runs; };
    cell->infoButton()->sendActions(platform::ControlEvent::touchUpInside);
    cell->infoButton()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(runs, 2);
    platform::Nib::unregisterAll();
}

} // namespace due_info_cell_tests

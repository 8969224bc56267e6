#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"

namespace centered_text_button_table_view_cell_tests {

using veltro::CenteredTextButtonTableViewCell;

// A button row gives its title and its tap; the next binding replaces the tap
// (none: a tap does nothing); an inactive row cannot be selected; any other
// row changes nothing.
TEST(CenteredTextButtonTableViewCellTest, ABindingGivesTheTitleAndReplacesTheTap) {
    CenteredTextButtonTableViewCell::registerNib();
    auto cell = std::dynamic_pointer_cast<CenteredTextButtonTableViewCell>(
        veltro::Utils::getViewFromNib(CenteredTextButtonTableViewCell::kNibName));
    ASSERT_TRUE(cell) << "the nib's first view is the cell";
    int taps = 0;
    veltroui::ListRowButtonItem::ButtonParams change;
    change.title = "Change";
    change.action = rizirara::Action::NAV;
    change.buttonTapEventBlock = [&taps] { ++taps; };
    cell->configure(veltroui::ListRowButtonItem::make(change));
    EXPECT_EQ(cell->actionButton()->title(platform::ControlState::normal), std::optional<std::string>("Change"));
    EXPECT_FALSE(cell->isSelectionDisabled());
    cell->actionButton()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, 1);

    veltroui::ListRowButtonItem::ButtonParams inactive;
    inactive.title = "Details";
    cell->configure(veltroui::ListRowButtonItem::make(inactive));
    cell->actionButton()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(cell->isSelectionDisabled());

    cell->configure(veltroui::ListRowItem::make({.title = "Plain"}));
    EXPECT_EQ(cell->actionButton()->title(platform::ControlState::normal), std::optional<std::string>("Details"));
    platform::Nib::unregisterAll();
}

} // namespace centered_text_button_table_view_cell_tests

/*
 * Checks one storage-size cell on its own: its blank start, its divider, the border that selection
 * draws, and the delivery of its taps. The tests call the cell's setters and fire its tap
 * recogniser directly, without a window. Each starts from a new cell, which is already set up when
 * make() returns.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCellTapHandler.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace size_cell_tests {

using veltro::SizeCell;

class CountingHandler : public veltro::SizeCellTapHandler {
public:
    // Records one entry per tap, so the list shows how many taps arrived as well as from which
    // cell.
    void sizeCellDidReceiveTap(const std::shared_ptr<SizeCell>& cell) override { tapped.push_back(cell.get()); }
    std::vector<const SizeCell*> tapped;
};

TEST(SizeCellTest, ANewCellIsBlankUnframedAndOfTheButtonSize) {
    auto cell = SizeCell::make();
    EXPECT_EQ(cell->sizeLabel()->text(), "");
    EXPECT_EQ(cell->borderWidth(), 0.0);
    EXPECT_EQ(cell->cornerRadius(), 0.0);
    EXPECT_EQ(cell->dividerViews().size(), 1u);
    EXPECT_EQ(cell->intrinsicContentSize(), (platform::Size{71.0, 40.0}));
    EXPECT_EQ(cell->layoutHints().width, 71.0);
    EXPECT_EQ(cell->layoutHints().height, 40.0);
}

// The divider is a thin line on the cell's left edge, centred on its height.
TEST(SizeCellTest, TheDividerLinesTheLeftEdge) {
    auto cell = SizeCell::make();
    const auto frame = cell->dividerViews()[0]->frame();
    EXPECT_DOUBLE_EQ(frame.x, 0.0);
    EXPECT_DOUBLE_EQ(frame.width, 1.0);
    EXPECT_DOUBLE_EQ(frame.height, 20.0);
    // The cell is 40 points high, so the middle of the line must lie at 20; with a height of 20 it
    // starts at y = 10.
    EXPECT_DOUBLE_EQ(frame.y + frame.height / 2.0, 20.0);
}

TEST(SizeCellTest, SelectionDrawsARoundedBorderInTheSelectionColour) {
    auto cell = SizeCell::make();
    cell->setSize("256 GB");
    cell->setSelected(true);
    EXPECT_EQ(cell->sizeLabel()->text(), "256 GB");
    EXPECT_EQ(cell->borderWidth(), 1.0);
    EXPECT_EQ(cell->cornerRadius(), 5.0);
    EXPECT_EQ(cell->borderColor(), veltroui::Colors::appBlueColor());
    // Changed while the cell is selected: the border on show must take the new colour without a
    // new selection.
    cell->setSelectionColor(platform::Color::systemRed());
    EXPECT_EQ(cell->borderColor(), platform::Color::systemRed());
    // Deselecting must take back both the border and the rounding, or the cell would not look like
    // a new one again.
    cell->setSelected(false);
    EXPECT_EQ(cell->borderWidth(), 0.0);
    EXPECT_EQ(cell->cornerRadius(), 0.0);
}

// Awoken from an interface file after construction, the cell sets itself up
// only once: one label, one divider, one tap recogniser.
TEST(SizeCellTest, AwakingAfterConstructionSetsUpOnlyOnce) {
    auto cell = SizeCell::make();
    // The cell was set up by make() already, so a second set-up would show as doubled counts
    // below. The two subviews are the label and the divider.
    cell->awakeFromNib();
    EXPECT_EQ(cell->dividerViews().size(), 1u);
    EXPECT_EQ(cell->gestureRecognizers().size(), 1u);
    EXPECT_EQ(cell->subviews().size(), 2u);
}

TEST(SizeCellTest, TapsReachAHandlerWhileItLivesSelectedOrNot) {
    auto cell = SizeCell::make();
    ASSERT_EQ(cell->gestureRecognizers().size(), 1u);
    const auto tap = cell->gestureRecognizers()[0];
    EXPECT_TRUE(tap->fire()) << "without a handler the tap is dropped";
    auto handler = std::make_shared<CountingHandler>();
    cell->setTapHandler(handler);
    tap->fire();
    cell->setSelected(true);
    tap->fire();
    // The same cell stands twice, once for the tap before it was selected and once for the tap
    // after.
    EXPECT_EQ(handler->tapped, (std::vector<const SizeCell*>{cell.get(), cell.get()}));
    handler.reset();
    EXPECT_EQ(cell->tapHandler(), nullptr);
    // The handler is gone by now, so this tap has no receiver and must simply be dropped, like the
    // first one.
    tap->fire();
}

} // namespace size_cell_tests

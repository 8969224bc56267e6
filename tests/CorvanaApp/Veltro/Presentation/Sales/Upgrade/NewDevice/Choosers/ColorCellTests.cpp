/*
 * Checks one colour swatch on its own: how it looks when new, how its outline follows the
 * selection, and where its taps go. The cell is driven directly through its setters and its tap
 * recogniser, with no window or screen. Each test makes a new cell, so no state passes between
 * them.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCellTapHandler.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace color_cell_tests {

using veltro::ColorCell;

class CountingHandler : public veltro::ColorCellTapHandler {
public:
    // Keeps the bare address, which is enough to tell which cell was tapped; the tests compare it
    // and never follow it.
    void colorCellDidReceiveTap(const std::shared_ptr<ColorCell>& cell) override { tapped.push_back(cell.get()); }
    std::vector<const ColorCell*> tapped;
};

// A new swatch: a black 30-point square with a shadow inside a 40-point cell,
// the outline as large as the cell and, until the first refresh, still shown.
TEST(ColorCellTest, ANewSwatchIsABlackSquareInsideItsOutline) {
    auto cell = ColorCell::make();
    EXPECT_EQ(cell->intrinsicContentSize(), (platform::Size{40.0, 40.0}));
    EXPECT_EQ(cell->colorView()->backgroundColor(), platform::Color::black());
    EXPECT_TRUE(cell->colorView()->hasShadow());
    EXPECT_EQ(cell->colorView()->layoutHints().width, 30.0);
    EXPECT_EQ(cell->colorView()->cornerRadius(), ColorCell::CORNER_RADIUS);
    const auto outline = cell->selectionOutlineView();
    EXPECT_EQ(outline->frame(), (platform::Rect{0.0, 0.0, 40.0, 40.0}));
    EXPECT_EQ(outline->borderWidth(), ColorCell::BORDER_WIDTH);
    EXPECT_EQ(outline->alpha(), 1.0);
    cell->setColor(veltroui::Colors::hexString("#1B2A4A"));
    EXPECT_EQ(outline->alpha(), 0.0) << "the first refresh hides the outline of an unselected swatch";
    EXPECT_EQ(cell->colorView()->backgroundColor(), veltroui::Colors::hexString("#1B2A4A"));
}

// The selection colour is changed while the cell is selected, so the border must be repainted at
// once and not only at the next selection.
TEST(ColorCellTest, TheOutlineShowsOnlyWhileSelectedInTheSelectionColour) {
    auto cell = ColorCell::make();
    cell->setSelected(true);
    EXPECT_EQ(cell->selectionOutlineView()->alpha(), 1.0);
    EXPECT_EQ(cell->selectionOutlineView()->borderColor(), veltroui::Colors::appBlueColor());
    cell->setSelectionColor(platform::Color::systemRed());
    EXPECT_EQ(cell->selectionOutlineView()->borderColor(), platform::Color::systemRed());
    cell->setSelectionText("Sky");
    EXPECT_EQ(cell->selectionOutlineView()->alpha(), 1.0) << "the name changes nothing visible";
    cell->setSelected(false);
    EXPECT_EQ(cell->selectionOutlineView()->alpha(), 0.0);
}

TEST(ColorCellTest, TapsReachAHandlerOnlyWhileItLives) {
    auto cell = ColorCell::make();
    // Exactly one recogniser also makes index 0 below the one that carries the tap.
    ASSERT_EQ(cell->gestureRecognizers().size(), 1u) << "the whole cell takes the tap";
    auto handler = std::make_shared<CountingHandler>();
    cell->setTapHandler(handler);
    cell->gestureRecognizers()[0]->fire();
    EXPECT_EQ(handler->tapped, (std::vector<const ColorCell*>{cell.get()}));
    // This drops the only strong reference. The second tap must then pass without a handler, and
    // the null tapHandler() shows that the cell held it weakly.
    handler.reset();
    cell->gestureRecognizers()[0]->fire();
    EXPECT_EQ(cell->tapHandler(), nullptr);
}

} // namespace color_cell_tests

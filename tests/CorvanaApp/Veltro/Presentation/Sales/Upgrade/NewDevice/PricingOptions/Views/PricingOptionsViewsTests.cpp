/*
 * Checks the two nib-loaded views of the pricing options on their own, with no screen or server.
 * Each test registers the nib and loads the view through Utils, then reads its outlets. For the
 * amounts cell the tests cover which of two competing layout constraints is active and who owns
 * the content; for the segmented view, its two-segment control.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/DueViewTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/SegmentedControl.hpp"

#include <memory>
#include <vector>

namespace veltro::testing {
namespace pricing_options_views_tests {

// The nib is registered before it is loaded. A failed load or a view of another class gives null,
// which the tests assert on.
std::shared_ptr<DueViewTableViewCell> loadedCell() {
    DueViewTableViewCell::registerNib();
    return std::dynamic_pointer_cast<DueViewTableViewCell>(Utils::getViewFromNib(DueViewTableViewCell::kNibName));
}

// Whichever switches ran, exactly the rule of the last one is in force, and
// the struck labels keep the hidden state the caller gave them.
TEST(DueViewTableViewCell, TheLastSwitchPutsExactlyItsLayoutInForce) {
    // No switch at all has to give the same layout as a last switch of false, so the cell starts
    // without room for struck amounts.
    struct Case {
        std::vector<bool> switches;
        bool struckRoom;
    };
    for (const auto& c : {Case{{}, false}, Case{{true}, true}, Case{{true, false}, false}, Case{{false, true}, true},
                          Case{{true, true}, true}, Case{{false, false}, false}}) {
        auto cell = loadedCell();
        ASSERT_TRUE(cell);
        // The two labels get opposite states, so a switch that hid or showed both would be caught
        // whichever way it went.
        cell->strikedDueTodayValue()->setHidden(true);
        cell->strikedDueMonthlyValue()->setHidden(false);
        for (bool show : c.switches) cell->showStrikedLabels(show);
        ASSERT_TRUE(cell->strikedValueToSuperViewConstraint());
        ASSERT_TRUE(cell->monthlyValueToSuperViewConstraint());
        EXPECT_EQ(cell->strikedValueToSuperViewConstraint()->isActive, c.struckRoom) << c.switches.size();
        // Exactly one of the two constraints is active at a time; with both or neither, the layout
        // would be contradictory or open.
        EXPECT_EQ(cell->monthlyValueToSuperViewConstraint()->isActive, !c.struckRoom) << c.switches.size();
        EXPECT_TRUE(cell->strikedDueTodayValue()->isHidden());
        EXPECT_FALSE(cell->strikedDueMonthlyValue()->isHidden());
    }
}

TEST(DueViewTableViewCell, TheNibConnectsEveryOutletAndTheCellHoldsOnlyItsContent) {
    auto cell = loadedCell();
    ASSERT_TRUE(cell);
    for (const auto& label : {cell->dueTodayLabel(), cell->dueTodayValueLabel(), cell->dueMonthlyLabel(),
                              cell->dueMonthlyValueLabel(), cell->strikedDueTodayValue(), cell->strikedDueMonthlyValue()}) {
        EXPECT_TRUE(label);
    }
    // The screens keep the content view only: its labels live on with it.
    auto content = cell->contentView();
    // Once the only strong pointer is reset, the weak one expires only if nothing, the content
    // view included, still owns the cell.
    std::weak_ptr<DueViewTableViewCell> weakCell = cell;
    cell.reset();
    EXPECT_TRUE(weakCell.expired());
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->subviews().empty());
}

TEST(SegmentedView, TheNibConnectsATwoSegmentControlAViewMadeInCodeHasNone) {
    SegmentedView::registerNib();
    auto loaded = std::dynamic_pointer_cast<SegmentedView>(Utils::getViewFromNib(SegmentedView::kNibName));
    ASSERT_TRUE(loaded);
    auto control = loaded->segmentControl();
    ASSERT_TRUE(control);
    ASSERT_EQ(control->numberOfSegments(), 2u);
    control->setTitle("Bring a number", 0);
    control->setTitle("New number", 1);
    EXPECT_EQ(control->titleForSegment(0), "Bring a number");
    EXPECT_EQ(control->titleForSegment(1), "New number");
    EXPECT_EQ(control->superview() ? true : false, true) << "the view's hierarchy holds the control";

    // Made from a frame, the view loads no nib, so its outlet stays null and callers have to check
    // it.
    const SegmentedView framed(platform::Rect{0, 0, 320, 44});
    EXPECT_FALSE(framed.segmentControl());
    EXPECT_EQ(framed.frame().width, 320);
}

} // namespace pricing_options_views_tests
} // namespace veltro::testing

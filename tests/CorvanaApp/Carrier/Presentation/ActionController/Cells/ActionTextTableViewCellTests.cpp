/*
 * Checks how the text cell turns its settings into what is seen: tint and enabled state into the
 * title's colour, rounding position into a background radius, a content mask and a separator.
 * cellAt builds each cell at a fixed size and, given a position, lays it out, since the tests read
 * the rounding after a layout pass. One parameterised suite pins the outcome of each position by
 * number, and a second compares a reused cell with a fresh one. The last test covers the raw
 * values of the positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/RoundingPosition.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro::testing {
namespace action_text_table_view_cell_tests {

using Corners = ActionTextTableViewCell::Corners;

// Set by cellAt on each cell, so a title in this colour shows the cell's own tint and not a
// default.
constexpr platform::Color kTint{0.1, 0.2, 0.9, 1.0};

// A text cell as its interface file makes it, 375 x 57, laid out at the position.
std::shared_ptr<ActionTextTableViewCell> cellAt(std::optional<RoundingPosition> position) {
    ActionController::registerNibs();
    auto cell = std::dynamic_pointer_cast<ActionTextTableViewCell>(
        platform::Nib::firstView(ActionTextTableViewCell::kNibName));
    // The frame is set before the layout pass because the expected mask is measured from this
    // width and height.
    cell->setFrame({0, 0, 375, ActionTextTableViewCell::cellHeight()});
    cell->setCellTintColor(kTint);
    // Without a position the layout pass is skipped too, which lets the grey test see the
    // background before and after its own first pass.
    if (position) {
        cell->setRoundingPosition(*position);
        cell->layoutIfNeeded();
    }
    return cell;
}

// The line has no accessor here and is found by its tag below the content view. Callers
// dereference the result at once, so the nib's line must carry this tag.
std::shared_ptr<platform::View> separatorOf(ActionTextTableViewCell& cell) {
    return cell.contentView()->viewWithTag(ActionTextTableViewCell::kSeparatorTag);
}

TEST(ActionTextTableViewCell, IsFiftySevenPointsHighAndAButtonInGreyUntilColoured) {
    EXPECT_DOUBLE_EQ(ActionTextTableViewCell::cellHeight(), 57.0);
    auto cell = cellAt(std::nullopt);
    EXPECT_EQ(cell->accessibilityTraits(), platform::AccessibilityTraits::button);
    const platform::Color grey{237.0 / 255.0, 237.0 / 255.0, 237.0 / 255.0, 1.0};
    EXPECT_EQ(cell->bgView()->backgroundColor(), grey);
    const platform::Color sand{0.9, 0.8, 0.6, 1.0};
    cell->setBgColor(sand);
    // setBgColor only stores the colour as far as the view shows; the background takes it on in
    // layoutIfNeeded.
    EXPECT_EQ(cell->bgView()->backgroundColor(), grey) << "until the next layout pass";
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->bgView()->backgroundColor(), sand);
}

TEST(ActionTextTableViewCell, ADisabledRowIsGreyAndDeafUntilEnabledAgain) {
    auto cell = cellAt(RoundingPosition::none);
    EXPECT_EQ(cell->titleLbl()->textColor(), kTint);
    cell->setEnabled(false);
    EXPECT_EQ(cell->titleLbl()->textColor(), veltroui::Colors::gray5());
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    // The tint is not set again here, so the cell has to remember it while the title is grey.
    cell->setEnabled(true);
    EXPECT_EQ(cell->titleLbl()->textColor(), kTint);
    EXPECT_TRUE(cell->isUserInteractionEnabled());
}

// One position with all that it should produce; the name becomes the last part of the test's name.
struct RoundingCase {
    const char* name;
    RoundingPosition position;
    // Corners of the mask on the content, or empty where the position leaves the content unmasked.
    std::optional<std::uint32_t> maskCorners;
    // The background's rounding, which is how the window shows the cut.
    double cornerRadius;
    // With a radius of 0 this still reads as all corners, though nothing is rounded.
    std::uint32_t roundedCorners;
    bool lineHidden;
};

class ActionTextRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ActionTextRoundingTest, ThePositionRoundsItsCorners) {
    const auto& c = GetParam();
    auto cell = cellAt(c.position);
    EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), c.cornerRadius);
    EXPECT_EQ(cell->bgView()->roundedCorners(), c.roundedCorners);
    // Clipping follows the radius: off at 0, on at 20.
    EXPECT_EQ(cell->bgView()->clipsToBounds(), c.cornerRadius > 0);
    EXPECT_EQ(separatorOf(*cell)->isHidden(), c.lineHidden);
    // An assertion and not an expectation, because the mask is dereferenced below and must exist
    // by then.
    ASSERT_EQ(cell->contentMask().has_value(), c.maskCorners.has_value());
    if (c.maskCorners) {
        // The mask is inset by 9 on both sides and keeps the full height: x runs from 9 to 366, a
        // width of 357 out of 375, with a radius of 20.
        const ActionTextTableViewCell::RoundedMask expected{{9, 0, 375 - 18, 57}, *c.maskCorners, 20.0};
        EXPECT_EQ(*cell->contentMask(), expected);
    }
}

// None and all have no mask and differ in radius, 0 against 20. Top and bottom round two corners
// in both the mask and the background, and bottom alone hides the line.
INSTANTIATE_TEST_SUITE_P(
    Positions, ActionTextRoundingTest,
    ::testing::Values(RoundingCase{"None", RoundingPosition::none, std::nullopt, 0.0, Corners::all, false},
                      RoundingCase{"All", RoundingPosition::all, std::nullopt, 20.0, Corners::all, false},
                      RoundingCase{"Top", RoundingPosition::top, Corners::topLeft | Corners::topRight, 20.0,
                                   Corners::topLeft | Corners::topRight, false},
                      RoundingCase{"Bottom", RoundingPosition::bottom, Corners::bottomLeft | Corners::bottomRight,
                                   20.0, Corners::bottomLeft | Corners::bottomRight, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell laid out at one position and then at another looks exactly like a
// fresh cell at the second.
struct ReuseCase {
    const char* name;
    RoundingPosition from;
    RoundingPosition to;
};

class ActionTextReuseTest : public ::testing::TestWithParam<ReuseCase> {};

// Expected values come from a fresh cell, not from numbers, so this holds for whatever the
// rounding suite above pins down.
TEST_P(ActionTextReuseTest, ALaterPositionKeepsNothingOfTheEarlierOne) {
    const auto& c = GetParam();
    // cellAt has already laid this cell out at the first position, so its mask, radius and line
    // state are in place to be undone.
    auto reused = cellAt(c.from);
    reused->setRoundingPosition(c.to);
    reused->layoutIfNeeded();
    auto fresh = cellAt(c.to);
    EXPECT_EQ(reused->contentMask(), fresh->contentMask());
    EXPECT_DOUBLE_EQ(reused->bgView()->cornerRadius(), fresh->bgView()->cornerRadius());
    EXPECT_EQ(reused->bgView()->roundedCorners(), fresh->bgView()->roundedCorners());
    EXPECT_EQ(reused->bgView()->clipsToBounds(), fresh->bgView()->clipsToBounds());
    EXPECT_EQ(separatorOf(*reused)->isHidden(), separatorOf(*fresh)->isHidden());
}

// Each change has something to undo or add: TopToNone drops the mask and the radius, BottomToTop
// brings the line back, AllToBottom adds a mask and hides the line, and TopToAll drops the mask
// but keeps the radius of 20.
INSTANTIATE_TEST_SUITE_P(Reuse, ActionTextReuseTest,
                         ::testing::Values(ReuseCase{"TopToNone", RoundingPosition::top, RoundingPosition::none},
                                           ReuseCase{"BottomToNone", RoundingPosition::bottom, RoundingPosition::none},
                                           ReuseCase{"AllToNone", RoundingPosition::all, RoundingPosition::none},
                                           ReuseCase{"BottomToTop", RoundingPosition::bottom, RoundingPosition::top},
                                           ReuseCase{"AllToBottom", RoundingPosition::all, RoundingPosition::bottom},
                                           ReuseCase{"TopToAll", RoundingPosition::top, RoundingPosition::all}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundingPosition, RawValuesZeroToThreeAreTheFourPositionsAndNothingElse) {
    for (auto position : {RoundingPosition::top, RoundingPosition::bottom, RoundingPosition::all, RoundingPosition::none}) {
        // A round trip through the raw value must return the same position; an empty result would
        // not equal it.
        EXPECT_EQ(roundingPositionFromRawValue(rawValue(position)), position);
    }
    EXPECT_EQ(rawValue(RoundingPosition::top), 0);
    EXPECT_EQ(rawValue(RoundingPosition::none), 3);
    // The nearest values outside the range, one on each side, give no position.
    EXPECT_FALSE(roundingPositionFromRawValue(4));
    EXPECT_FALSE(roundingPositionFromRawValue(-1));
}

} // namespace action_text_table_view_cell_tests
} // namespace veltro::testing

/*
 * Drives a UIPickerButton as a user would, through taps and turns of its wheel, and checks the
 * shown text, the reported values and the button's look. The Filter fixture puts a button with
 * four rows on a shown screen and records what its callback receives. Tapping opens the wheel as
 * the button's input view, turning it reports a row, and the toolbar's last item closes it. The
 * final test checks the geometry of the arrow view on its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/UIDownArrowView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/UIPickerButton.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace ui_picker_button_tests {

using platform::UIDriver;

// The callback captures this, so a Filter must stay where it was built and must not be copied or
// moved. Its rows are 0 empty, 1 Pat, 2 Sam and 3 Pat; the repeated name is there for the
// preselection test.
struct Filter {
    Filter() {
        button->configure("Line", "", [this](const std::string& v) { reported.push_back(v); },
                          std::vector<std::any>{std::string(""), std::string("Pat"), std::string("Sam"),
                                                std::string("Pat")});
        shown.add(button);
    }
    std::shared_ptr<platform::PickerView> wheel() const {
        // The cast is unchecked and relies on the button's input view being a picker.
        return std::static_pointer_cast<platform::PickerView>(button->inputView());
    }

    // Members are initialised in the order declared, so the run loop is in place before the screen
    // and the button are made. Keep it first.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    testsupport::ShownScreen shown;
    std::shared_ptr<UIPickerButton> button = UIPickerButton::make();
    std::vector<std::string> reported;
};

TEST(UIPickerButton, TheEmptyValueShowsAsAll) {
    Filter filter;
    EXPECT_EQ(filter.button->valueLabel()->text(), "All");
    EXPECT_EQ(filter.button->value(), "");
    EXPECT_EQ(filter.button->currentTitle(), "Line");
    // The same empty text shows as "All" when it comes through configure, but as nothing when set
    // as a filter value.
    filter.button->setFilterValue("");
    EXPECT_EQ(filter.button->valueLabel()->text(), "") << "a filter value is shown as it is";
    filter.button->setValue(std::nullopt);
    EXPECT_EQ(filter.button->valueLabel()->text(), "");
    // The tap itself succeeds, yet the button does not become first responder, so no wheel
    // appears.
    ASSERT_TRUE(UIDriver::tap(filter.button).ok());
    EXPECT_FALSE(filter.button->isFirstResponder()) << "nothing opens while no value shows";
}

// The wheel shows instead of the keyboard; every turn reports at once, Done only closes.
TEST(UIPickerButton, EachTurnOfTheWheelIsReportedAndDoneOnlyCloses) {
    Filter filter;
    filter.button->setValue("Sam");
    ASSERT_TRUE(UIDriver::tap(filter.button).ok());
    ASSERT_TRUE(filter.button->isFirstResponder());
    EXPECT_EQ(filter.wheel()->selectedRow(0), 2);
    ASSERT_TRUE(UIDriver::pickRow(filter.wheel(), 1).ok());
    ASSERT_TRUE(UIDriver::pickRow(filter.wheel(), 0).ok());
    ASSERT_TRUE(UIDriver::pickRow(filter.wheel(), 3).ok());
    // Rows 1, 0 and 3 were picked. The empty row is reported as "", not as the "All" it is shown
    // as, and the second Pat is reported although its text matches row 1.
    EXPECT_EQ(filter.reported, (std::vector<std::string>{"Pat", "", "Pat"}));
    EXPECT_EQ(filter.button->valueLabel()->text(), "Pat");
    EXPECT_EQ(filter.button->value(), "Sam") << "turns do not change the assigned value";
    auto bar = std::static_pointer_cast<platform::Toolbar>(filter.button->inputAccessoryView());
    // The closing item is the last one in the toolbar. The count of three below shows that closing
    // adds no report.
    ASSERT_TRUE(UIDriver::tapToolbarItem(bar, bar->items().back()).ok());
    EXPECT_FALSE(filter.button->isFirstResponder());
    EXPECT_EQ(filter.reported.size(), 3u);
    EXPECT_FALSE(UIDriver::pickRow(filter.wheel(), 1).ok()) << "a closed wheel is out of reach";
}

TEST(UIPickerButton, OpeningPreselectsTheFirstRowOfTheShownTextOrRowZero) {
    Filter filter;
    filter.button->setValue("Pat");
    ASSERT_TRUE(UIDriver::tap(filter.button).ok());
    EXPECT_EQ(filter.wheel()->selectedRow(0), 1) << "the first of two";
    // The row is chosen when the wheel opens, so it has to be closed before a new value can be
    // tried.
    filter.button->resignFirstResponder();
    // Kim is in none of the rows, so the wheel falls back to row 0.
    filter.button->setValue("Kim");
    ASSERT_TRUE(UIDriver::tap(filter.button).ok());
    EXPECT_EQ(filter.wheel()->selectedRow(0), 0);
}

TEST(UIPickerButton, RowsChangeOnlyForAllTextDataAndTheLookFollowsTheState) {
    Filter filter;
    // The integer 2 makes the whole list unusable as rows, so the four old ones stay, while the
    // new title and value still take effect.
    filter.button->configure("Plan", "Sam", {}, std::vector<std::any>{std::string("One"), 2});
    EXPECT_EQ(filter.button->pickerData->size(), 4u) << "a list with a non-text keeps the rows";
    EXPECT_EQ(filter.button->currentTitle(), "Plan");
    EXPECT_EQ(filter.button->valueLabel()->text(), "Sam");
    filter.button->setUserInteractionEnabled(false);
    EXPECT_TRUE(filter.button->downArrow()->isHidden());
    filter.button->setUserInteractionEnabled(true);
    EXPECT_FALSE(filter.button->downArrow()->isHidden());
    filter.button->setSelected(true);
    EXPECT_FALSE(filter.button->selectedView()->isHidden());
    filter.button->setHighlighted(true);
    filter.button->setHighlighted(false);
    // Ending the highlight hides the selected view although the button is still selected: the view
    // follows the latest change, not the two states combined.
    EXPECT_TRUE(filter.button->selectedView()->isHidden()) << "the last change wins";
    EXPECT_TRUE(filter.button->isSelected());
}

TEST(UIPickerButton, TheChevronIsStrokedInsideItsView) {
    UIDownArrowView arrow({0, 0, 17, 10});
    // The points keep a margin inside the 17 by 10 view: x runs from 1 to 16 with the tip at 17 /
    // 2 = 8.5, and the tip's y is 10 - 1 = 9. A line width of 2 raises the tip to 10 - 2 = 8, so
    // the thicker stroke stays inside.
    const auto points = arrow.chevron();
    EXPECT_EQ(points[0], (platform::Point{1, 1}));
    EXPECT_EQ(points[1], (platform::Point{8.5, 9}));
    EXPECT_EQ(points[2], (platform::Point{16, 1}));
    arrow.setLineWidth(2);
    EXPECT_EQ(arrow.chevron()[1], (platform::Point{8.5, 8}));
}

} // namespace ui_picker_button_tests
} // namespace veltro

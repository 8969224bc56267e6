/*
 * Checks how a colour chooser wraps its swatches into rows, moves its selection and reports
 * choices to its delegate. ShownChooser puts a chooser with a recording delegate on a visible
 * window; a test then acts through UIDriver or on the chooser itself and compares the swatches'
 * flags with the recorded reports. Taps are reported even when they repeat a choice, steps only
 * when they move the selection, and a selection set by index not at all. Each test builds its own
 * ShownChooser, so the selection and the reports start empty.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooserDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleColorChoice.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace color_chooser_tests {

using platform::UIDriver;
using veltro::ColorChoice;
using veltro::ColorChooser;
using veltro::SimpleColorChoice;

// One call to the delegate. The defaulted comparison covers both id and name, so whole lists of
// reports can be compared in order.
struct Report {
    std::string id;
    std::string name;
    friend bool operator==(const Report&, const Report&) = default;
};

class RecordingDelegate : public veltro::ColorChooserDelegate {
public:
    void colorChooser(const std::shared_ptr<ColorChooser>& chooser, const std::string& id,
                      const std::string& name) override {
        // Both lists grow together, so entry i of one belongs to entry i of the other. The chooser
        // is kept as an address for identity checks only.
        choosers.push_back(chooser.get());
        reports.push_back({id, name});
    }
    std::vector<const ColorChooser*> choosers;
    std::vector<Report> reports;
};

// The count must not exceed the ten names, as names[i] is not range checked. Every choice has the
// same colour value, so tests tell them apart by name or id; the "item-" prefix keeps those two
// different, which would expose a swap of them in a report.
std::vector<std::shared_ptr<const ColorChoice>> colours(std::size_t count) {
    static const std::vector<std::string> names = {"Midnight", "Sky", "Starlight", "Rose", "Sage", "Coral",
                                                   "Graphite", "Sunrise", "Ocean", "Sand"};
    std::vector<std::shared_ptr<const ColorChoice>> choices;
    for (std::size_t i = 0; i < count; ++i) {
        choices.push_back(std::make_shared<SimpleColorChoice>("item-" + names[i], veltroui::Colors::hexString("#336699"),
                                                              names[i]));
    }
    return choices;
}

// A chooser of the first `count` colours on a shown screen, its delegate recording.
struct ShownChooser {
    // Declared first, so the run loop is installed before the window and the views are made and is
    // destroyed after them.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    // This is the strong reference that keeps the delegate alive, since the chooser does not.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<ColorChooser> chooser = ColorChooser::make();

    explicit ShownChooser(std::size_t count = 3) {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        chooser->setDelegate(delegate);
        chooser->setChoices(colours(count));
        screen->view()->addSubview(chooser);
    }

    // Reads each swatch's own flag instead of the chooser's selection index, so a test can catch
    // the two disagreeing.
    std::vector<bool> selectedFlags() const {
        std::vector<bool> flags;
        for (const auto& cell : chooser->buttons()) flags.push_back(cell->selected());
        return flags;
    }
    // The number of swatches in each row.
    std::vector<std::size_t> rowLengths() const {
        std::vector<std::size_t> lengths;
        // The chooser's first subview is a vertical stack whose arranged subviews are the rows,
        // each a stack of swatches.
        auto rows = std::dynamic_pointer_cast<platform::StackView>(chooser->subviews().at(0));
        for (const auto& row : rows->arrangedSubviews()) {
            lengths.push_back(std::dynamic_pointer_cast<platform::StackView>(row)->arrangedSubviews().size());
        }
        return lengths;
    }
};

// Rows as wide as the device's screen allows, less 20 points each side, with
// 10 points between swatches; a screen narrower than one swatch still shows
// every colour, one per row.
TEST(ColorChooserTest, SwatchesWrapOntoRowsThatFitTheScreen) {
    struct Case {
        double screenWidth;
        std::size_t colours;
        std::vector<std::size_t> rows;
    };
    // A swatch is 40 points wide, so n of them need 50n - 10 points. At 375 points 335 are usable:
    // six swatches take 290, while seven would take 340. At 320 points 280 are usable: five take
    // 240, six would take 290. At 60 and 0 points not even one fits, and the row length stays at
    // one.
    const std::vector<Case> cases = {
        {375.0, 8, {6, 2}},
        {375.0, 1, {1}},
        {375.0, 6, {6}},
        {320.0, 6, {5, 1}},
        {60.0, 3, {1, 1, 1}},
        {0.0, 2, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " points, " + std::to_string(c.colours) + " colours");
        // Set before the chooser is built, because the constructor of ShownChooser already hands
        // over the colours that are laid out in rows.
        platform::Screen::main()->setBounds({0.0, 0.0, c.screenWidth, 812.0});
        ShownChooser shown(c.colours);
        EXPECT_EQ(shown.rowLengths(), c.rows);
        EXPECT_EQ(shown.chooser->buttons().size(), c.colours);
    }
}

TEST(ColorChooserTest, TheRowsAreLeftAlignedAndTenPointsApart) {
    ShownChooser shown(8);
    auto rows = std::dynamic_pointer_cast<platform::StackView>(shown.chooser->subviews().at(0));
    EXPECT_EQ(rows->axis(), platform::StackView::Axis::vertical);
    EXPECT_EQ(rows->alignment(), platform::StackView::Alignment::leading);
    EXPECT_EQ(rows->spacing(), 10.0);
    // Index 1 exists only when the swatches wrap; eight do so at 375 points, as rows of six and
    // two.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::StackView>(rows->arrangedSubviews()[1])->spacing(), 10.0);
}

TEST(ColorChooserTest, ATapSelectsTheSwatchAndReportsItsColourEveryTime) {
    ShownChooser shown;
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[1]));
    // A second tap on the selected swatch must neither clear the selection nor be swallowed: it is
    // reported again.
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[1]));
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown.delegate->reports, (std::vector<Report>{{"item-Sky", "Sky"}, {"item-Sky", "Sky"}}));
    EXPECT_EQ(shown.delegate->choosers.front(), shown.chooser.get());
    EXPECT_EQ(shown.chooser->accessibilityValue(), "Sky");
}

// A swatch shows only its colour: where it is clicked on its own (the
// window), it is named by the colour's name, and says whether it is chosen;
// the chooser stays one adjustable element for a screen reader that steps.
TEST(ColorChooserTest, EachSwatchIsNamedByItsColour) {
    ShownChooser shown;
    const auto& swatches = shown.chooser->buttons();
    ASSERT_TRUE(UIDriver::tap(swatches[1]));
    std::vector<std::string> names;
    std::vector<bool> chosen;
    for (const auto& swatch : swatches) {
        names.push_back(platform::AccessibleName::of(*swatch));
        // The traits are a bit mask, so only the selected bit is tested and other traits do not
        // matter.
        chosen.push_back((swatch->accessibilityTraits() & platform::AccessibilityTraits::selected) != 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Midnight", "Sky", "Starlight"}));
    EXPECT_EQ(chosen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown.chooser->accessibilityTranscript(), std::vector<std::string>{"Device color, Sky"});
}

// With no selection the first colour stands in as the current one. Stepping relies on the same
// rule: up from nothing selected lands on the second colour.
TEST(ColorChooserTest, WithoutASelectionTheFirstColourIsCurrent) {
    ShownChooser shown;
    EXPECT_EQ(shown.chooser->getCurrentSelection()->name(), "Midnight");
    EXPECT_EQ(shown.chooser->accessibilityValue(), "Midnight");
    EXPECT_EQ(shown.chooser->accessibilityLabel(), "Device color");
}

TEST(ColorChooserTest, NewColoursReplaceEverySwatchAndDropTheSelection) {
    ShownChooser shown;
    shown.chooser->setCurrentSelection(2);
    // A copy of the list, so the old swatches can still be reached after setChoices has replaced
    // them.
    const auto old = shown.chooser->buttons();
    shown.chooser->setChoices(colours(2));
    EXPECT_FALSE(shown.chooser->selection());
    EXPECT_EQ(shown.chooser->subviews().size(), 1u) << "one block of rows";
    EXPECT_EQ(shown.rowLengths(), (std::vector<std::size_t>{2}));
    for (const auto& cell : old) EXPECT_FALSE(cell->isDescendant(*shown.chooser));
    // Called directly, since the swatch is no longer on the screen for UIDriver to tap. The empty
    // reports also show that setCurrentSelection(2) told the delegate nothing.
    old[0]->handleTap();
    EXPECT_TRUE(shown.delegate->reports.empty()) << "a swatch of the old set reaches nothing";
}

// The page passes the index of the shown colour; one the chooser does not
// have leaves the selection as it was.
TEST(ColorChooserTest, ASelectionOutsideTheSwatchesChangesNothing) {
    ShownChooser shown;
    shown.chooser->setCurrentSelection(0);
    // Three colours have the indexes 0 to 2, so 3 is the first one outside. Index 0 was selected
    // before it, so an ignored call can be told from one that clears the selection.
    shown.chooser->setCurrentSelection(3);
    EXPECT_EQ(shown.chooser->selection(), std::optional<std::size_t>(0));
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{true, false, false}));
    shown.chooser->clearPreviousSelection();
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(shown.delegate->reports.empty());
}

TEST(ColorChooserTest, StepsMoveTheSelectionAsATapWould) {
    struct Case {
        const char* name;
        std::size_t colours;
        std::optional<std::size_t> start;
        bool up;
        std::optional<std::size_t> selected;
        std::vector<Report> reports;
    };
    // Steps stop at both ends without wrapping round, and a step that moves nothing reports
    // nothing. Down with nothing selected does not even select the first colour, although that one
    // counts as current.
    const std::vector<Case> cases = {
        {"up from the first", 3, 0, true, 1, {{"item-Sky", "Sky"}}},
        {"down from the second", 3, 1, false, 0, {{"item-Midnight", "Midnight"}}},
        {"up past the last", 3, 2, true, 2, {}},
        {"up with nothing selected", 3, std::nullopt, true, 1, {{"item-Sky", "Sky"}}},
        {"down with nothing selected", 3, std::nullopt, false, std::nullopt, {}},
        {"up on a single colour", 1, 0, true, 0, {}},
        {"down on a single colour", 1, 0, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownChooser shown(c.colours);
        // Setting the start is silent, so the reports compared below come from the step alone.
        if (c.start) shown.chooser->setCurrentSelection(*c.start);
        const auto result = c.up ? UIDriver::increment(shown.chooser) : UIDriver::decrement(shown.chooser);
        // The step itself counts as carried out even at an end, where the selection stays put.
        EXPECT_TRUE(result) << result;
        EXPECT_EQ(shown.chooser->selection(), c.selected);
        EXPECT_EQ(shown.delegate->reports, c.reports);
        const auto flags = shown.selectedFlags();
        // Guards against a step that leaves the previous swatch marked: one flag is set when there
        // is a selection, none otherwise.
        EXPECT_EQ(static_cast<std::size_t>(std::count(flags.begin(), flags.end(), true)), c.selected ? 1u : 0u);
    }
}

TEST(ColorChooserTest, TheIntrinsicSizeLinesUpEveryColour) {
    ShownChooser shown;
    // Three swatches of 40 points make 120; the gaps between swatches are not counted, and the
    // height is that of a single row.
    EXPECT_EQ(shown.chooser->intrinsicContentSize(), (platform::Size{120.0, 40.0}));
}

TEST(ColorChooserTest, TheChooserDoesNotKeepItsDelegateAlive) {
    ShownChooser shown;
    std::weak_ptr<RecordingDelegate> weak = shown.delegate;
    shown.delegate.reset();
    // Expired right after the fixture lets go, so the chooser holds no strong reference. The tap
    // that follows must still select its swatch with nobody to report to.
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[2]));
    EXPECT_EQ(shown.chooser->selection(), std::optional<std::size_t>(2));
}

} // namespace color_chooser_tests

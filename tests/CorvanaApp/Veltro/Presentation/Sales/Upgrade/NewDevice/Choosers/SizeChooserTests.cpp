/*
 * Runs a size chooser in a visible test window and checks which button is outlined, what its
 * delegate hears and what the accessibility calls answer. ShownChooser sets up the window, a
 * recording delegate and three variants, and a test then drives the chooser in one of two ways.
 * Direct calls such as setCurrentSelection must leave the delegate silent, while taps and steps
 * made through UIDriver must be reported. The delegate keeps its calls in the order of arrival, so
 * a missing, repeated or misplaced report shows up when the lists are compared.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooserDelegate.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace size_chooser_tests {

using platform::UIDriver;
using veltro::SimpleSizeChoice;
using veltro::SizeCell;
using veltro::SizeChoice;
using veltro::SizeChooser;

struct Report {
    std::string id;
    std::string size;
    // Memberwise equality lets whole report lists be compared with EXPECT_EQ, so the number and
    // order of the reports are checked along with their contents.
    friend bool operator==(const Report&, const Report&) = default;
};

class RecordingDelegate : public veltro::SizeChooserDelegate {
public:
    void sizeChooser(const std::shared_ptr<SizeChooser>& chooser, const std::string& id,
                     const std::string& size) override {
        // Only the address is kept, for identity checks. Storing the shared pointer would let the
        // delegate prolong the chooser's life.
        choosers.push_back(chooser.get());
        reports.push_back({id, size});
    }
    // Both lists grow by one entry in each call, so the same index in them belongs to the same
    // report.
    std::vector<const SizeChooser*> choosers;
    std::vector<Report> reports;
};

// Builds one choice per capacity, in the given order and always in GB: "128" gives the id
// "tp13-128" and a button reading "128 GB".
std::vector<std::shared_ptr<const SizeChoice>> sizes(const std::vector<std::string>& capacities) {
    std::vector<std::shared_ptr<const SizeChoice>> choices;
    for (const auto& capacity : capacities) {
        choices.push_back(std::make_shared<SimpleSizeChoice>("tp13-" + capacity, capacity, "GB"));
    }
    return choices;
}

// A chooser of 128, 256 and 512 GB on a shown screen, its delegate recording.
struct ShownChooser {
    // Members are initialised in the order they are declared, so the test run loop is installed
    // before the window, the screen and the chooser are made.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    // This must stay the only strong reference to the delegate, because the lifetime test resets
    // it and expects the object to be gone at once.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<SizeChooser> chooser = SizeChooser::make();

    ShownChooser() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // The delegate is set before the choices, so a report sent while the choices are being
        // filled in would be recorded too.
        chooser->setDelegate(delegate);
        chooser->setChoices(sizes({"128", "256", "512"}));
        screen->view()->addSubview(chooser);
    }

    std::vector<bool> selectedFlags() const {
        std::vector<bool> flags;
        for (const auto& cell : chooser->buttons()) flags.push_back(cell->selected());
        return flags;
    }
};

TEST(SizeChooserTest, ShowsOneButtonPerVariantWithTheCapacityAndUnit) {
    ShownChooser shown;
    std::vector<std::string> texts;
    for (const auto& cell : shown.chooser->buttons()) {
        texts.push_back(cell->sizeLabel()->text());
        EXPECT_EQ(cell->superview(), shown.chooser);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"128 GB", "256 GB", "512 GB"}));
    EXPECT_EQ(shown.chooser->buttons()[1]->id(), "tp13-256");
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, false, false}));
}

// Before any selection the first variant counts, for the page and for the
// screen reader, which reads the capacity and unit without a space.
TEST(SizeChooserTest, WithoutASelectionTheFirstVariantIsCurrent) {
    ShownChooser shown;
    EXPECT_EQ(shown.chooser->getCurrentSelection()->id(), "tp13-128");
    EXPECT_EQ(shown.chooser->accessibilityValue(), "128GB");
    EXPECT_EQ(shown.chooser->accessibilityLabel(), "Device memory");
    // The index counts from 0, so 2 is the third variant, 512 GB.
    shown.chooser->setCurrentSelection(2);
    EXPECT_EQ(shown.chooser->getCurrentSelection()->id(), "tp13-512");
    EXPECT_EQ(shown.chooser->accessibilityValue(), "512GB");
    EXPECT_TRUE(shown.delegate->reports.empty()) << "a selection by the page is not a pick";
}

TEST(SizeChooserTest, AFreshChooserShowsOneBlankButtonUntilItGetsVariants) {
    auto chooser = SizeChooser::make();
    ASSERT_EQ(chooser->buttons().size(), 1u);
    EXPECT_EQ(chooser->buttons()[0]->size(), " ");
}

// A tap moves the outline and tells the delegate the chooser, id and shown
// text; a tap on the selected button is reported again.
TEST(SizeChooserTest, ATapSelectsTheButtonAndReportsItsVariant) {
    ShownChooser shown;
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[1]));
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown.chooser->buttons()[1]->borderWidth(), SizeCell::BORDER_WIDTH);
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[2]));
    // The second tap hits a button that is already selected. It must leave the outline alone and
    // still add the third report expected below.
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[2]));
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown.chooser->buttons()[1]->borderWidth(), 0.0);
    EXPECT_EQ(shown.delegate->reports,
              (std::vector<Report>{{"tp13-256", "256 GB"}, {"tp13-512", "512 GB"}, {"tp13-512", "512 GB"}}));
    for (const auto* reporter : shown.delegate->choosers) EXPECT_EQ(reporter, shown.chooser.get());
}

TEST(SizeChooserTest, NewVariantsDropTheSelectionAndResizeTheChooser) {
    ShownChooser shown;
    shown.chooser->setCurrentSelection(1);
    // Without a reference, auto copies the list, so it still names the first three buttons after
    // setChoices has replaced them.
    const auto old = shown.chooser->buttons();
    shown.chooser->setChoices(sizes({"64", "128", "256", "512"}));
    EXPECT_FALSE(shown.chooser->selection());
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, false, false, false}));
    for (const auto& cell : old) EXPECT_EQ(cell->superview(), nullptr) << "the old buttons are gone";
    EXPECT_EQ(shown.chooser->subviews().size(), 4u);
    // The width follows the number of variants: four cell widths plus 2.0 for the four sizes just
    // set.
    EXPECT_DOUBLE_EQ(shown.chooser->intrinsicContentSize().width, 4 * SizeCell::cellSize().width + 2.0);
    // A tap on a button of the old set reaches nothing.
    old[1]->handleTap();
    EXPECT_TRUE(shown.delegate->reports.empty());
}

TEST(SizeChooserTest, ClearingTheSelectionDeselectsWithoutAReport) {
    ShownChooser shown;
    // Clearing is allowed when nothing is selected, and the later call clears a real selection.
    // Neither may reach the delegate.
    shown.chooser->clearPreviousSelection();
    EXPECT_FALSE(shown.chooser->selection());
    shown.chooser->setCurrentSelection(0);
    shown.chooser->clearPreviousSelection();
    EXPECT_FALSE(shown.chooser->selection());
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(shown.delegate->reports.empty());
}

// The page passes the index of the shown variant; one the chooser does not
// have leaves the selection as it was instead of reaching past the buttons.
TEST(SizeChooserTest, ASelectionOutsideTheButtonsChangesNothing) {
    ShownChooser shown;
    shown.chooser->setCurrentSelection(1);
    // With three buttons the valid indexes are 0 to 2, so 3 is the first one outside.
    shown.chooser->setCurrentSelection(3);
    // The cast gives the largest std::size_t. A bounds check that added 1 to it would wrap to 0
    // and wrongly accept the index.
    shown.chooser->setCurrentSelection(static_cast<std::size_t>(-1));
    EXPECT_EQ(shown.chooser->selection(), std::optional<std::size_t>(1));
    EXPECT_EQ(shown.selectedFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown.chooser->getCurrentSelection()->id(), "tp13-256");
}

// A step up or down acts as a tap on the neighbour; past either end nothing
// happens. With nothing selected the first button counts as the current one.
TEST(SizeChooserTest, StepsMoveTheSelectionAsATapWould) {
    struct Case {
        const char* name;
        // No value means that the chooser is left as built, which differs from index 0 although
        // both make the first button current: a step down keeps "nothing selected" in one case and
        // 0 in the other.
        std::optional<std::size_t> start;
        bool up;
        std::optional<std::size_t> selected;
        std::vector<Report> reports;
    };
    const std::vector<Case> cases = {
        {"up from the first", 0, true, 1, {{"tp13-256", "256 GB"}}},
        {"down from the last", 2, false, 1, {{"tp13-256", "256 GB"}}},
        {"up past the end", 2, true, 2, {}},
        {"down past the start", 0, false, 0, {}},
        {"up with nothing selected", std::nullopt, true, 1, {{"tp13-256", "256 GB"}}},
        {"down with nothing selected", std::nullopt, false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownChooser shown;
        // Setting the start reports nothing, so the reports compared below come from the step
        // alone.
        if (c.start) shown.chooser->setCurrentSelection(*c.start);
        const auto result = c.up ? UIDriver::increment(shown.chooser) : UIDriver::decrement(shown.chooser);
        // A step past either end still counts as carried out for the driver; only the selection
        // and the reports stay as they were.
        EXPECT_TRUE(result) << result;
        EXPECT_EQ(shown.chooser->selection(), c.selected);
        EXPECT_EQ(shown.delegate->reports, c.reports);
        const auto flags = shown.selectedFlags();
        // Counting the outlined buttons catches a second outline left behind, which selection()
        // could not reveal because it holds a single index.
        const auto outlined = static_cast<std::size_t>(std::count(flags.begin(), flags.end(), true));
        EXPECT_EQ(outlined, c.selected ? 1u : 0u) << "one outline at most";
    }
}

// The screen's presenter owns the chooser through its screen; the chooser
// does not keep the presenter alive, and without one a tap still selects.
TEST(SizeChooserTest, TheChooserDoesNotKeepItsDelegateAlive) {
    ShownChooser shown;
    std::weak_ptr<RecordingDelegate> weak = shown.delegate;
    shown.delegate.reset();
    // The fixture gave up its own pointer, so an expired weak pointer proves that the chooser held
    // no strong one.
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(UIDriver::tap(shown.chooser->buttons()[2]));
    EXPECT_EQ(shown.chooser->selection(), std::optional<std::size_t>(2));
}

} // namespace size_chooser_tests

/*
 * Builds live windows, screens and controls and drives them through UIDriver, checking both the
 * view or effect reached and the refusal given when an action cannot be done. Each test starts
 * from the fixture's window, whose navigation stack shows one root screen with a column, and adds
 * its views to that column or puts further screens over or around it. The data sources and
 * delegates defined here record what they were asked, so a test can compare a driver call with
 * what the controls reported. Timed steps run on the installed test loop and are measured with
 * Clock, so they must be set up after that loop is in place.
 */
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include "tests/support/MonthPicker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace screen_driver_tests {

// Numbered rows of a fixed height; records the rows it made cells for and the rows selected.
class RowsSource : public TableViewDataSource, public TableViewDelegate {
public:
    explicit RowsSource(int rows) : rows_(rows) {}
    int numberOfRowsInSection(TableView&, int) override { return rows_; }
    // The label is set on every call because a dequeued cell can still carry the text of the row
    // it served before. Tests register the "row" identifier before they set the data source, as
    // the lookup here depends on it.
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        ++made;
        auto cell = table.dequeueReusableCell("row", ip);
        cell->textLabel()->setText("Row " + std::to_string(ip.row));
        return cell;
    }
    // At 50 points a row, a table 200 points high shows four rows, or five when the offset cuts
    // through one at the top.
    std::optional<double> heightForRowAt(TableView&, const IndexPath&) override { return 50.0; }
    void didSelectRowAt(TableView&, const IndexPath& ip) override { selected.push_back(ip.row); }
    int made = 0;
    std::vector<int> selected;

private:
    int rows_;
};

using Months = testsupport::MonthPicker;

// Ten plain items in whatever section is asked for, so valid indexes run from 0 to 9. Selections
// are kept in the order they arrive.
class Squares : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    int numberOfItemsInSection(CollectionView&, int) override { return 10; }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, const IndexPath&) override {
        // A new cell for each call, so no cell kind has to be registered with the collection view.
        return std::make_shared<CollectionViewCell>();
    }
    void didSelectItemAt(CollectionView&, const IndexPath& ip) override { selected.push_back(ip.row); }
    std::vector<int> selected;
};

// A shown navigation stack whose root screen holds a column of views.
class ScreenDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that timers and waits started later in a test use this loop. The window
        // is a member with an initializer and therefore exists before SetUp runs.
        loop = TestRunLoop::install();
        home = std::make_shared<ViewController>();
        home->setTitle("Home");
        nav = NavigationController::make(home);
        column = std::make_shared<StackView>();
        home->view()->addSubview(column);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    // Hands back the pointer it was given, with its own type, so a test can create a view, place
    // it in the column and keep it in one expression.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> view) {
        column->addArrangedSubview(view);
        return view;
    }
    std::shared_ptr<Label> label(const std::string& text) {
        auto l = std::make_shared<Label>();
        l->setText(text);
        return add(l);
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<ViewController> home;
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<StackView> column;
};

TEST_F(ScreenDriverTest, FindsViewsByTheTextAPersonReads) {
    auto balance = label("Balance due");
    auto pay = add(std::make_shared<Button>());
    pay->setTitle("Pay now");
    auto zip = add(std::make_shared<TextField>());
    zip->setPlaceholder("ZIP code");
    auto filled = add(std::make_shared<TextField>());
    filled->setPlaceholder("Name");
    filled->setText("Ada");
    // Seven characters, which is why the cases below look for exactly seven bullets.
    auto secret = add(std::make_shared<TextField>());
    secret->setSecureTextEntry(true);
    secret->setText("hunter2");
    auto note = add(std::make_shared<TextView>());
    note->setText("Leave at the door");
    auto plans = add(std::make_shared<SegmentedControl>(std::vector<std::string>{"Monthly", "Yearly"}));
    auto hidden = label("Old offer");
    hidden->setHidden(true);
    auto source = std::make_shared<RowsSource>(3);
    auto table = add(std::make_shared<TableView>());
    table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
    table->setDataSource(source);

    struct Case {
        std::string text;
        std::shared_ptr<View> expected;  // nullptr: not found
    };
    // Row 2's label is read from its live cell while this list is built, so the table needs its
    // cell kind and data source before this point.
    const std::vector<Case> cases = {
        {"Balance due", balance},
        {"Pay now", pay},
        {"ZIP code", zip},         // an empty field shows its placeholder
        {"Ada", filled},           // a filled one its text
        {"Name", nullptr},         // and no longer the placeholder
        {"hunter2", nullptr},      // a secure field shows only bullets
        {"\u2022\u2022\u2022\u2022\u2022\u2022\u2022", secret},
        {"Leave at the door", note},
        {"Yearly", plans},
        {"Old offer", nullptr},    // hidden
        {"Row 2", table->cellForRow({0, 2})->textLabel()},
        {"Balance", nullptr},      // exact by default
    };
    for (const auto& c : cases) {
        // With no kind named, the result is the innermost holder of the text: for "Row 2" the
        // cell's label, not the cell.
        auto found = UIDriver::findText(window, c.text);
        // Compares pointers, so another view showing the same text would not pass.
        EXPECT_EQ(found.view, c.expected) << c.text << ": " << found.result;
        // The view and the result must agree: a view comes with ok, and no view comes with a
        // refusal.
        EXPECT_EQ(found.result.ok(), c.expected != nullptr) << c.text;
        if (!c.expected) {
            EXPECT_EQ(found.result.refusal(), Refusal::notFound) << c.text;
        }
    }

    EXPECT_EQ(UIDriver::findText(window, "Balance", TextMatch::contains).view, balance);
    // Naming a kind moves the answer outward: the text sits in the label, yet the cell around it
    // is returned.
    EXPECT_EQ(UIDriver::findText<TableViewCell>(window, "Row 1").view, table->cellForRow({0, 1}))
        << "the kind looked for is the view holding the text";
    // The text is on screen but belongs to a Label, so a search for a Button must fail, and the
    // reason must name the kind that was asked for.
    EXPECT_EQ(UIDriver::findText<Button>(window, "Balance due").view, nullptr);
    EXPECT_NE(UIDriver::findText<Button>(window, "Balance due").result.reason().find("no Button shows"),
              std::string::npos);
}

TEST_F(ScreenDriverTest, LooksAtTheTopScreenFirstAndFindsNothingOnHiddenTabs) {
    // The same text is put on both screens, so that the result shows which one is searched first.
    auto below = label("Continue");
    auto modal = std::make_shared<ViewController>();
    auto above = std::make_shared<Button>();
    above->setTitle("Continue");
    modal->view()->addSubview(above);
    home->present(modal, false);

    auto found = UIDriver::findText(window, "Continue");
    EXPECT_EQ(found.view, above) << "the presented screen is searched first";
    // Added to the home screen while the other one is presented over it, so the search has to go
    // on below the top screen to find it.
    auto onlyBelow = label("Terms");
    auto covered = UIDriver::findText(window, "Terms");
    EXPECT_EQ(covered.view, onlyBelow) << "a covered text is still drawn";
    // Finding and tapping follow different rules: a covered view can be found, but a tap on it is
    // refused, whether it is passed as a view or looked up by its text.
    EXPECT_EQ(UIDriver::tap(covered.view).refusal(), Refusal::coveredByScreen);
    EXPECT_EQ(UIDriver::tapText(window, "Terms").refusal(), Refusal::coveredByScreen);
    modal->dismiss(false);
    // With the presented screen gone, the same search now reaches the lower label.
    EXPECT_EQ(UIDriver::findText(window, "Continue").view, below);

    auto bill = std::make_shared<ViewController>();
    bill->setTitle("Bill");
    auto amount = std::make_shared<Label>();
    amount->setText("$84.20");
    bill->view()->addSubview(amount);
    auto tabs = std::make_shared<TabBarController>();
    // The fixture's navigation stack becomes the first tab and is the one selected at the start,
    // which leaves the bill screen undrawn until its tab is tapped.
    tabs->setViewControllers({nav, bill});
    window->setRootViewController(tabs);
    EXPECT_FALSE(UIDriver::findText(window, "$84.20")) << "an unselected tab is not drawn";
    EXPECT_TRUE(UIDriver::tapTab(window, "Bill"));
    EXPECT_EQ(UIDriver::findText(window, "$84.20").view, amount);
    EXPECT_EQ(UIDriver::tapTab(window, "Shop").refusal(), Refusal::notFound);
}

// A root screen that shows one child over its whole view, as an application's root does.
class OneChildRoot : public ViewController {
public:
    // The latest child counts as the one shown, and null is returned when there is none. This is
    // the link that lets a search for the top screen pass through the root to the tabs inside it.
    std::shared_ptr<ViewController> childShownWhole() const override {
        return children().empty() ? nullptr : children().back();
    }
};

TEST_F(ScreenDriverTest, FindsTheTabBarInsideARootThatShowsOneChild) {
    auto bill = std::make_shared<ViewController>();
    bill->setTitle("Bill");
    auto amount = std::make_shared<Label>();
    amount->setText("$61.05");
    bill->view()->addSubview(amount);
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, bill});
    auto root = std::make_shared<OneChildRoot>();
    // Both steps are needed: childShownWhole reads the list of children, while drawing and text
    // search go through the views.
    root->addChild(tabs);
    root->view()->addSubview(tabs->view());
    window->setRootViewController(root);

    // The path runs from the root through the tab bar and the navigation stack to home. After the
    // tap it ends at the bill screen instead.
    EXPECT_EQ(window->topViewController(), home);
    EXPECT_TRUE(UIDriver::tapTab(window, "Bill"));
    EXPECT_EQ(window->topViewController(), bill);
    EXPECT_EQ(UIDriver::findText(window, "$61.05").view, amount);
}

TEST_F(ScreenDriverTest, WaitsOnTheVirtualClockUntilTheTextShows) {
    auto status = label("Sending");
    // The timer's closure holds the label weakly, so it neither keeps the label alive nor touches
    // it once it is gone.
    std::weak_ptr<Label> weak = status;
    auto timer = Timer::scheduled(2.0, false, [weak](Timer&) {
        if (auto l = weak.lock()) l->setText("Sent");
    });
    // Read right after the timer is scheduled, so the two seconds are counted from the same moment
    // on the clock.
    const double start = Clock::current()->monotonicSeconds();

    auto found = UIDriver::waitForText<Label>(window, "Sent", 5.0);
    ASSERT_TRUE(found) << found.result;
    EXPECT_EQ(found.view, status);
    const double waited = Clock::current()->monotonicSeconds() - start;
    EXPECT_GE(waited, 2.0);
    // The tenth of a second above 2.0 leaves room for the interval between two looks, yet would
    // catch a wait that ran on to its five second limit.
    EXPECT_LT(waited, 2.1) << "the wait stops once the text shows";

    auto never = UIDriver::waitForText(window, "Delivered", 1.5);
    EXPECT_FALSE(never);
    EXPECT_EQ(never.result.refusal(), Refusal::timedOut);
    EXPECT_NE(never.result.reason().find("\"Delivered\""), std::string::npos) << never.result;
    // Measured from the first start: if the first wait took 2.0 seconds, the clock must now stand
    // at 3.5.
    EXPECT_NEAR(Clock::current()->monotonicSeconds() - start, waited + 1.5, 1e-6) << "no more than the limit";

    int polls = 0;
    // The condition is false for counts 1, 2 and 3 and true at 4, so it takes several looks within
    // one second and cannot pass on the first.
    auto condition = UIDriver::waitUntil([&] { return ++polls > 3; }, 1.0, "the fourth look");
    EXPECT_TRUE(condition) << condition;
}

TEST_F(ScreenDriverTest, ScrollsALongTableToTheRowBeforeTappingIt) {
    auto source = std::make_shared<RowsSource>(200);
    auto table = add(std::make_shared<TableView>(Rect{0, 0, 320, 0}));
    table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
    table->setFrameHeight(200);
    // The rows' height first (without it the rows in sight would be the more
    // of the cells' own, shorter height, each with its cell).
    table->setDelegate(source);
    table->setDataSource(source);
    // At offset 0 the table shows rows 0 to 3, while row 150 starts at 150 * 50 = 7500 points. A
    // plain search does not scroll, so it finds nothing.
    ASSERT_FALSE(UIDriver::findText(window, "Row 150")) << "row 150 has no cell yet";

    auto tapped = UIDriver::tapText(window, "Row 150");
    EXPECT_TRUE(tapped) << tapped;
    EXPECT_EQ(source->selected, std::vector<int>{150});
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr) << "the table scrolled away from the top";
    // Four rows fill the 200 points, a fifth shows when the offset cuts a row, and one more is
    // allowed as a spare. Cells in sight and cells waiting for reuse are counted together.
    EXPECT_LE(table->visibleCells().size() + table->reusePoolSize("row"), 6u) << "cells were reused, not made per row";

    // The last of the 200 rows is "Row 199", so the search has to scroll the table, give up, and
    // say that it did scroll.
    auto missing = UIDriver::tapText(window, "Row 999");
    EXPECT_EQ(missing.refusal(), Refusal::notFound);
    EXPECT_NE(missing.reason().find("after scrolling 1 table"), std::string::npos) << missing;

    // The same from the bottom back to a row above the view.
    EXPECT_TRUE(UIDriver::scrollToText<TableViewCell>(window, "Row 3"));
    // Scrolling alone selects nothing, so the tap is a separate step here, where tapText did both.
    EXPECT_TRUE(UIDriver::tap(UIDriver::findText(window, "Row 3").view));
    EXPECT_EQ(source->selected, (std::vector<int>{150, 3}));
}

// Rows of 50 points but the last, of 600, taller than the room.
class TallLastRowSource : public RowsSource {
public:
    using RowsSource::RowsSource;
    // The row count is asked of the table, so the tall row is the last one for any count. With 20
    // rows, row 19 runs from 950 to 1550 points.
    std::optional<double> heightForRowAt(TableView& table, const IndexPath& ip) override {
        return ip.row == table.numberOfRows(0) - 1 ? 600.0 : 50.0;
    }
};

// A row taller than the table's room can never show whole: tapped where it
// shows in part (the end of a long chat line), it keeps its place; tapped out
// of sight, it is scrolled into sight first.
TEST_F(ScreenDriverTest, ATapOnARowTallerThanTheRoomKeepsItsPlace) {
    auto source = std::make_shared<TallLastRowSource>(20);
    auto table = add(std::make_shared<TableView>(Rect{0, 0, 320, 0}));
    table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
    table->setFrameHeight(200);
    table->setDelegate(source);
    table->setDataSource(source);
    // Its middle in sight, then its end.
    for (const double at : {19 * 50 + 200.0, 19 * 50 + 600.0 - 200}) {
        // The offsets are 1150 and 1350. The first shows points 1150 to 1350 from inside the tall
        // row, the second its last 200 points, up to 1550.
        table->setContentOffset({0, at});
        ASSERT_TRUE(table->cellForRow({0, 19}));
        EXPECT_TRUE(UIDriver::tap(table->cellForRow({0, 19})));
        // Exact comparison of doubles is fine here: the offset is a whole number and must come
        // back untouched.
        EXPECT_EQ(table->contentOffset().y, at) << "what shows of the tall row stays in sight";
    }
    EXPECT_EQ(source->selected, (std::vector<int>{19, 19}));

    // Back at the top, rows 0 to 3 fill the view and row 19 is far below, so this tap has to
    // scroll.
    table->setContentOffset({0, 0});
    auto tapped = UIDriver::tapText(window, "Row 19");
    EXPECT_TRUE(tapped) << tapped;
    EXPECT_GT(table->contentOffset().y, 0) << "out of sight, the row is scrolled to";
}

TEST_F(ScreenDriverTest, BringsACollectionItemIntoSightBeforeSelectingIt) {
    CollectionViewFlowLayout layout;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
    auto carousel = add(std::make_shared<CollectionView>(Rect{0, 0, 100, 50}, layout));
    auto squares = std::make_shared<Squares>();
    carousel->setDataSource(squares);
    carousel->setDelegate(squares);

    EXPECT_TRUE(UIDriver::selectItem(carousel, {0, 8}));
    EXPECT_EQ(squares->selected, std::vector<int>{8});
    // The frame and the offset are read after the selection, so they describe where the scroll
    // ended.
    const Rect item = carousel->items()[8].frame;
    const double x = carousel->contentOffset().x;
    // The visible span is x to x + 100, the carousel's width, and the item's left and right edges
    // must both fall inside it.
    EXPECT_LE(x, item.x);
    EXPECT_GE(x + 100, item.maxX()) << "the item lies within the carousel's width";
    // Ten items end at index 9, so 10 is the first index past the end.
    EXPECT_EQ(UIDriver::selectItem(carousel, {0, 10}).refusal(), Refusal::outOfRange);
}

// Digits only; records what it was asked.
class CodeDelegate : public TextFieldDelegate {
public:
    std::vector<std::string> asked;
    bool textFieldShouldChangeCharacters(TextField&, TextRange, const std::string& text) override {
        // Recorded before the verdict, so refused text appears in the list too.
        asked.push_back(text);
        // Empty text passes, since it contains no character outside the digits.
        return text.find_first_not_of("0123456789") == std::string::npos;
    }
};
TEST_F(ScreenDriverTest, TypesCharacterByCharacterAndSaysWhichOneWasRefused) {
    auto code = add(std::make_shared<TextField>());
    code->setPlaceholder("Code");
    auto next = add(std::make_shared<TextField>());
    next->setPlaceholder("Next");
    auto delegate = std::make_shared<CodeDelegate>();
    code->setDelegate(delegate);
    // After four digits the focus moves on, as a code field does.
    code->addAction(ControlEvent::editingChanged, [&] {
        // Runs after each accepted edit, so the focus moves at the moment the fourth digit is in.
        if (code->text().size() == 4) next->becomeFirstResponder();
    });

    // The placeholder finds the field only while it is empty, so the pointer is kept and used
    // again for the later typing.
    auto field = UIDriver::findText<TextField>(window, "Code").view;
    ASSERT_EQ(field, code);
    // "1" and "2" go in, "a" is refused and typing stops there, so the "4" is never offered to the
    // delegate. The field keeps "12".
    auto refused = UIDriver::typeText(field, "12a4");
    EXPECT_EQ(refused.refusal(), Refusal::declined);
    EXPECT_NE(refused.reason().find("refused \"a\" after \"12\""), std::string::npos) << refused;
    EXPECT_EQ(delegate->asked, (std::vector<std::string>{"1", "2", "a"}));

    // Typing continues after the "12" already there: "3" and "4" make "1234", the focus moves to
    // the next field, and "5" finds this one no longer being edited.
    auto moved = UIDriver::typeText(field, "3456");
    EXPECT_EQ(moved.refusal(), Refusal::notEditable) << "the field gave its focus away after four digits";
    EXPECT_NE(moved.reason().find("after \"34\""), std::string::npos) << moved;
    EXPECT_EQ(code->text(), "1234");
    EXPECT_TRUE(next->isEditing());

    auto readOnly = add(std::make_shared<TextView>());
    readOnly->setEditable(false);
    EXPECT_EQ(UIDriver::typeText(readOnly, "x").refusal(), Refusal::notEditable);
}

TEST_F(ScreenDriverTest, SegmentsSwitchesAndPickersActLikeAPerson) {
    auto plans = add(std::make_shared<SegmentedControl>(std::vector<std::string>{"Monthly", "Yearly", "Family"}));
    // Disables "Family", the segment at index 2, to tell a segment that exists but cannot be
    // chosen from one that does not exist.
    plans->setEnabledForSegment(false, 2);
    int changes = 0;
    plans->addAction(ControlEvent::valueChanged, [&] { ++changes; });
    EXPECT_TRUE(UIDriver::tapText(window, "Yearly"));
    EXPECT_EQ(plans->selectedSegmentIndex(), 1);
    EXPECT_EQ(UIDriver::selectSegment(plans, "Family").refusal(), Refusal::disabled);
    EXPECT_EQ(UIDriver::selectSegment(plans, "Weekly").refusal(), Refusal::notFound);
    EXPECT_EQ(UIDriver::selectSegment(plans, 3).refusal(), Refusal::outOfRange);
    // The one change comes from tapping "Yearly"; the three refused selections must not fire the
    // event.
    EXPECT_EQ(changes, 1);

    auto paperless = add(std::make_shared<Switch>());
    EXPECT_TRUE(UIDriver::toggle(paperless));
    EXPECT_TRUE(paperless->isOn());

    auto months = std::make_shared<Months>();
    auto picker = std::make_shared<PickerView>();
    picker->setDataSource(months);
    picker->setDelegate(months);
    auto expiry = add(std::make_shared<TextField>());
    expiry->setInputView(picker);
    // As an input view the picker joins the window only while its field is being edited. Given the
    // picker itself, the driver refuses; given the field, it opens the picker first.
    EXPECT_EQ(UIDriver::pickRow(picker, "March").refusal(), Refusal::notInWindow) << "its picker is not open yet";
    EXPECT_TRUE(UIDriver::pickRow(expiry, "March")) << "the field is tapped, its picker opens";
    EXPECT_TRUE(expiry->isEditing());
    EXPECT_EQ(months->picked, std::vector<std::string>{"March"});
    // The picker is open by now, so this refusal concerns the row and not the window.
    EXPECT_EQ(UIDriver::pickRow(picker, "June").refusal(), Refusal::notFound);
    auto bar = std::make_shared<Toolbar>();
    auto done = BarButtonItem::withTitle("Done", [&] { UIDriver::endEditing(expiry); });
    bar->setItems({done});
    // Set while the field is already being edited, so the bar has to appear above the open picker
    // without a new focus.
    expiry->setInputAccessoryView(bar);
    EXPECT_TRUE(UIDriver::tapToolbarItem(bar, done)) << "the bar above the open picker";
    // The button's own action ends the editing, which takes both the picker and the bar out of the
    // window, as the two refusals below confirm.
    EXPECT_FALSE(expiry->isEditing());
    EXPECT_EQ(UIDriver::pickRow(picker, 0).refusal(), Refusal::notInWindow) << "closed again";
    EXPECT_EQ(UIDriver::tapToolbarItem(bar, done).refusal(), Refusal::notInWindow);
}

TEST_F(ScreenDriverTest, GoesBackAndTapsBarButtonsByTitle) {
    EXPECT_EQ(UIDriver::goBack(window).refusal(), Refusal::notFound) << "the root has no back button";
    auto detail = std::make_shared<ViewController>();
    detail->setTitle("Detail");
    int edits = 0;
    detail->navigationItem().setRightBarButtonItem(BarButtonItem::withTitle("Edit", [&] { ++edits; }));
    nav->pushViewController(detail, false);

    EXPECT_TRUE(UIDriver::tapBarButton(window, "Edit"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(UIDriver::tapBarButton(window, "Save").refusal(), Refusal::notFound);
    // The detail screen still has a screen to go back to, so the refusal is hidden, unlike the
    // notFound given at the root. The button is shown again below because goBack needs it.
    detail->navigationItem().setHidesBackButton(true);
    EXPECT_EQ(UIDriver::goBack(window).refusal(), Refusal::hidden);
    detail->navigationItem().setHidesBackButton(false);
    EXPECT_TRUE(UIDriver::goBack(window));
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(UIDriver::tapBarButton(window, "Edit").refusal(), Refusal::notFound) << "gone with its screen";
}

TEST_F(ScreenDriverTest, DismissesAlertsByButtonTitle) {
    EXPECT_EQ(UIDriver::tapAlertButton(window, "OK").refusal(), Refusal::notFound) << "no alert yet";
    auto alert = AlertController::make("Remove line?", "It goes at the end of the cycle.");
    std::vector<std::string> ran;
    alert->addAction(AlertAction::make("Cancel", AlertAction::Style::cancel));
    alert->addAction(AlertAction::make("Remove", AlertAction::Style::destructive,
                                       [&](AlertAction&) { ran.push_back("remove"); }));
    auto later = AlertAction::make("Later");
    later->setEnabled(false);
    alert->addAction(later);
    home->present(alert, false);

    // A refused tap leaves the alert up, and the checks that follow rely on that.
    EXPECT_EQ(UIDriver::tapAlertButton(window, "Later").refusal(), Refusal::disabled);
    auto unknown = UIDriver::tapAlertButton(window, "Keep");
    EXPECT_EQ(unknown.refusal(), Refusal::notFound);
    // The reason lists the buttons in the order they were added, the disabled one included.
    EXPECT_NE(unknown.reason().find("\"Cancel\", \"Remove\", \"Later\""), std::string::npos) << unknown;

    auto overlay = std::make_shared<View>();
    overlay->setBlocksInteractionBelow(true);
    // Added to the window itself after the alert is presented, so it lies over the alert and
    // blocks the tap on a button that is otherwise enabled.
    window->addSubview(overlay);
    EXPECT_EQ(UIDriver::tapAlertButton(window, "Remove").refusal(), Refusal::coveredByOverlay);
    overlay->removeFromSuperview();

    EXPECT_TRUE(UIDriver::tapAlertButton(window, "Remove"));
    // Lets work queued by the tap finish before the handler's record and the dismissal are
    // checked.
    loop->runUntilIdle();
    // Exactly one entry, so the tap refused under the overlay did not run the handler.
    EXPECT_EQ(ran, std::vector<std::string>{"remove"});
    EXPECT_EQ(UIDriver::tapAlertButton(window, "Remove").refusal(), Refusal::notFound) << "dismissed";
}

} // namespace screen_driver_tests

/*
 * Exercises the action sheet from building it to its dismissal: sizing when the view loads, the
 * slide in, closing, enabling rows, the keyboard, and the look and reuse of row cells. Each test
 * makes a controller, presents it over a plain screen and moves the test's event loop forward,
 * since sliding and closing play out as loop time passes. Row actions record their runs in a
 * shared object that the checks read afterwards. Custom rows stand above the text rows whatever
 * the order of adding, so row indices in the checks count them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionControllerView.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionItem.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionCustomViewTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/RoundedCornersView.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace action_controller_tests {

using platform::UIDriver;
using V = ActionControllerView;

// The screen the sheets open over, and the events of the rows' actions.
class ActionSheetTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = push(std::make_shared<PlainScreen>());
    }
    // Presents the sheet over the screen and lets it slide in.
    void show(const std::shared_ptr<ActionController>& sheet) {
        sheet->showInViewController(screen);
        // One second is well past the slide in, whose cancel button and table are in place after
        // two tenths; callers may check final positions at once.
        loop->advance(1.0);
    }
    bool isShown(const std::shared_ptr<ActionController>& sheet) const {
        return screen->presentedViewController() == sheet;
    }
    // A row's action that notes its name and whether the sheet was still up.
    std::function<void()> note(const std::string& name) {
        // Captures a shared pointer to the record and only a weak one to the screen, never the
        // fixture itself. A row action kept by a sheet can then still run when the test object is
        // gone; with the screen gone too it notes that no sheet was up.
        return [runs = runs, shown = std::weak_ptr<PlainScreen>(screen), name] {
            runs->names.push_back(name);
            auto host = shown.lock();
            runs->sheetUp.push_back(host && host->presentedViewController() != nullptr);
        };
    }
    // A plain view of the given height; as a custom row it takes 20 more, so box(100) fills a row
    // of 120.
    static std::shared_ptr<platform::View> box(double height) {
        return std::make_shared<platform::View>(platform::Rect{0, 0, 200, height});
    }
    static double screenHeight() { return platform::Screen::main()->bounds().height; }

    std::shared_ptr<PlainScreen> screen;
    // Shared with the row actions handed to sheets, which may outlive the fixture.
    struct Runs {
        std::vector<std::string> names;
        std::vector<bool> sheetUp;
    };
    // Must stay declared above the two references, since members are initialised in order and both
    // bind to this object's vectors.
    std::shared_ptr<Runs> runs = std::make_shared<Runs>();
    std::vector<std::string>& ran = runs->names;
    std::vector<bool>& sheetUpWhenRun = runs->sheetUp;
};

// --- Layout when the view loads ---

struct LayoutCase {
    const char* name;
    bool title;
    bool cancel;
    std::optional<double> customOverRoom;  // a custom row this much taller than the table's room
    int textRows;
};

// The room the table may take: from where the interface file puts its top
// down to its resting place (the title area's room too when there is no title).
double expectedRoom(const LayoutCase& c) {
    const double tableTop = V::kDesignTitleTop + V::kDesignTitleHeight;
    // Where the table rests: above the cancel button with its gap, or 7 from the bottom edge when
    // the sheet has none.
    const double bottom =
        c.cancel ? V::kDesignCancelBottom + V::kDesignCancelHeight + V::kDesignTableGap : 7.0;
    // Without a title its height goes to the table. Leaving that term out would set the limit too
    // low for the capped case without a title.
    return platform::Screen::main()->bounds().height - (tableTop + bottom) + (c.title ? 0.0 : V::kDesignTitleHeight);
}

class ActionSheetLayoutTest : public ActionSheetTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ActionSheetLayoutTest, TheTitleCancelButtonAndTableHeightFollowTheRows) {
    const auto& c = GetParam();
    const double room = expectedRoom(c);
    auto sheet = ActionController::make(c.title ? std::optional<std::string>("Choose a line") : std::nullopt,
                                        c.cancel ? std::optional<std::string>("Cancel") : std::nullopt);
    // Takes off the 20 that a custom row adds, so that customOverRoom counts from an exact fit: 0
    // makes the content as high as the room, 1 makes it one point higher.
    const double custom = c.customOverRoom ? room - 20 + *c.customOverRoom : 0.0;
    if (c.customOverRoom) sheet->addCustomViewAction(box(custom));
    for (int i = 0; i < c.textRows; ++i) sheet->addActionWithTitle("Row " + std::to_string(i));
    show(sheet);
    auto view = sheet->sheetView();
    ASSERT_TRUE(view);

    // Each text row counts 57 and the custom row its own height plus 20. In the last case of the
    // suite that is room - 400 + 3 * 57, or 229 below the room, so nothing is capped.
    const double content = (c.customOverRoom ? custom + 20 : 0) + 57.0 * c.textRows;
    EXPECT_DOUBLE_EQ(sheet->contentHeight(), content);
    EXPECT_EQ(view->titleView()->isHidden(), !c.title);
    // A hidden title or button also gives up its height through its constraint; hiding alone would
    // leave its space empty.
    EXPECT_DOUBLE_EQ(view->titleViewHtConstraint.constant, c.title ? V::kDesignTitleHeight : 0.0);
    EXPECT_EQ(view->titleLbl()->text(), c.title ? "Choose a line" : "");
    EXPECT_EQ(view->cancelButton()->isHidden(), !c.cancel);
    EXPECT_DOUBLE_EQ(view->cancelBtnHtConstraint.constant, c.cancel ? V::kDesignCancelHeight : 0.0);
    EXPECT_DOUBLE_EQ(view->actionsTableView()->contentInset().bottom, c.cancel ? 0.0 : 20.0);
    EXPECT_DOUBLE_EQ(sheet->restingTableBottomOffset(),
                     c.cancel ? V::kDesignCancelBottom + V::kDesignCancelHeight + V::kDesignTableGap : 7.0);

    // Strictly greater: content that just fills the room keeps its height and does not scroll, and
    // one point more turns both the cap and the scrolling on.
    const bool capped = content > room;
    EXPECT_DOUBLE_EQ(view->actionsTableViewHtConstraint.constant, capped ? room : content);
    EXPECT_EQ(view->actionsTableView()->isScrollEnabled(), capped);
    // Shown: the table rests on its offset, as high as its constant.
    const auto frame = view->actionsTableView()->frame();
    EXPECT_DOUBLE_EQ(frame.height, capped ? room : content);
    EXPECT_DOUBLE_EQ(frame.y + frame.height, view->frame().height - sheet->restingTableBottomOffset());
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation. ContentFillsTheRoom and OnePointTooTall try the limit from both sides.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ActionSheetLayoutTest,
    ::testing::Values(LayoutCase{"TitleAndCancel", true, true, std::nullopt, 2},
                      LayoutCase{"Bare", false, false, std::nullopt, 1},
                      LayoutCase{"ContentFillsTheRoom", true, true, 0.0, 0},
                      LayoutCase{"OnePointTooTall", true, true, 1.0, 0},
                      LayoutCase{"NoTitleGivesTheTitlesRoom", false, true, 1.0, 0},
                      LayoutCase{"CustomAndTextBelowTheRoom", false, true, -400.0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSheetTest, CustomRowsStandOnTopTheLaterOneFirstAndRowsHaveTheirHeights) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    auto first = box(100);
    auto second = box(40);
    // The text row is added first yet ends up last; each custom row goes in at the very top, so
    // adding Text, first, second gives second, first, Text.
    sheet->addActionWithTitle("Text");
    sheet->addCustomViewAction(first);
    sheet->addCustomViewAction(second);
    show(sheet);
    auto table = sheet->actionsTableView();
    ASSERT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(sheet->items()[0]->customView, second);
    EXPECT_EQ(sheet->items()[1]->customView, first);
    EXPECT_EQ(sheet->items()[2]->type, ActionItemType::text);
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 0})->height, 60.0);
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 1})->height, 120.0);
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 2})->height, ActionTextTableViewCell::cellHeight());
    EXPECT_DOUBLE_EQ(first->frame().height, 120.0) << "the view takes its row's height";
    EXPECT_DOUBLE_EQ(first->frame().x, 0.0);
    EXPECT_EQ(first->backgroundColor(), ActionController::ACTION_CONTROLLER_BG_COLOR());
}

TEST_F(ActionSheetTest, TheRowsAndCancelButtonWaitBelowTheEdgeThenSlideIn) {
    auto sheet = ActionController::make(std::string("Title"), std::string("Cancel"));
    sheet->addActionWithTitle("One");
    sheet->addActionWithTitle("Two");
    // Calls the controller directly, because show() would move the clock past the slide and the
    // starting position would be missed.
    sheet->showInViewController(screen);
    loop->runUntilIdle();
    ASSERT_TRUE(isShown(sheet));
    auto view = sheet->sheetView();
    const double tableHeight = view->actionsTableViewHtConstraint.constant;
    // A negative offset puts the table under the edge. With two rows of 57 the table is 114 high,
    // so an offset of -(resting + 114) places its top the resting offset below the sheet's bottom
    // edge.
    EXPECT_DOUBLE_EQ(sheet->hiddenTableBottomOffset(), -(sheet->restingTableBottomOffset() + tableHeight));
    EXPECT_DOUBLE_EQ(sheet->hiddenCancelButtonBottomOffset(),
                     -(sheet->restingCancelButtonBottomOffset() + V::kDesignCancelHeight));
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, sheet->hiddenTableBottomOffset());
    EXPECT_GE(view->actionsTableView()->frame().y, view->frame().height) << "below the edge";

    // The cancel button rises first; the table follows a tenth of a second later.
    loop->advance(0.1);
    loop->runUntilIdle();
    EXPECT_DOUBLE_EQ(view->cancelButtonBottomConstraint.constant, sheet->restingCancelButtonBottomOffset());
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, sheet->hiddenTableBottomOffset());
    loop->advance(0.1);
    loop->runUntilIdle();
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, sheet->restingTableBottomOffset());
    EXPECT_LT(view->actionsTableView()->frame().y, view->frame().height);
    EXPECT_TRUE(UIDriver::findText(window, "One")) << "the rows show";
}

// --- Closing and the chosen row's action ---

enum class Close { cancelButton, background, textRow, customRowThenCancel, twoRowsQuickly };
// The runs field lists the actions expected to have run, in order; an empty list means the sheet
// closed without a choice.
struct CloseCase {
    const char* name;
    Close close;
    std::vector<std::string> runs;
};

class ActionSheetCloseTest : public ActionSheetTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ActionSheetCloseTest, TheChosenRowsActionRunsOnceAfterTheSheetIsGone) {
    const auto& c = GetParam();
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    auto banner = std::make_shared<platform::Label>();
    banner->setText("Pick a plan");
    sheet->addCustomViewAction(banner);
    // Both rows note their names, so a wrong row, a second run or a run on plain closing shows up
    // as a difference in the recorded list.
    sheet->addActionWithTitle("Keep", true, note("keep"));
    sheet->addActionWithTitle("Change", true, note("change"));
    show(sheet);

    switch (c.close) {
        case Close::cancelButton:
            EXPECT_TRUE(UIDriver::tapText(window, "Cancel"));
            break;
        case Close::background:
            EXPECT_TRUE(UIDriver::tap(sheet->sheetView()->bgView()));
            break;
        case Close::textRow:
            EXPECT_TRUE(UIDriver::tapText(window, "Change"));
            // The tap only settles the choice; the action waits for the dismissal, which leaves
            // the screen free to present something else.
            EXPECT_TRUE(ran.empty()) << "not while the sheet is up";
            break;
        case Close::customRowThenCancel:
            // A custom row shows what the choice is about: it is read, not chosen.
            EXPECT_FALSE(sheet->actionsTableView()->userCanSelectRow({0, 0}));
            EXPECT_FALSE(UIDriver::tapText(window, "Pick a plan"));
            // Time is given to pass, since a sheet that had begun to close could still count as
            // shown right after the tap.
            loop->advance(1.0);
            EXPECT_TRUE(isShown(sheet)) << "a custom row keeps the sheet open";
            EXPECT_FALSE(sheet->actionsTableView()->indexPathForSelectedRow()) << "deselected";
            EXPECT_TRUE(UIDriver::tapText(window, "Cancel"));
            break;
        case Close::twoRowsQuickly:
            // Only the first tap's result is checked. The later ones come before and after the
            // loop has run, and it does not matter whether they land: they must neither replace
            // "keep" nor run it twice.
            EXPECT_TRUE(UIDriver::tapText(window, "Keep"));
            UIDriver::tapText(window, "Change");
            loop->runUntilIdle();
            UIDriver::tapText(window, "Keep");
            UIDriver::tap(sheet->sheetView()->bgView());
            break;
    }
    loop->advance(1.0);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(ran, c.runs);
    // Recorded by note() at the moment of each run, which a check made here, after the dismissal,
    // could not find out.
    for (bool up : sheetUpWhenRun) EXPECT_FALSE(up) << "ran while the sheet was still up";
}

INSTANTIATE_TEST_SUITE_P(Closes, ActionSheetCloseTest,
                         ::testing::Values(CloseCase{"CancelButton", Close::cancelButton, {}},
                                           CloseCase{"Background", Close::background, {}},
                                           CloseCase{"TextRow", Close::textRow, {"change"}},
                                           CloseCase{"CustomRowThenCancel", Close::customRowThenCancel, {}},
                                           CloseCase{"TwoRowsQuickly", Close::twoRowsQuickly, {"keep"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSheetTest, WithoutHidesOnTapTheBackgroundOnlyEndsEditing) {
    // Turned off before loading: no recognizer at all.
    auto before = ActionController::make(std::nullopt, std::string("Cancel"));
    before->addActionWithTitle("One");
    before->setHidesOnTap(false);
    show(before);
    // The recognizer is attached while the view loads, and the setting decides whether it is.
    // Hence the order of setHidesOnTap and show matters in both halves of this test.
    EXPECT_TRUE(before->sheetView()->bgView()->gestureRecognizers().empty());
    UIDriver::tap(before->sheetView()->bgView());
    loop->advance(1.0);
    EXPECT_TRUE(isShown(before));
    // Cancel closes the sheet even with the setting off, and this one must be gone before the
    // second sheet is presented over the same screen.
    EXPECT_TRUE(UIDriver::tapText(window, "Cancel"));
    loop->advance(1.0);
    ASSERT_FALSE(screen->presentedViewController());

    // Turned off after loading: the tap puts the keyboard away and the sheet stays.
    auto after = ActionController::make(std::nullopt, std::string("Cancel"));
    auto field = std::make_shared<platform::TextField>();
    field->setPlaceholder("Nickname");
    after->addCustomViewAction(field);
    show(after);
    // Now the recognizer exists already, so the tap on the background is still taken but it only
    // ends editing.
    after->setHidesOnTap(false);
    ASSERT_TRUE(UIDriver::tap(field));
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(UIDriver::tap(after->sheetView()->bgView()));
    loop->advance(1.0);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(isShown(after));
}

// The dimmed screen beside the sheet is a way to close it, and a screen
// reader names it so, only while a tap on it closes the sheet.
TEST_F(ActionSheetTest, TheBackgroundIsNamedWhileATapOnItClosesTheSheet) {
    const std::string close = NSLocalizedAccessibilityString("Accessibility.ActionSheetBackground.Lbl", "close");
    struct Case {
        const char* name;
        // An empty value means that the setter is not called at that point, which is different
        // from setting true.
        std::optional<bool> hidesBeforeLoading;
        std::optional<bool> hidesAfterLoading;
        bool named;
    };
    const std::vector<Case> cases = {
        {"by default", std::nullopt, std::nullopt, true},
        {"turned off before loading", false, std::nullopt, false},
        {"turned off after loading", std::nullopt, false, false},
        {"turned on again after loading", std::nullopt, true, true},
        {"turned on after loading without a recognizer", false, true, false},
    };
    // In the last case the sheet loaded without a recognizer. Turning the setting on later does
    // not add one, so the background stays unnamed: a name would promise a tap that does nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
        sheet->addActionWithTitle("One");
        if (c.hidesBeforeLoading) sheet->setHidesOnTap(*c.hidesBeforeLoading);
        show(sheet);
        if (c.hidesAfterLoading) sheet->setHidesOnTap(*c.hidesAfterLoading);
        auto background = sheet->sheetView()->bgView();
        EXPECT_EQ(background->isAccessibilityElement(), c.named);
        EXPECT_EQ(platform::AccessibleName::of(*background), c.named ? close : "");
        // Closes the sheet by a call, which does not depend on the background taking a tap, and
        // frees the screen for the next case's sheet.
        sheet->popActionController();
        loop->advance(1.0);
    }
}

TEST_F(ActionSheetTest, PopActionControllerClosesWithoutARowsActionThenRunsTheClosure) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    auto banner = std::make_shared<platform::Label>();
    banner->setText("Add a device");
    sheet->addCustomViewAction(banner);
    sheet->addActionWithTitle("Add", true, note("add"));
    show(sheet);
    EXPECT_FALSE(UIDriver::tapText(window, "Add a device")) << "a custom row is not chosen";
    int closed = 0;
    // The closure sees the sheet already gone when it runs, and the counter shows that it runs
    // exactly once. It refers to locals by reference, so the loop must advance before the test
    // ends.
    sheet->popActionController([&] {
        ++closed;
        EXPECT_FALSE(screen->presentedViewController());
    });
    loop->advance(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(screen->presentedViewController());

    // The same call without a closure: the sheet still closes and the row's action still does not
    // run.
    auto plain = ActionController::make(std::nullopt, std::string("Cancel"));
    plain->addActionWithTitle("Add", true, note("add"));
    show(plain);
    plain->popActionController();
    loop->advance(1.0);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(ran.empty());
}

TEST_F(ActionSheetTest, TheTintColoursTheCancelButtonAndTheTextRows) {
    const platform::Color wine{0.5, 0.1, 0.2, 1.0};
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    sheet->addActionWithTitle("One");
    EXPECT_EQ(sheet->tintColor(), (platform::Color{0.0, 126.0 / 255.0, 1.0, 1.0}));
    sheet->setTintColor(wine);
    show(sheet);
    EXPECT_EQ(sheet->cancelButton()->titleColor(platform::ControlState::normal), wine);
    auto row = UIDriver::findText<platform::Label>(window, "One");
    ASSERT_TRUE(row);
    EXPECT_EQ(row.view->textColor(), wine);
    EXPECT_EQ(sheet->cancelButton()->backgroundColor(), ActionController::ACTION_CONTROLLER_BG_COLOR());
    EXPECT_DOUBLE_EQ(sheet->cancelButton()->cornerRadius(), ActionController::ACTION_CONTROLLER_CORNER_RADIUS);
}

// --- Enabling rows ---

TEST_F(ActionSheetTest, OnlyAShownTextRowCanBeDisabledAndADisabledRowTakesNoTap) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    sheet->addActionWithTitle("Pay now", true, note("pay"));
    sheet->addActionWithTitle("Later", false, note("later"));
    sheet->addCustomViewAction(box(50));
    show(sheet);
    const int rows = sheet->actionsTableView()->numberOfRows(0);
    ASSERT_EQ(rows, 3);
    // The custom row was added last but stands at index 0, which makes "Pay now" 1 and "Later" 2.
    // The loop tries one index below the range, one past its end (3) and the custom row; each is
    // refused in both directions.
    for (int index : {-1, rows, 0}) {
        EXPECT_FALSE(sheet->disableActionAtIndex(index)) << index;
        EXPECT_FALSE(sheet->enableActionAtIndex(index)) << index;
    }
    EXPECT_FALSE(UIDriver::tapText(window, "Later")) << "added disabled";
    // Acts on the shown row and not on the item: the tap is refused while the item still says
    // enabled.
    EXPECT_TRUE(sheet->disableActionAtIndex(1));
    EXPECT_FALSE(UIDriver::tapText(window, "Pay now"));
    EXPECT_TRUE(sheet->items()[1]->enabled) << "the row's own setting stays";
    EXPECT_TRUE(sheet->enableActionAtIndex(2));
    EXPECT_TRUE(UIDriver::tapText(window, "Later"));
    loop->advance(1.0);
    EXPECT_EQ(ran, std::vector<std::string>{"later"});
}

// --- Keyboard ---

TEST_F(ActionSheetTest, TheTableRisesAsHighAsTheKeyboardHoweverManyNoticesCome) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    sheet->addActionWithTitle("One");
    show(sheet);
    auto view = sheet->sheetView();
    const double resting = sheet->restingTableBottomOffset();
    EXPECT_FALSE(view->actionsTableView()->isScrollEnabled());

    platform::Keyboard::simulateShow(336);
    loop->advance(1.0);
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, resting + 336);
    EXPECT_TRUE(view->actionsTableView()->isScrollEnabled());
    platform::Keyboard::simulateShow(336);  // the same keyboard again
    loop->advance(1.0);
    // The offset is reckoned from the resting place at every notice. Adding to the current offset
    // would give resting + 672 here after two notices of 336.
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, resting + 336);
    platform::Keyboard::simulateShow(260);  // a smaller keyboard
    loop->advance(1.0);
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, resting + 260);
    const auto frame = view->actionsTableView()->frame();
    EXPECT_DOUBLE_EQ(frame.y + frame.height, view->frame().height - resting - 260) << "just above the keyboard";

    platform::Keyboard::simulateHide();
    loop->advance(1.0);
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, resting);
    EXPECT_FALSE(view->actionsTableView()->isScrollEnabled());

    // Gone: the sheet no longer listens.
    EXPECT_TRUE(UIDriver::tapText(window, "Cancel"));
    loop->advance(1.0);
    // The view is kept alive by the local pointer, so its constraint can still be read after the
    // sheet has gone. The later notice must leave it as it is.
    const double hidden = view->actionsTableViewBottomConstraint.constant;
    platform::Keyboard::simulateShow(336);
    loop->advance(1.0);
    EXPECT_DOUBLE_EQ(view->actionsTableViewBottomConstraint.constant, hidden);
}

TEST_F(ActionSheetTest, ScrollingTheRowsPutsTheKeyboardAway) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    auto field = std::make_shared<platform::TextField>();
    field->setPlaceholder("Nickname");
    sheet->addCustomViewAction(field);
    for (int i = 0; i < 20; ++i) sheet->addActionWithTitle("Row " + std::to_string(i));
    show(sheet);
    ASSERT_TRUE(UIDriver::tap(field));
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(UIDriver::scroll(sheet->actionsTableView(), {0, 200}));
    EXPECT_FALSE(field->isFirstResponder());
}

// --- Rows ---

struct RoundingCase {
    const char* name;
    int customRows;
    // The position expected for each text row; its length also sets how many text rows the sheet
    // gets.
    std::vector<RoundingPosition> textRows;
};

class ActionSheetRoundingTest : public ActionSheetTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(ActionSheetRoundingTest, TextRowsReadAsOneRoundedGroup) {
    const auto& c = GetParam();
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    for (std::size_t i = 0; i < c.textRows.size(); ++i) sheet->addActionWithTitle("Row " + std::to_string(i));
    // Added after the text rows yet shown above them, which is why text row i is found at
    // customRows + i.
    for (int i = 0; i < c.customRows; ++i) sheet->addCustomViewAction(box(30));
    show(sheet);
    auto table = sheet->actionsTableView();
    for (std::size_t i = 0; i < c.textRows.size(); ++i) {
        auto cell = std::dynamic_pointer_cast<ActionTextTableViewCell>(table->cellForRow({0, c.customRows + static_cast<int>(i)}));
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->roundingPosition(), c.textRows[i]) << "row " << i;
        EXPECT_EQ(cell->titleLbl()->text(), "Row " + std::to_string(i));
        EXPECT_EQ(cell->bgColor(), ActionController::ACTION_CONTROLLER_BG_COLOR());
    }
}

using P = RoundingPosition;
// The group consists of text rows only: with one custom row above, the first text row still gets
// the top corners, and a text row alone gets all four.
INSTANTIATE_TEST_SUITE_P(Groups, ActionSheetRoundingTest,
                         ::testing::Values(RoundingCase{"One", 0, {P::all}}, RoundingCase{"Two", 0, {P::top, P::bottom}},
                                           RoundingCase{"Four", 0, {P::top, P::none, P::none, P::bottom}},
                                           RoundingCase{"CustomAndOne", 1, {P::all}},
                                           RoundingCase{"CustomAndThree", 1, {P::top, P::none, P::bottom}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSheetTest, AnEmptySheetHasOneSectionWithoutRowsAndNoFooters) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    show(sheet);
    auto table = sheet->actionsTableView();
    // The section exists even without rows, and the content height is then 0, so no footer adds a
    // gap to an empty table.
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_EQ(sheet->heightForFooterInSection(*table, 0), 0.0);
    EXPECT_DOUBLE_EQ(sheet->contentHeight(), 0.0);
}

TEST_F(ActionSheetTest, ACustomRowWithoutContentIsAnEmptyRoundedRow) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    // Null is accepted and still makes a row. Its height is 0 for the content plus the usual 20.
    sheet->addCustomViewAction(nullptr);
    sheet->addActionWithTitle("One");
    show(sheet);
    auto cell = std::dynamic_pointer_cast<ActionCustomViewTableViewCell>(sheet->actionsTableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->bgView()->subviews().empty());
    EXPECT_EQ(cell->bgView()->backgroundColor(), ActionController::ACTION_CONTROLLER_BG_COLOR());
    EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), ActionController::ACTION_CONTROLLER_CORNER_RADIUS);
    EXPECT_DOUBLE_EQ(sheet->actionsTableView()->rectForRow({0, 0})->height, 20.0);
}

// The sheet's rows are dark: a custom row's body text reads light and keeps
// doing so when a styled label takes a new text size; text in a colour of its
// own, a styled label's chosen colour and a field (drawn in its own box) keep theirs.
TEST_F(ActionSheetTest, ACustomRowsDarkTextReadsLightAndColouredTextKeepsItsColour) {
    const platform::Color brandBlue{0.0, 92.0 / 255.0, 185.0 / 255.0, 1.0};
    const platform::Color chosenRed{0.8, 0.1, 0.1, 1.0};
    auto content = box(120);
    auto plain = std::make_shared<platform::Label>();
    auto styled = ornamentable::StyledLabel::make();
    styled->setStyle(ornamentable::FontStyle::H3);
    auto link = std::make_shared<platform::Label>();
    link->setTextColor(brandBlue);
    auto chosen = ornamentable::StyledLabel::make();
    // Chosen before the style is applied, and it must outlast both the style and the sheet's
    // recolouring.
    chosen->overrideTextColor = chosenRed;
    chosen->setStyle(ornamentable::FontStyle::Body1);
    auto field = std::make_shared<platform::TextField>();
    auto nested = std::make_shared<platform::View>();
    // Sits one level down, so the check covers labels inside nested views and not just the direct
    // children.
    nested->addSubview(styled);
    for (const auto& v : std::vector<std::shared_ptr<platform::View>>{plain, nested, link, chosen, field}) {
        content->addSubview(v);
    }
    auto sheet = ActionController::make(std::string("Review"), std::string("Cancel"));
    sheet->addCustomViewAction(content);
    show(sheet);

    EXPECT_EQ(plain->textColor(), platform::Color::white());
    EXPECT_EQ(styled->textColor(), platform::Color::white());
    // A refresh applies the label's style again. White set only as the current text colour would
    // be lost at this point.
    styled->refresh();
    EXPECT_EQ(styled->textColor(), platform::Color::white()) << "after a new text size";
    EXPECT_EQ(link->textColor(), brandBlue);
    EXPECT_EQ(chosen->textColor(), chosenRed);
    EXPECT_EQ(field->textColor(), platform::Color::black());
}

// A screen embedded in a sheet that counts how often it is moved into one.
class CountingPopup : public PlainScreen {
public:
    void didMoveToParent(const std::shared_ptr<platform::ViewController>& parent) override {
        if (parent) ++moves;
    }
    int moves = 0;
};

// The look a text row must have at its place in the group.
void expectLookOf(const ActionTextTableViewCell& cell, RoundingPosition position, int row) {
    // Only the first and last of several rows need a mask; a lone row is rounded on all corners by
    // its radius, and a middle row is square.
    const bool masked = position == RoundingPosition::top || position == RoundingPosition::bottom;
    EXPECT_EQ(cell.contentMask().has_value(), masked) << "row " << row;
    // Rounded all round, or on the mask's own corners only (the first row's
    // top ones, the last row's bottom ones); a row between them is square.
    using Corners = platform::RoundedCornersView::Corners;
    EXPECT_DOUBLE_EQ(cell.bgView()->cornerRadius(), position == RoundingPosition::none ? 0.0 : 20.0) << "row " << row;
    // Corners::all also stands for a middle row: with a radius of 0 the choice of corners makes no
    // difference there.
    const std::uint32_t corners = position == RoundingPosition::top      ? Corners::topLeft | Corners::topRight
                                  : position == RoundingPosition::bottom ? Corners::bottomLeft | Corners::bottomRight
                                                                         : Corners::all;
    EXPECT_EQ(cell.bgView()->roundedCorners(), corners) << "row " << row;
    // The separator is found by its tag. It is hidden on the last row, which has no row below to
    // be set apart from.
    auto line = const_cast<ActionTextTableViewCell&>(cell).contentView()->viewWithTag(ActionTextTableViewCell::kSeparatorTag);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->isHidden(), position == RoundingPosition::bottom) << "row " << row;
}

// Rows scroll out and back in: every row handed a cell that showed another row
// looks as its own place says, and the embedded screen is moved in once.
TEST_F(ActionSheetTest, ACellHandedOutAgainShowsOnlyItsNewRow) {
    auto sheet = ActionController::make(std::nullopt, std::string("Cancel"));
    // Twenty text rows and the popup make 21 rows, more than fit, so cells must go out of view and
    // be used again.
    for (int i = 0; i < 20; ++i) sheet->addActionWithTitle("Row " + std::to_string(i));
    auto popup = std::make_shared<CountingPopup>();
    popup->view()->setFrame({0, 0, 300, 80});
    sheet->addCustomViewControllerAction(popup);
    show(sheet);
    auto table = sheet->actionsTableView();
    ASSERT_TRUE(table->isScrollEnabled());
    EXPECT_EQ(popup->parent(), sheet);
    EXPECT_DOUBLE_EQ(popup->view()->frame().height, 100.0);

    const auto expectEveryShownRow = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // Counted from the table, so with 21 rows the last index is 20; row 0 is the popup and the
        // text group starts at 1.
        const int last = table->numberOfRows(0) - 1;
        for (const auto& ip : table->indexPathsForVisibleRows()) {
            auto cell = table->cellForRow(ip);
            if (ip.row == 0) {
                auto custom = std::dynamic_pointer_cast<ActionCustomViewTableViewCell>(cell);
                ASSERT_TRUE(custom);
                // Exactly one subview: an old view left in a reused cell, or the popup's view
                // missing from it, would fail here.
                EXPECT_EQ(custom->bgView()->subviews(), std::vector<std::shared_ptr<platform::View>>{popup->view()});
                continue;
            }
            auto text = std::dynamic_pointer_cast<ActionTextTableViewCell>(cell);
            ASSERT_TRUE(text) << ip.row;
            const auto position = ip.row == 1 ? RoundingPosition::top
                                  : ip.row == last ? RoundingPosition::bottom
                                                   : RoundingPosition::none;
            expectLookOf(*text, position, ip.row);
        }
    };
    expectEveryShownRow("first shown");
    ASSERT_TRUE(UIDriver::scroll(table, {0, table->contentSize().height}));
    expectEveryShownRow("at the end");
    // Goes back by three rows (3 * 57 = 171), so some rows return while others have stayed in
    // view; the offset is read from the table as it came to rest at the end.
    ASSERT_TRUE(UIDriver::scroll(table, {0, table->contentOffset().y - 3 * ActionTextTableViewCell::cellHeight()}));
    expectEveryShownRow("a little way back");
    ASSERT_TRUE(UIDriver::scroll(table, {0, 0}));
    expectEveryShownRow("back at the top");
    // Row 0 has left the view and come back by now; the embedded screen must not have been moved
    // in a second time nor listed twice among the children.
    EXPECT_EQ(popup->moves, 1);
    EXPECT_EQ(std::count(sheet->children().begin(), sheet->children().end(), popup), 1);

    ASSERT_TRUE(UIDriver::tapText(window, "Row 2"));
    loop->advance(1.0);
    EXPECT_FALSE(screen->presentedViewController());
}

} // namespace action_controller_tests
} // namespace veltro::testing

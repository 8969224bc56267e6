/*
 * Drives a picker row from configuration through the shared PickerController and back, checking
 * what Done, Cancel, a missing type or screen, and reuse do to the cell, its item and the
 * callbacks. The PickerRow fixture supplies a test run loop with a fixed clock, a shown screen and
 * a cell placed on it. A test configures the cell, calls showPicker, acts on the controller's
 * toolbar and then advances the loop before it reads the result. The controller is a single shared
 * object, so tests reach it through sharedInstance whichever cell opened it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowPickerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace picker_row_tests {

using platform::UIDriver;

struct PickerRow {
    PickerRow() {
        // Fixes the current time, so that results don't depend on the day the tests run.
        loop->clock()->setNow(testsupport::utc(2026, 5, 12, 15));
        shown.add(cell->contentView());
    }
    // Taps Done and advances the loop by 1, so that work the tap put off can run before the caller
    // checks it. A failed assertion returns from this helper only; the calling test goes on.
    void done() {
        auto picker = PickerController::sharedInstance();
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->advance(1);
    }

    // Declared first because members are built in this order: the test loop is then installed
    // before the screen and the cell exist.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    testsupport::ShownScreen shown;
    std::shared_ptr<ListRowPicker01TableViewCell> cell = ListRowPicker01TableViewCell::make();
};

TEST(PickerRow, APaymentDateRowRoundTripsItsDateAsMonthDayYear) {
    PickerRow row;
    std::vector<std::string> told;
    auto item = ListRowPickerItem::make({.id = "date",
                                         .title = "Payment date",
                                         .subTitle = "05/20/2026",
                                         .pickerType = "PaymentDate",
                                         .pickerCompletionBlock = [&told](const std::string& v) { told.push_back(v); }});
    row.cell->configure(item);
    // The item brings texts, date and callback; this second call adds the screen on which the
    // picker opens.
    row.cell->configure(PickerType::PaymentDate, row.shown.screen);
    EXPECT_EQ(row.cell->nameLabel()->text(), "Payment date");
    EXPECT_EQ(row.cell->valueLabel()->text(), "05/20/2026");
    EXPECT_FALSE(row.cell->hasValueChanged());
    const auto body = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
    const auto startFont = row.cell->valueLabel()->font();
    // Guards the font checks at the end: if the label started in the body font, they would pass
    // without any change.
    ASSERT_NE(startFont, body);
    int finished = 0;
    // Cancel leaves the row, its item and its completions as they were.
    row.cell->showPicker([&finished] { ++finished; });
    auto picker = PickerController::sharedInstance();
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->cancelButton()).ok());
    row.loop->advance(1);
    EXPECT_EQ(row.cell->valueLabel()->text(), "05/20/2026");
    EXPECT_EQ(row.cell->valueLabel()->font(), startFont);
    EXPECT_EQ(item->cachedPickerText, "05/20/2026");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(finished, 0);

    // Opens again after the cancel with a new callback. The count of 1 below also shows that the
    // cancelled round's callback did not run late.
    row.cell->showPicker([&finished] { ++finished; });
    EXPECT_EQ(picker->datePicker()->date(), testsupport::utc(2026, 5, 20)) << "the picker starts from the row's date";
    // 1 June has to come back as "06/01/2026", month first and zero-padded; with day and month
    // swapped it would read "01/06/2026".
    ASSERT_TRUE(UIDriver::pickDate(picker->datePicker(), testsupport::utc(2026, 6, 1)).ok());
    row.done();
    EXPECT_EQ(row.cell->valueLabel()->text(), "06/01/2026");
    EXPECT_EQ(item->cachedPickerText, "06/01/2026");
    // Exactly one entry: the item's block runs once for Done and got nothing from the cancelled
    // round.
    EXPECT_EQ(told, std::vector<std::string>{"06/01/2026"});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(row.cell->nameLabel()->font(), body) << "a confirmed value sets both labels in the body font";
    EXPECT_EQ(row.cell->valueLabel()->font(), body);
    EXPECT_TRUE(row.cell->hasValueChanged());
    EXPECT_TRUE(item->hasValueChanged());
}

TEST(PickerRow, RowsOpenNothingWithoutATypeForCustomListsOrWithoutAScreen) {
    PickerRow row;
    // The type name is matched with its case: "state" gives no type, whereas "State" in the last
    // test gives PickerType::State.
    auto lowerCase = ListRowPickerItem::make({.id = "s", .pickerType = "state"});
    row.cell->configure(lowerCase);
    EXPECT_FALSE(row.cell->pickerType());
    row.cell->showPicker();
    EXPECT_FALSE(row.shown.screen->presentedViewController());

    // A custom list has no picker here: the debug log says so.
    VeltroCommon::shared()->setIsQAMode(true);
    VeltroCommon::shared()->setIsDebugMode(true);
    std::string log;
    // The sink holds a reference to the local log, so it must be removed before log goes out of
    // scope. The checks in between don't end the test early, so the reset is reached.
    platform::Console::setSink([&log](std::string_view line) { log.append(line).append("\n"); });
    row.cell->configure(PickerType::Custom, row.shown.screen);
    row.cell->showPicker();
    EXPECT_FALSE(row.shown.screen->presentedViewController());
    // Lets pending work finish while the sink is still in place, so that a message written late is
    // caught as well.
    row.loop->runUntilIdle();
    platform::Console::setSink(nullptr);
    EXPECT_NE(log.find("Custom Picker Not Handled"), std::string::npos) << log;

    auto lone = ListRowPicker01TableViewCell::make();
    lone->configure(PickerType::State, nullptr);
    lone->showPicker();
    EXPECT_FALSE(PickerController::sharedInstance()->isShowing()) << "a cell in no screen opens nothing";
}

TEST(PickerRow, AConfirmedValueReachesTheCallerAlsoAfterTheCellIsGone) {
    PickerRow row;
    int finished = 0;
    {
        // This cell is separate from the fixture's and is not added to the screen. The end of the
        // block drops the test's only reference to it while the picker is still open.
        auto cell = ListRowPicker01TableViewCell::make();
        cell->configure(PickerType::State, row.shown.screen);
        cell->valueLabel()->setText("Ohio");
        // Captures finished, which is declared outside the block and therefore still exists when
        // Done is tapped after the cell's scope has ended.
        cell->showPicker([&finished] { ++finished; });
    }
    row.done();
    EXPECT_EQ(finished, 1);
}

TEST(PickerRow, AnotherItemLeavesThePickerRowAsItWasAndAReusedRowStartsClean) {
    PickerRow row;
    row.cell->configure(ListRowPickerItem::make({.id = "s", .title = "State", .subTitle = "Texas", .pickerType = "State"}));
    // A plain ListRowItem is not a picker item, so the cell ignores it and keeps type and item "s"
    // from the call before.
    row.cell->configure(veltroui::ListRowItem::make({.id = "other"}));
    EXPECT_EQ(row.cell->pickerType(), PickerType::State);
    EXPECT_EQ(row.cell->pickerItem()->id, "s");
    // Reuse must drop item, type and text together, or the next row could open the State picker or
    // show "Texas".
    row.cell->prepareForReuse();
    EXPECT_FALSE(row.cell->pickerItem());
    EXPECT_FALSE(row.cell->pickerType());
    EXPECT_EQ(row.cell->valueLabel()->text(), "");
}

} // namespace picker_row_tests
} // namespace veltro

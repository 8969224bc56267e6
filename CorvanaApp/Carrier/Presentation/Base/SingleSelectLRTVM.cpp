/*
 * Turns a form table into a single-choice list whose chosen row carries a checkmark. A tap passes
 * willSelectRowAt, which admits choice rows, then didSelectRowAt, which moves the mark, records
 * the choice, runs a validation pass and tells the listener. The pass comes back through
 * userInputValidated, which sets the submit button from the invalid count and the recorded choice.
 * chosenIndexPath_ lets cellForRowAt put the mark back on a reused cell, and a prechecked item
 * goes through the same selection path one main-queue turn later.
 */
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Cells/ListRowSpacer01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"

namespace veltro {

namespace {
// True when the cell's dynamic type is, or derives from, one of Cells. The cast also reaches
// SingleSelectCell, which is no table cell itself but a second base beside one.
template <typename... Cells>
bool singleSelectCellIsOneOf(const platform::TableViewCell& cell) {
    return (... || (dynamic_cast<const Cells*>(&cell) != nullptr));
}
} // namespace

bool SingleSelectLRTVM::isSelectSupported(const platform::TableViewCell& cell) {
    return singleSelectCellIsOneOf<veltroui::ListRowTableViewCell01, veltroui::ListRowTableViewCell09,
                                   ListRowTableViewCell02, ListRowTableViewCell06, ListRowTableViewCell13,
                                   ListRowThreeLabelTableViewCell, SingleSelectCell>(cell);
}

bool SingleSelectLRTVM::isSelectIgnored(const platform::TableViewCell& cell) {
    return singleSelectCellIsOneOf<ListRowText01TableViewCell, TwoButtonsTableViewCell,
                                   ListRowTextField01TableViewCell, veltroui::ListRowSpacer01TableViewCell>(cell);
}

bool SingleSelectLRTVM::answersTapOn(const veltroui::ListRowItem& item,
                                     const veltroui::ListRowTableViewCell& cell) const {
    return isChoice(&item, cell);
}

// The cell's type decides first; after that a listener can still turn down the particular item.
// Without a listener or an item, the type alone is enough.
bool SingleSelectLRTVM::isChoice(const veltroui::ListRowItem* item, const platform::TableViewCell& cell) const {
    if (!isSelectSupported(cell)) return false;
    auto listener = delegate();
    return !listener || !item || listener->answers(*item);
}

std::optional<platform::IndexPath> SingleSelectLRTVM::willSelectRowAt(platform::TableView& table,
                                                                     const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    const auto& data = dataManager();
    auto item = data ? data->item(indexPath) : nullptr;
    // An empty answer refuses the selection, and currentIndexPath_ then keeps its earlier value.
    if (!cell || !isChoice(item.get(), *cell)) return std::nullopt;
    currentIndexPath_ = indexPath;
    return indexPath;
}

std::optional<platform::IndexPath> SingleSelectLRTVM::willDeselectRowAt(platform::TableView&,
                                                                       const platform::IndexPath& indexPath) {
    // Deselection is let through just in the section of the last admitted row: with
    // currentIndexPath_ at section 1, row 2, a row of section 1 may be deselected and a row of
    // section 0 may not.
    if (!currentIndexPath_ || currentIndexPath_->section != indexPath.section) return std::nullopt;
    return indexPath;
}

// Takes off the mark alone; the recorded choice, and with it the button rule, stays as it was.
void SingleSelectLRTVM::didDeselectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    if (cell && isSelectSupported(*cell)) cell->setAccessoryType(platform::TableViewCell::AccessoryType::none);
}

void SingleSelectLRTVM::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = table.cellForRow(indexPath);
    if (!cell) return;
    const auto& data = dataManager();
    if (!data) return;
    auto item = data->item(indexPath);
    // Leaving before the marks are cleared keeps the present choice when the tap lands on a text
    // field, a button pair or a spacer.
    if (!item || isSelectIgnored(*cell)) return;
    // Holds the manager until the method ends, even if the validation pass or the listener lets go
    // of the last other reference to it.
    auto keep = shared_from_this();
    // Clears marks in whichever section they are shown, so one choice holds for the whole table.
    for (const auto& shown : table.visibleCells()) {
        if (shown->accessoryType() != platform::TableViewCell::AccessoryType::checkmark) continue;
        shown->setSelected(false);
        shown->setAccessoryType(platform::TableViewCell::AccessoryType::none);
    }
    if (isSelectSupported(*cell)) {
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::checkmark);
        // The choice is recorded before the pass below, because userInputValidated reads
        // selectedRowInSection_ while that pass runs.
        selectedRowInSection_ = indexPath.row;
        chosenIndexPath_ = indexPath;
        hearOwnCountsWhenUnheard();
        validateUserInput(true);
    }
    cell->setSelected(false);
    if (auto listener = delegate()) listener->selectedItem(item);
}

std::shared_ptr<platform::TableViewCell> SingleSelectLRTVM::cellForRowAt(platform::TableView& table,
                                                                         const platform::IndexPath& indexPath) {
    const auto& data = dataManager();
    if (!data) return std::make_shared<platform::TableViewCell>();
    auto cell = ListRowTextFieldTableViewManager::cellForRowAt(table, indexPath);
    // A reused cell came back without a mark; only the chosen row's cell has one.
    if (cell && chosenIndexPath_ == indexPath && isSelectSupported(*cell)) {
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::checkmark);
    }
    auto item = std::dynamic_pointer_cast<veltroui::ListRowThreeTextItem>(data->item(indexPath));
    // An absent check counts as false, and once a choice exists a prechecked item no longer starts
    // a selection.
    if (item && item->template_ == veltroui::ListRowCellIdentifier::LIST_ROW_CELL_07.identifier &&
        item->check.value_or(false) && !selectedRowInSection_) {
        performInitialSelection(std::static_pointer_cast<platform::TableView>(table.shared_from_this()), indexPath);
    }
    return cell;
}

// Selection waits for the main queue because cellForRowAt has not yet returned the cell to the
// table. The weak references keep a queued task from prolonging the life of the table or the
// manager.
void SingleSelectLRTVM::performInitialSelection(const std::shared_ptr<platform::TableView>& table,
                                                const platform::IndexPath& indexPath) {
    std::weak_ptr<veltroui::BaseViewManager> weakSelf = shared_from_this();
    std::weak_ptr<platform::TableView> weakTable = table;
    platform::DispatchQueue::main()->async([weakSelf, weakTable, indexPath] {
        auto self = std::dynamic_pointer_cast<SingleSelectLRTVM>(weakSelf.lock());
        auto shownTable = weakTable.lock();
        if (self && shownTable) self->initialSelect(*shownTable, indexPath);
    });
}

void SingleSelectLRTVM::initialSelect(platform::TableView& table, const platform::IndexPath& indexPath) {
    // A row the user chose in the meantime stays chosen.
    if (selectedRowInSection_) return;
    table.selectRow(indexPath, true);
    // Called directly so that the mark, the recorded choice, the validation pass and the listener
    // follow as they do for a tap.
    didSelectRowAt(table, indexPath);
}

// Fills an empty place only, so a delegate set by the screen keeps hearing the counts.
void SingleSelectLRTVM::hearOwnCountsWhenUnheard() {
    if (textFieldValidationDelegate()) return;
    setTextFieldValidationDelegate(std::dynamic_pointer_cast<SingleSelectLRTVM>(shared_from_this()));
}

void SingleSelectLRTVM::tableViewCellsDoneLoading() {
    // Has to come before the base's pass, whose counts would otherwise reach nobody in a table
    // without text fields.
    hearOwnCountsWhenUnheard();
    ListRowTextFieldTableViewManager::tableViewCellsDoneLoading();
}

void SingleSelectLRTVM::userInputValidated(int invalidCount, int) {
    // The changed count plays no part: a recorded choice takes its place. The test is for
    // presence, not value, so choosing row 0 with no invalid rows enables the button, while no
    // choice leaves it disabled.
    setRightButtonEnabled(invalidCount == 0 && selectedRowInSection_.has_value());
}

} // namespace veltro

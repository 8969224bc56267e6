/*
 * Runs a form in a table: it follows the text field being edited, keeps the typed text in the
 * row's item, and counts invalid and changed rows to decide whether the confirming button is
 * enabled. Editing sets the selected cell at its start, and the change and end steps rely on it.
 * Each of those steps finishes with a validation pass over all rows, whose two counts go to this
 * manager itself or to an outside delegate. Error marks appear on rows that have been left once,
 * or on all from the start when checking upon loading is on.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTextFieldTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowItemValidatorProtocol.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <algorithm>

namespace veltro {

std::shared_ptr<ListRowTextFieldValidationDelegate> ListRowTextFieldTableViewManager::textFieldValidationDelegate() {
    // When the manager is its own delegate, a flag records it instead of the pointer, and the
    // shared pointer is made from the manager itself on request.
    if (reportsToSelf_) {
        return std::dynamic_pointer_cast<ListRowTextFieldTableViewManager>(weak_from_this().lock());
    }
    return validationDelegate_.lock();
}

void ListRowTextFieldTableViewManager::setTextFieldValidationDelegate(
    const std::shared_ptr<ListRowTextFieldValidationDelegate>& delegate) {
    // The addresses are compared as the delegate type, since that base may lie at another address
    // than the whole object. Null clears both the flag and the outside delegate.
    reportsToSelf_ = delegate.get() == static_cast<ListRowTextFieldValidationDelegate*>(this);
    validationDelegate_ = reportsToSelf_ ? std::weak_ptr<ListRowTextFieldValidationDelegate>() : delegate;
}

std::string ListRowTextFieldTableViewManager::modifiedKey(const platform::IndexPath& indexPath) {
    // Section 1, row 12 gives "1_12" and section 11, row 2 gives "11_2"; the separator keeps them
    // apart. The key names a position, so after rows are inserted or removed it refers to
    // whichever row stands there.
    return std::to_string(indexPath.section) + "_" + std::to_string(indexPath.row);
}

void ListRowTextFieldTableViewManager::tableViewCellsDoneLoading() { validateUserInput(true); }

// The flag decides only whether visible cells are repainted; both counts are taken and reported
// either way.
void ListRowTextFieldTableViewManager::validateUserInput(bool showError) {
    const auto invalid = getIndexPathsWithInvalidInputs(showError);
    const auto changed = getIndexPathsModified();
    const int invalidCount = static_cast<int>(invalid.size());
    const int changedCount = static_cast<int>(changed.size());
    if (reportsToSelf_) {
        userInputValidated(invalidCount, changedCount);
    } else if (auto delegate = validationDelegate_.lock()) {
        delegate->userInputValidated(invalidCount, changedCount);
    }
}

std::vector<platform::IndexPath> ListRowTextFieldTableViewManager::allIndexPaths() const {
    std::vector<platform::IndexPath> paths;
    const auto& data = dataManager();
    // Without data there are no rows, so both counts are zero and the manager's own handling keeps
    // the button disabled.
    if (!data) return paths;
    for (int section = 0; section < data->numberOfSections(); ++section) {
        for (int row = 0; row < data->numberOfRows(section); ++row) paths.push_back({section, row});
    }
    return paths;
}

std::vector<platform::IndexPath> ListRowTextFieldTableViewManager::getIndexPathsWithInvalidInputs(bool showError) {
    std::vector<platform::IndexPath> invalid;
    auto table = tableView();
    for (const auto& indexPath : allIndexPaths()) {
        // Validity is asked of the item, so a row scrolled out of view still counts, though only a
        // row with a cell can be repainted.
        const bool valid = isIndexPathValid(indexPath);
        if (showError && table) {
            if (auto cell = std::dynamic_pointer_cast<ListRowCacheTableViewCell>(table->cellForRow(indexPath))) {
                setCellValidity(*cell, indexPath, valid);
            }
        }
        if (!valid) invalid.push_back(indexPath);
    }
    return invalid;
}

std::vector<platform::IndexPath> ListRowTextFieldTableViewManager::getIndexPathsModified() {
    std::vector<platform::IndexPath> changed;
    for (const auto& indexPath : allIndexPaths()) {
        if (hasCellChanged(indexPath)) changed.push_back(indexPath);
    }
    return changed;
}

bool ListRowTextFieldTableViewManager::hasCellChanged(const platform::IndexPath& indexPath) {
    // The item keeps the row's edits also while its cell is out of view.
    if (const auto& data = dataManager()) {
        if (auto item = std::dynamic_pointer_cast<ListRowItemValidatorProtocol>(data->item(indexPath))) {
            return item->hasValueChanged();
        }
    }
    // Only rows whose item cannot answer get here; such a row counts as unchanged while it has no
    // cell.
    auto table = tableView();
    if (!table) return false;
    auto cell = std::dynamic_pointer_cast<ListRowCacheTableViewCell>(table->cellForRow(indexPath));
    return cell && cell->hasValueChanged();
}

bool ListRowTextFieldTableViewManager::isIndexPathValid(const platform::IndexPath& indexPath) {
    const auto& data = dataManager();
    if (!data) return true;
    auto item = std::dynamic_pointer_cast<ListRowItemValidatorProtocol>(data->item(indexPath));
    return !item || item->isValid();
}

// Building a text-field row makes this manager the validation delegate, in place of one set
// earlier.
void ListRowTextFieldTableViewManager::setSelfAsDelegateToTextfield(ListRowTextFieldTableViewCell& cell,
                                                                    const platform::IndexPath&) {
    reportsToSelf_ = true;
    validationDelegate_.reset();
    if (auto field = cell.getTextField()) {
        field->setDelegate(std::dynamic_pointer_cast<ListRowTextFieldTableViewManager>(weak_from_this().lock()));
    }
}

void ListRowTextFieldTableViewManager::setCellValidity(ListRowCacheTableViewCell& cell,
                                                       const platform::IndexPath& indexPath, bool isValid) {
    // A row the user has not yet left shows neither a valid nor an invalid mark, so an untouched
    // form does not open full of errors.
    if (checkUponLoading_ || existsModifiedIndexPath(indexPath)) {
        cell.setCellValidity(isValid);
    } else {
        cell.clearCellValidity();
    }
}

void ListRowTextFieldTableViewManager::addModifiedIndexPath(const platform::IndexPath& indexPath) {
    // A row left several times is kept once.
    if (!existsModifiedIndexPath(indexPath)) modifiedIndexPaths_.push_back(modifiedKey(indexPath));
}

bool ListRowTextFieldTableViewManager::existsModifiedIndexPath(const platform::IndexPath& indexPath) const {
    return std::find(modifiedIndexPaths_.begin(), modifiedIndexPaths_.end(), modifiedKey(indexPath)) !=
           modifiedIndexPaths_.end();
}

void ListRowTextFieldTableViewManager::resetContentInset() {
    if (contentScrollView_) contentScrollView_->setContentInset({});
}

std::shared_ptr<platform::TableViewCell> ListRowTextFieldTableViewManager::cellForRowAt(
    platform::TableView& table, const platform::IndexPath& indexPath) {
    auto cell = ListRowTableViewManager::cellForRowAt(table, indexPath);
    if (auto fieldCell = std::dynamic_pointer_cast<ListRowTextFieldTableViewCell>(cell)) {
        setSelfAsDelegateToTextfield(*fieldCell, indexPath);
    }
    // The mark is set on every build, since a reused cell can still show that of another row.
    const bool valid = isIndexPathValid(indexPath);
    if (auto cacheCell = std::dynamic_pointer_cast<ListRowCacheTableViewCell>(cell)) {
        setCellValidity(*cacheCell, indexPath, valid);
    }
    return cell;
}

void ListRowTextFieldTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    if (auto picker = std::dynamic_pointer_cast<ListRowPicker01TableViewCell>(table.cellForRow(indexPath))) {
        // The completion holds the manager and the cell weakly, so an open picker does not keep a
        // closed screen alive.
        std::weak_ptr<veltroui::BaseViewManager> weakSelf = weak_from_this();
        std::weak_ptr<ListRowPicker01TableViewCell> weakCell = picker;
        picker->showPicker([weakSelf, weakCell] {
            if (auto self = std::dynamic_pointer_cast<ListRowTextFieldTableViewManager>(weakSelf.lock())) {
                self->validateUserInput(true);
            }
            if (auto shown = weakCell.lock(); shown && shown->nameLabel()) {
                shown->nameLabel()->setTextColor(platform::Color::black());
            }
        });
    }
    ListRowTableViewManager::didSelectRowAt(table, indexPath);
}

void ListRowTextFieldTableViewManager::textFieldDidBeginEditing(platform::TextField& field) {
    // The row's cell, however deep the field sits in it: a cell missed here
    // would keep none of the row's edits and never count the row as edited.
    selectedCell_.reset();
    for (auto view = field.superview(); view; view = view->superview()) {
        if (auto cell = std::dynamic_pointer_cast<ListRowCacheTableViewCell>(view)) {
            selectedCell_ = cell;
            break;
        }
    }
    addHideKeyboardToolbar(field);
    // The error mark is lifted while the user types; the pass at the end of editing sets it again
    // if needed.
    if (auto* validating = dynamic_cast<ValidatingField*>(&field)) validating->setValid(true);
}

bool ListRowTextFieldTableViewManager::textFieldShouldChangeCharacters(platform::TextField& field,
                                                                       platform::TextRange range,
                                                                       const std::string& replacement) {
    resetContentInset();
    // An accepted edit is applied by the field itself, as typed, and the caret
    // goes where the platform puts it. A blank stays a plain blank: a no-break
    // space at the end of a name or an address would reach the server inside
    // the value. An empty field takes its first keystroke like any other.
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    if (!validating) return true;
    const std::string current = field.text();
    // The checks see the whole text after the edit: typing "5" at the end of "1234" is tested as
    // "12345". The edit goes through only when both return true.
    const std::string result = platform::TextRanges::replacingGraphemes(current, range, replacement);
    // The limit holds for the text as the field would keep it, blanks and all:
    // a ZIP code takes no space after its five digits.
    if (!validating->shouldRestrictLiveInput(replacement) || !validating->shouldRestrict(result)) {
        // A refused digit leaves a phone number grouped as it will be sent.
        if (validating->hasKind(TextFieldValidationType::Kind::PhoneNumber)) field.setText(formatAsPhone(current));
        return false;
    }
    return true;
}

void ListRowTextFieldTableViewManager::textFieldDidChange(platform::TextField& field) {
    // The row's item keeps the text before the pass counts it; the cell
    // tells the item's callbacks of the edit itself.
    if (auto cell = std::dynamic_pointer_cast<ListRowTextFieldTableViewCell>(selectedCell_)) {
        if (auto item = cell->textFieldRowItem()) item->cachedTextFieldText = field.text();
    } else if (selectedCell_) {
        selectedCell_->updateCache(field.text());
    }
    // Counting without repainting lets the button follow each keystroke while no row is marked
    // wrong halfway through a word.
    validateUserInput(false);
}

void ListRowTextFieldTableViewManager::textFieldDidEndEditing(platform::TextField& field) {
    // Holds the field until the method ends, even if a call below releases its row.
    auto keep = field.shared_from_this();
    resetContentInset();
    auto table = tableView();
    if (selectedCell_ && table) {
        // The row must be recorded before the closing validation pass, which marks only recorded
        // rows unless checking upon loading is on.
        if (auto indexPath = table->indexPathForCell(*selectedCell_)) addModifiedIndexPath(*indexPath);
    }
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    if (validating && validating->hasKind(TextFieldValidationType::Kind::PhoneNumber) && !field.text().empty()) {
        // Grouping comes before the cache is updated, so the item receives the number in the form
        // the field shows.
        field.setText(formatAsPhone(field.text()));
    }
    // An emptied field needs nothing here, as the change step has already stored the empty text.
    if (selectedCell_ && !field.text().empty()) {
        auto cell = std::dynamic_pointer_cast<ListRowTextFieldTableViewCell>(selectedCell_);
        auto item = cell ? cell->textFieldRowItem() : nullptr;
        // Only a text the edits did not leave (a grouped phone number) is news to the item.
        if (!cell || (item && item->cachedTextFieldText != field.text())) selectedCell_->updateCache(field.text());
    }
    validateUserInput(true);
}

void ListRowTextFieldTableViewManager::userInputValidated(int invalidCount, int changedCount) {
    // No invalid row and one changed row enable the button; an unchanged form, or two changes with
    // one invalid row, leave it disabled.
    setRightButtonEnabled(invalidCount == 0 && changedCount > 0);
}

} // namespace veltro

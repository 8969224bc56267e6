#pragma once

#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
}

namespace veltro {

class ListRowCacheTableViewCell;
class ListRowTextFieldTableViewCell;
class ValidatingField;

// Who hears the result of a form's validation passes.
class ListRowTextFieldValidationDelegate {
public:
    virtual ~ListRowTextFieldValidationDelegate() = default;
    // A notice of an invalid field; nothing sends it yet.
    virtual void invalidTextFieldDataDetected(ValidatingField&, const platform::IndexPath&) {}
    virtual void userInputValidated(int invalidCount, int changedCount) = 0;
};

// The table manager of list-row forms. It is the delegate of every text field
// in its rows: each accepted keystroke lands in the row's item, and each
// change runs a validation pass over every row of the data (shown or not)
// that reports how many rows are invalid and how many changed. By default the
// submit button (rightButton) is enabled exactly when no row is invalid and
// at least one changed. A row shows its validity mark once its editing has
// ended once (or from the start with checkTextFieldValidationUponLoading).
// Fields keep exactly what was typed.
class ListRowTextFieldTableViewManager : public ListRowTableViewManager,
                                         public ListRowTextFieldValidationDelegate,
                                         public platform::TextFieldDelegate {
public:
    ListRowTextFieldTableViewManager() = default;

    std::shared_ptr<platform::ScrollView> contentScrollView() const { return contentScrollView_; }
    // Its content inset goes back to zero on every keystroke and at every end of editing.
    void setContentScrollView(std::shared_ptr<platform::ScrollView> view) { contentScrollView_ = std::move(view); }
    // Who hears the counts: none at first (nothing is reported), the manager
    // itself from the first text-field row it prepares on. Held weakly, not
    // strongly: the listener is the screen that holds this
    // manager, and a strong hold back would keep a left form alive.
    std::shared_ptr<ListRowTextFieldValidationDelegate> textFieldValidationDelegate();
    void setTextFieldValidationDelegate(const std::shared_ptr<ListRowTextFieldValidationDelegate>& delegate);
    bool checkTextFieldValidationUponLoading() const { return checkUponLoading_; }
    void setCheckTextFieldValidationUponLoading(bool check) { checkUponLoading_ = check; }
    // The cell whose field is being edited, or was edited last. It and the
    // edited rows' keys have getters alone: only editing sets them, and a
    // cell or key set from outside would put one row's text into another's
    // item or show a mark on a row nobody edited.
    std::shared_ptr<ListRowCacheTableViewCell> selectedCell() const { return selectedCell_; }
    // One key "section_row" per row whose editing has ended at least once.
    const std::vector<std::string>& modifiedIndexPaths() const { return modifiedIndexPaths_; }

    // The kit calls this once its cells are loaded: a pass that shows the marks.
    virtual void tableViewCellsDoneLoading();
    // One validation pass: counts to the delegate; marks refreshed when showError.
    void validateUserInput(bool showError = true);
    // The invalid rows of the data, in section-then-row order.
    std::vector<platform::IndexPath> getIndexPathsWithInvalidInputs(bool showError = true);
    // The changed rows of the data, in section-then-row order.
    std::vector<platform::IndexPath> getIndexPathsModified();
    // A row changed: its item says so when it can, else the cell shown for it.
    bool hasCellChanged(const platform::IndexPath& indexPath);
    // A row is valid when its item has no rules or passes them.
    virtual bool isIndexPathValid(const platform::IndexPath& indexPath);
    void setSelfAsDelegateToTextfield(ListRowTextFieldTableViewCell& cell, const platform::IndexPath& indexPath);

    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    // Its rows are answered here, with or without a delegate.
    bool answersTapOn(const veltroui::ListRowItem&, const veltroui::ListRowTableViewCell&) const override {
        return true;
    }

    void textFieldDidBeginEditing(platform::TextField& field) override;
    bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& replacement) override;
    void textFieldDidChange(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

    // The submit-button rule.
    void userInputValidated(int invalidCount, int changedCount) override;

    // The key of a row in modifiedIndexPaths.
    static std::string modifiedKey(const platform::IndexPath& indexPath);

    // The mark rule: the cell shows its validity once its row was edited
    // (or from the start with checkTextFieldValidationUponLoading), else none.
    void setCellValidity(ListRowCacheTableViewCell& cell, const platform::IndexPath& indexPath, bool isValid);
    // Adds the row's key once.
    void addModifiedIndexPath(const platform::IndexPath& indexPath);
    bool existsModifiedIndexPath(const platform::IndexPath& indexPath) const;

private:
    void resetContentInset();
    // Every index path of the data, in section-then-row order.
    std::vector<platform::IndexPath> allIndexPaths() const;

    std::shared_ptr<platform::ScrollView> contentScrollView_;
    std::weak_ptr<ListRowTextFieldValidationDelegate> validationDelegate_;
    // The manager hears its own counts (it holds no pointer to itself).
    bool reportsToSelf_ = false;
    bool checkUponLoading_ = false;
    std::shared_ptr<ListRowCacheTableViewCell> selectedCell_;
    std::vector<std::string> modifiedIndexPaths_;
};

} // namespace veltro

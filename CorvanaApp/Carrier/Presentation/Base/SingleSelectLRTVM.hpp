#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTextFieldTableViewManager.hpp"

#include <memory>
#include <optional>

namespace platform {
class TableViewCell;
}

namespace veltro {

// The form table manager of screens where the user picks one entry of a list,
// possibly next to text-field rows. Only rows whose cells can carry the check
// mark can be chosen; the chosen row gets the mark and every other shown row
// loses it, in any section, and the kit delegate hears the chosen item. A
// three-text row of the pre-selection template whose item is checked is chosen
// on a later turn of the main loop, as a tap would choose it, as long as no
// row has been chosen yet. The submit button is enabled once a row has been
// chosen and while no row is invalid.
class SingleSelectLRTVM : public ListRowTextFieldTableViewManager {
public:
    SingleSelectLRTVM() = default;

    // The row most recently allowed to become selected.
    std::optional<platform::IndexPath> currentIndexPath() const { return currentIndexPath_; }
    void setCurrentIndexPath(std::optional<platform::IndexPath> indexPath) { currentIndexPath_ = indexPath; }
    // The row number (within its section) of the row that last took the check mark.
    std::optional<int> selectedRowInSection() const { return selectedRowInSection_; }
    void setSelectedRowInSection(std::optional<int> row) { selectedRowInSection_ = row; }

    // Only a choice may be selected: a row whose shown cell can carry the
    // check mark and that the delegate, if any, answers. Any other row (a
    // header, a note, a divider, a row of buttons or of a field) is only read,
    // and a click on it leaves the choice as it was.
    bool answersTapOn(const veltroui::ListRowItem& item, const veltroui::ListRowTableViewCell& cell) const override;
    std::optional<platform::IndexPath> willSelectRowAt(platform::TableView& table,
                                                       const platform::IndexPath& indexPath) override;
    // A row gives up its selection only to a choice in its own section: a
    // choice in another section leaves the table's selection here (its check
    // mark still goes).
    std::optional<platform::IndexPath> willDeselectRowAt(platform::TableView& table,
                                                         const platform::IndexPath& indexPath) override;
    void didDeselectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    // Chooses the row on a later turn of the main loop.
    virtual void performInitialSelection(const std::shared_ptr<platform::TableView>& table,
                                         const platform::IndexPath& indexPath);
    // A first pass that shows the marks and sets the submit button.
    void tableViewCellsDoneLoading() override;
    // Submit: no invalid row and a row chosen; the changed count is not looked at.
    void userInputValidated(int invalidCount, int changedCount) override;

protected:
    // True for the cells that can carry the check mark (their subclasses too).
    static bool isSelectSupported(const platform::TableViewCell& cell);

private:
    static bool isSelectIgnored(const platform::TableViewCell& cell);
    bool isChoice(const veltroui::ListRowItem* item, const platform::TableViewCell& cell) const;
    // A list of choices without text fields hears its own counts, so that
    // its submit button follows the choice.
    void hearOwnCountsWhenUnheard();
    void initialSelect(platform::TableView& table, const platform::IndexPath& indexPath);

    std::optional<platform::IndexPath> currentIndexPath_;
    std::optional<int> selectedRowInSection_;
    // The whole index path of the chosen row, so its mark comes back with its cell.
    std::optional<platform::IndexPath> chosenIndexPath_;
};

} // namespace veltro

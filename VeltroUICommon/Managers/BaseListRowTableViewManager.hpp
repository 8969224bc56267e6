#pragma once

#include "VeltroUICommon/Items/DataManager.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/CastMemo.hpp"
#include "VeltroUICommon/Managers/BaseTableViewManager.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Button;
}

namespace veltroui {

class ListRowTableViewCell;
class SubscriberSelectTableViewCell;

// Shows sections of list-row items in a table: each row in the cell its
// template names, filled by configure and styled by decorateCell; a tap on a
// row goes to the delegate.
class BaseListRowTableViewManager : public BaseTableViewManager {
public:
    // Registers the cell of every known identifier on the table.
    void registerTableViewCell();
    // An empty footer, so no separators show below the last row.
    void removeExtraDividers();
    // Shows the visible sections for the screen and reloads the table.
    void displayActionListRow(std::vector<ListRowSection> sections,
                              const std::shared_ptr<platform::ViewController>& viewController = nullptr);
    // Adds a row and reloads; false when the section does not exist.
    bool insertRow(const std::shared_ptr<ListRowItem>& listRowItem, const platform::IndexPath& indexPath);

    const std::optional<DataManager>& dataManager() const { return dataManager_; }
    std::vector<ListRowSection> data() const { return sections_; }

    std::shared_ptr<ListRowTableViewManangerDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<ListRowTableViewManangerDelegate>& delegate) { delegate_ = delegate; }

    // Row heights recorded by rows that open and close in place; they stand in
    // for rows that have no cell on screen (a shown row is as tall as its cell).
    std::map<platform::IndexPath, double> cellHeightsDictionary;
    // The confirming button of a form (the right button of its two-button row); held weakly.
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_.lock(); }
    void setRightButton(const std::shared_ptr<platform::Button>& button) { rightButton_ = button; }
    bool rightButtonEnabled() const { return rightButtonEnabled_; }
    // Also enables or disables the right button now.
    void setRightButtonEnabled(bool enabled);

    // Hook for screens: runs after a cell is configured and decorated.
    virtual void styleCell(ListRowTableViewCell& cell, const std::shared_ptr<ListRowItem>& item) {}
    // Whether a tap on the row, shown in the cell, does something: the
    // delegate hears it and answers the row. A manager that answers rows
    // itself says which. A row nobody answers is only read: no stop for the
    // keyboard, no highlight.
    virtual bool answersTapOn(const ListRowItem& item, const ListRowTableViewCell& cell) const;

    int numberOfSections(platform::TableView&) override;
    int numberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

private:
    std::vector<ListRowSection> sections_;
    std::optional<DataManager> dataManager_;
    std::weak_ptr<ListRowTableViewManangerDelegate> delegate_;
    std::weak_ptr<platform::Button> rightButton_;
    bool rightButtonEnabled_ = false;
    CastMemo<SubscriberSelectTableViewCell> selectorCells_;
    CastMemo<ListRowTableViewCell> listRowCells_;
};

} // namespace veltroui

#pragma once

#include <functional>
#include <memory>

#include "Platform/UI/IndexPath.hpp"

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

namespace veltro {

class ExpandingView;

// Told when an expandable row opens or closes and when its height changed.
// Every notice is optional: the defaults do nothing. Each is named by its
// second keyword (expandableCell:willExpandRowAtIndexPath: is willExpandRow):
// all five share the first, expandableCell, and take the same table and
// index path, so one name could not tell them apart.
class ExpandableCellDelegate {
public:
    virtual ~ExpandableCellDelegate() = default;
    virtual void willExpandRow(platform::TableView&, const platform::IndexPath&) {}
    virtual void didExpandRow(platform::TableView&, const platform::IndexPath&) {}
    virtual void willCollapseRow(platform::TableView&, const platform::IndexPath&) {}
    virtual void didCollapseRow(platform::TableView&, const platform::IndexPath&) {}
    virtual void updateTableViewCellHeight(platform::TableView&, const platform::IndexPath&) {}
};

// A table row that opens and closes in place. The adopting cell gives its
// expanding view and two optional callbacks; opening and closing are given
// here. The delegate is held weakly (a table manager owns the table that owns
// the cell); a cell may give its own instead. A row that is not in a table (or
// at no index path yet) only switches its view, without notices or scrolling.
class ExpandableCell {
public:
    virtual ~ExpandableCell() = default;

    virtual std::shared_ptr<ExpandingView> expandableView() const = 0;
    virtual std::shared_ptr<ExpandableCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ExpandableCellDelegate>& delegate) { delegate_ = delegate; }
    virtual std::function<void()> willExpandViewAccessoryCallback() const { return {}; }
    virtual std::function<void()> willCollapseViewAccessoryCallback() const { return {}; }

    bool isExpanded() const;
    // Opens the row inside one batch of the table's updates; the scroll position stays.
    virtual void expand();
    // Closes the row and moves the scroll position up by the height it lost (never below 0).
    virtual void collapse();
    void toggle();

protected:
    // The cell itself.
    virtual std::shared_ptr<platform::TableViewCell> expandableCellView() = 0;

private:
    std::shared_ptr<platform::TableView> findParentTableView();
    // Only the view switched: for a row in no table, or at no index path yet.
    void expandOffScreen();
    void collapseOffScreen();

    std::weak_ptr<ExpandableCellDelegate> delegate_;
};

} // namespace veltro

#pragma once

#include "Platform/UI/IndexPath.hpp"

#include <memory>

namespace platform {
class TableView;
}

namespace veltro {

// Hears a table row that opens and closes in place. Every notice is optional;
// each gets the table that holds the row and the row's index path.
class ExpandableCellDelegate {
public:
    virtual ~ExpandableCellDelegate() = default;
    virtual void expandableCellWillExpandRowAtIndexPath(platform::TableView&, const platform::IndexPath&) {}
    virtual void expandableCellDidExpandRowAtIndexPath(platform::TableView&, const platform::IndexPath&) {}
    virtual void expandableCellWillCollapseRowAtIndexPath(platform::TableView&, const platform::IndexPath&) {}
    virtual void expandableCellDidCollapseRowAtIndexPath(platform::TableView&, const platform::IndexPath&) {}
    // The row's height has changed (after the table's batch of updates).
    virtual void expandableCellUpdateTableViewCellHeight(platform::TableView&, const platform::IndexPath&) {}
};

// A table cell that can open and close inside its table. It holds its
// delegate weakly: the delegate (a table manager) owns the table that owns the cell.
class ExpandableCell {
public:
    virtual ~ExpandableCell() = default;

    std::shared_ptr<ExpandableCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ExpandableCellDelegate>& delegate) { delegate_ = delegate; }

private:
    std::weak_ptr<ExpandableCellDelegate> delegate_;
};

} // namespace veltro

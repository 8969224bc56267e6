/*
 * Keeps a table's natural size in step with its content size and reports each change.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"

namespace veltro {

ExpandedTableView::ExpandedTableView(platform::Rect frame, Style style) : platform::TableView(frame, style) {}

void ExpandedTableView::setContentSize(platform::Size size) {
    platform::TableView::setContentSize(size);
    // The rows are laid out before the delegate hears of the new size.
    layoutIfNeeded();
    invalidateIntrinsicContentSize();
    if (auto delegate = expandingDelegate()) delegate->didResize();
}

void ExpandedTableView::awakeFromNib() {
    platform::TableView::awakeFromNib();
    setScrollEnabled(false);
}

} // namespace veltro

/*
 * Turns a spacer item into a blank row: configure sets height and separator, decorateCell the
 * background.
 */
#include "VeltroUICommon/Cells/ListRowSpacer01TableViewCell.hpp"

#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltroui {

ListRowSpacer01TableViewCell::ListRowSpacer01TableViewCell() {
    stack_->setLayoutMargins({});
    disableSelection();
}

void ListRowSpacer01TableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    auto spacer = std::dynamic_pointer_cast<ListRowSpacerItem>(item);
    // Any other item, or null, gives a row of zero height with the separator inset out of view.
    setFixedHeight(spacer ? spacer->height : 0.0);
    setSeparatorInset(spacer && spacer->showSeparator ? platform::EdgeInsets{} : platform::EdgeInsets{0, 10000, 0, 0});
    ListRowTableViewCell::configure(item);
}

// The base's decorateCell is not called: it would bring back the standard margins and the zero
// separator inset, undoing the constructor and configure.
void ListRowSpacer01TableViewCell::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    auto spacer = std::dynamic_pointer_cast<ListRowSpacerItem>(item);
    setBackgroundColor(spacer ? spacer->color : platform::Color::clear());
}

} // namespace veltroui

/*
 * Shows an item's title as wrapping text: configure fills the label and decorateCell colours it.
 * ListRowTableViewCell07 builds on both.
 */
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltroui {

ListRowTableViewCell01::ListRowTableViewCell01() {
    title_ = makeLabel(ornamentable::FontStyle::CellTitle);
    stack_->addArrangedSubview(title_);
}

void ListRowTableViewCell01::configure(const std::shared_ptr<ListRowItem>& item) {
    if (item && item->attributedTitle) {
        title_->setAttributedText(item->attributedTitle);
    } else {
        // A null item or missing title clears the label, so a reused cell drops the earlier row's
        // text.
        title_->setText(item ? item->title.value_or("") : "");
    }
    ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell01::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell::decorateCell(item);
    // Style4 gives blue, any other style or none gives black.
    title_->setTextColor(textColorFor(item ? item->style : std::nullopt));
}

} // namespace veltroui

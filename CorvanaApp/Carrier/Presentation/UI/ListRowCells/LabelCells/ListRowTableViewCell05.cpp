/*
 * Stacks a title above a sub-title and fills both from an item, adding the full stop to the
 * sub-title itself. Colours and the indicator depend on the item having a style, and
 * prepareForReuse clears both labels.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell05.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowTableViewCell05::ListRowTableViewCell05() {
    titleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle);
    subTitleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::Body1);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(subTitleLabel_);
}

void ListRowTableViewCell05::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        // The item's texts are taken as plain strings, so attributed ones are not read by this
        // cell.
        titleLabel_->setText(item->title.value_or(""));
        // A row without a sub-title shows no lone full stop.
        subTitleLabel_->setText(item->subTitle ? *item->subTitle + "." : "");
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell05::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !item->style) return;
    // Whatever the style, both texts turn black; style3 differs only by the indicator set below.
    titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    subTitleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    if (item->style == veltroui::ListRowStyle::style3) setAccessoryType(AccessoryType::disclosureIndicator);
}

void ListRowTableViewCell05::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLabel_);
}

} // namespace veltro

/*
 * Stacks a title above a sub-title, taking attributed or plain texts from the item. configure sets
 * the words, decorateCell picks the colours from the style, and prepareForReuse clears both labels
 * for the next row.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowTableViewCell06::ListRowTableViewCell06() {
    titleLabel_ = CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle);
    subTitleLable_ = CellOutlets::styledLabel(ornamentable::FontStyle::Body1);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(subTitleLable_);
}

void ListRowTableViewCell06::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        setLabelText(*titleLabel_, item->attributedTitle, item->title);
        setLabelText(*subTitleLable_, item->attributedSubTitle, item->subTitle);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell06::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !item->style) return;
    using S = veltroui::ListRowStyle;
    const auto style = *item->style;
    // Written as the list of styles that stay black, so any other gets grey: style4 gives false
    // and a black sub-title, style5 gives true and a grey one. A style added to the enum later
    // would be grey too, unless it is named here.
    const bool greySubTitle = style != S::style0 && style != S::style1 && style != S::style4;
    titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
    subTitleLable_->setTextColor(greySubTitle ? veltroui::Colors::grey3() : veltroui::Colors::appBlackColor());
}

void ListRowTableViewCell06::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    CellOutlets::clear(*subTitleLable_);
}

} // namespace veltro

#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ListRowView08::ListRowView08() {
    setLayoutMargins({8, 16, 8, 16});
    setBackgroundColor(veltroui::Colors::appWhiteColor());
    auto block = CellOutlets::addDetailBlock(*this);
    titleLabel_ = block.texts.title;
    subTitleLabel_ = block.texts.subTitle;
    incompleteImage_ = block.incompleteImage;
    incompleteLabel_ = block.incompleteLabel;
    editButton_ = block.editButton;
}

void ListRowView08::awakeFromNib() {
    platform::StackView::awakeFromNib();
    incompleteImage_->setHidden(true);
    incompleteLabel_->setHidden(true);
    incompleteImage_->setCornerRadius(5);
}

void ListRowView08::complete() {
    incompleteImage_->setHidden(true);
    incompleteLabel_->setHidden(true);
    subTitleLabel_->setHidden(false);
}

void ListRowView08::incomplete() {
    incompleteImage_->setHidden(false);
    incompleteLabel_->setHidden(false);
    subTitleLabel_->setHidden(true);
}

void ListRowView08::disableView() {
    titleLabel_->setTextColor(veltroui::Colors::disableGray());
    subTitleLabel_->setTextColor(veltroui::Colors::disableGray());
    editButton_->setHidden(true);
}

} // namespace veltro
